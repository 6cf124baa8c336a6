// Direct3D 9 and D3DX9: the types and calls the driver uses, under version-neutral names.
#pragma once

#include <d3d9.h>
#include <d3dx9.h>

namespace api {

inline constexpr int kVersion = 9;
inline constexpr int kFirstKindNumber = 9;  // screen, render target, texture, managed

using Direct3D = IDirect3D9;
using Device = IDirect3DDevice9;
using Texture = IDirect3DTexture9;
using Surface = IDirect3DSurface9;
using Sprite = ID3DXSprite;
using Font = ID3DXFont;
using Effect = ID3DXEffect;

inline Direct3D* CreateDirect3D()
{
    return Direct3DCreate9(D3D_SDK_VERSION);
}

}  // namespace api
