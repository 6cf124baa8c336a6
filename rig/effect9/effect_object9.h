// Our ID3DXEffect on a Direct3D 9 device, made from a compiled effect.
#pragma once

#include <d3d9.h>
#include <d3dx9.h>

#include "d3dx8/compiler/effect_model.h"

namespace effect9 {

// Creates the pixel shaders of every pass on the device. A failing device call is
// answered as it came, with *effect null and nothing left on the device.
HRESULT CreateEffectObject(IDirect3DDevice9* device, fxc::Effect compiled, ID3DXEffect** effect) noexcept;

}  // namespace effect9
