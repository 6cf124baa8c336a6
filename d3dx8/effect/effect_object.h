// Our ID3DXEffect on a Direct3D 8 device, made from a compiled effect.
#pragma once

#include "d3dx8/compiler/effect_model.h"
#include "d3dx8/d3dx8.h"

namespace d3dx8 {

// Creates the pixel shaders of every pass on the device. A failing device call is
// answered as it came, with *effect null and nothing left on the device.
HRESULT createEffectObject(IDirect3DDevice8* device, fxc::Effect compiled,
                           ID3DXEffect** effect) noexcept;

}  // namespace d3dx8
