// The pixel shaders of an effect's passes, created on its device, released with the
// holder.
#pragma once

#include <d3d9.h>

#include <cstddef>
#include <vector>

#include "d3dx8/com_ref.h"
#include "d3dx8/compiler/effect_model.h"

namespace effect9 {

class PassShaders {
public:
    // One shader per pass that has one; on a failure the device's answer, and the
    // shaders made so far go with the holder.
    HRESULT create(IDirect3DDevice9* device, const fxc::Effect& effect);

    // Null when the pass sets no pixel shader.
    IDirect3DPixelShader9* shader(std::size_t technique, std::size_t pass) const
    {
        return shaders_[technique][pass].get();
    }

private:
    std::vector<std::vector<d3dx8::ComRef<IDirect3DPixelShader9>>> shaders_;  // [technique][pass]
};

}  // namespace effect9
