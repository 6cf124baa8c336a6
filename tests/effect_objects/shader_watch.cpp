/*
 * Records each pixel shader the device creates through a rig callback, then judges from reference
 * counts or recorded deletions which are still alive.
 */
#include "tests/effect_objects/shader_watch.h"

#include <algorithm>

namespace effect_test {

ShaderWatch::ShaderWatch() : since_(rig::Now())
{
    // The callback shares ownership of the list, so the list outlives the watch if the rule does.
    rig::EditAfter(rig::Api::Device, "CreatePixelShader", [created = created_](rig::Invocation& call) {
#if ZOV_D3D_VERSION == 9
        IDirect3DPixelShader9* shader = *call.arg<IDirect3DPixelShader9**>(1);
        shader->AddRef();
        created->push_back(reinterpret_cast<ShaderId>(shader));
#else
        created->push_back(*call.arg<DWORD*>(1));
#endif
    });
}

ShaderWatch::~ShaderWatch()
{
#if ZOV_D3D_VERSION == 9
    for (const ShaderId shader : *created_) reinterpret_cast<IDirect3DPixelShader9*>(shader)->Release();
#endif
}

std::size_t ShaderWatch::alive() const
{
#if ZOV_D3D_VERSION == 9
    return std::count_if(created_->begin(), created_->end(), [](ShaderId shader) {
        // One reference is the watch's own; anything above it means someone else still holds the
        // shader.
        return rig::RefCount(reinterpret_cast<void*>(shader)) > 1;
    });
#else
    std::vector<std::uint32_t> deleted;
    // Only deletions since the watch began count.
    for (const auto& args : rig::CallArgs(rig::Api::Device, "DeletePixelShader", since_)) deleted.push_back(args[0]);
    return std::count_if(created_->begin(), created_->end(), [&deleted](ShaderId handle) {
        return std::find(deleted.begin(), deleted.end(), handle) == deleted.end();
    });
#endif
}

}  // namespace effect_test
