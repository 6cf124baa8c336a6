// Our ID3DXEffect for a Direct3D 9 device, on the effect compiler of the D3DX8 layer,
// and the Wine correction that serves the Direct3D 9 build's D3DXCreateEffect with it.
#pragma once

#include <d3d9.h>
#include <d3dx9.h>

namespace effect9 {

// D3DXCreateEffect without macros, include handler, flags or pool (the driver passes
// none). Compiles for the device's pixel-shader version and creates the passes'
// shaders on `device`. A text that does not compile answers D3DXERR_INVALIDDATA with
// the messages in *errors (when asked for); a failing device call answers its failure.
// On any failure *effect is null and nothing stays on the device.
//
// Parameters are named by text (a handle is a name). Implemented: SetFloat and GetFloat
// (one-component floats), SetFloatArray and SetVector (float parameters, as many
// components as both have), SetInt (int or dword), SetTexture, SetTechnique, Begin,
// BeginPass, CommitChanges, EndPass, End, GetDevice, OnLostDevice, OnResetDevice; a name
// of no parameter of that type answers D3DERR_INVALIDCALL. Every other method answers
// E_NOTIMPL (or null, or FALSE). Begin without D3DXFX_DONOTSAVESTATE saves the pixel
// shader, textures and constants the passes change, and End puts them back.
HRESULT CreateEffect(IDirect3DDevice9* device, const void* text, UINT length, ID3DXEffect** effect,
                     ID3DXBuffer** errors);

// Serves the interposed D3DXCreateEffect (rig::AddCorrection) with CreateEffect. The
// effect lives on the device the caller passed: through the caller's proxy when it has
// one, so that the effect's device calls are recorded, counted and subject to the
// tests' rules as a D3DX effect's calls on that device would be.
void InstallEffectCorrection();

}  // namespace effect9
