/*
 * Walks the techniques and their passes in order, puts each pass's shader in the slot with the
 * same two indices, and stops at the first call that fails.
 */
#include "rig/effect9/pass_shaders9.h"

namespace effect9 {

HRESULT PassShaders::create(IDirect3DDevice9* device, const fxc::Effect& effect)
{
    shaders_.reserve(effect.techniques.size());
    for (const fxc::Technique& technique : effect.techniques) {
        auto& shaders = shaders_.emplace_back(technique.passes.size());
        for (std::size_t pass = 0; pass < technique.passes.size(); ++pass) {
            const std::vector<std::uint32_t>& tokens = technique.passes[pass].pixelShader;
            // The slot stays null, so later passes keep their own index.
            if (tokens.empty()) continue;
            const HRESULT result = device->CreatePixelShader(
                reinterpret_cast<const DWORD*>(tokens.data()), shaders[pass].put());
            if (FAILED(result)) return result;
        }
    }
    return D3D_OK;
}

}  // namespace effect9
