// Direct3D 8 and our D3DX8 layer: the types and calls the driver uses, under
// version-neutral names.
#pragma once

#include <d3d8.h>

struct ID3DXSprite;
struct ID3DXFont;
struct ID3DXEffect;

namespace api {

inline constexpr int kVersion = 8;
inline constexpr int kFirstKindNumber = 13;  // screen, render target, texture, managed

using Direct3D = IDirect3D8;
using Device = IDirect3DDevice8;
using Texture = IDirect3DTexture8;
using Surface = IDirect3DSurface8;
using Sprite = ID3DXSprite;
using Font = ID3DXFont;
using Effect = ID3DXEffect;

inline Direct3D* CreateDirect3D()
{
    return Direct3DCreate8(D3D_SDK_VERSION);
}

}  // namespace api
