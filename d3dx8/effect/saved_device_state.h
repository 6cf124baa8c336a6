// What Begin finds on the device before the passes change it, put back by End.
#pragma once

#include <d3d8.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "d3dx8/com_ref.h"
#include "d3dx8/effect/touched_state.h"

namespace d3dx8 {

class SavedDeviceState {
public:
    // Reads the touched state; what cannot be read is put back as "none" or zeros.
    SavedDeviceState(IDirect3DDevice8* device, const TouchedState& touched);
    void restore(IDirect3DDevice8* device) const;

private:
    bool pixelShaderSaved_;
    DWORD pixelShader_ = 0;
    std::vector<std::pair<DWORD, ComRef<IDirect3DBaseTexture8>>> textures_;
    std::vector<std::pair<DWORD, std::array<float, 4>>> constants_;
};

}  // namespace d3dx8
