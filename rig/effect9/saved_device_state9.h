// What Begin finds on the device before the passes change it, put back by End.
#pragma once

#include <d3d9.h>

#include <array>
#include <utility>
#include <vector>

#include "d3dx8/com_ref.h"
#include "d3dx8/effect/touched_state.h"

namespace effect9 {

class SavedDeviceState {
public:
    // Reads the touched state; what cannot be read is put back as null or zeros.
    SavedDeviceState(IDirect3DDevice9* device, const d3dx8::TouchedState& touched);
    void restore(IDirect3DDevice9* device) const;

private:
    bool pixelShaderSaved_;
    d3dx8::ComRef<IDirect3DPixelShader9> pixelShader_;
    std::vector<std::pair<DWORD, d3dx8::ComRef<IDirect3DBaseTexture9>>> textures_;
    std::vector<std::pair<UINT, std::array<float, 4>>> constants_;
};

}  // namespace effect9
