/*
 * Turns the passes' token streams into device shader handles, stored by technique and pass, and
 * deletes them in the destructor. Handle 0 marks a pass without a shader.
 */
#include "d3dx8/effect/pass_shaders.h"

namespace d3dx8 {

PassShaders::~PassShaders()
{
    for (const std::vector<DWORD>& technique : handles_) {
        for (const DWORD handle : technique) {
            if (handle != 0) device_->DeletePixelShader(handle);
        }
    }
}

HRESULT PassShaders::create(const fxc::Effect& effect)
{
    handles_.reserve(effect.techniques.size());
    for (const fxc::Technique& technique : effect.techniques) {
        // Zeros go in before any device call, so after a failure partway the destructor still
        // finds only real handles or 0.
        std::vector<DWORD>& handles = handles_.emplace_back(technique.passes.size(), 0);
        for (std::size_t pass = 0; pass < technique.passes.size(); ++pass) {
            const std::vector<std::uint32_t>& tokens = technique.passes[pass].pixelShader;
            if (tokens.empty()) continue;
            DWORD handle = 0;
            const HRESULT result = device_->CreatePixelShader(
                reinterpret_cast<const DWORD*>(tokens.data()), &handle);
            if (FAILED(result)) return result;
            handles[pass] = handle;
        }
    }
    return D3D_OK;
}

}  // namespace d3dx8
