// The Direct3D headers of the version this rig is built for, and which interface a
// handed-out pointer type is proxied as.
#pragma once

#if ZOV_D3D_VERSION == 9
#include <d3d9.h>
#include <d3dx9.h>
#else
#include <d3d8.h>
#endif

#include "rig/rig.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

// Api of the proxy for an out-parameter of type T, or -1 when T hands out nothing we proxy.
template <typename T>
inline constexpr int kHandedOutApi = -1;

#if ZOV_D3D_VERSION == 9
using Direct3D = IDirect3D9;
using Device = IDirect3DDevice9;
using Texture = IDirect3DTexture9;
using Surface = IDirect3DSurface9;
template <> inline constexpr int kHandedOutApi<IDirect3D9**> = static_cast<int>(Api::Direct3D);
template <> inline constexpr int kHandedOutApi<IDirect3DDevice9**> = static_cast<int>(Api::Device);
template <> inline constexpr int kHandedOutApi<IDirect3DTexture9**> = static_cast<int>(Api::Texture);
// The plug-in makes 2D textures only.
template <> inline constexpr int kHandedOutApi<IDirect3DBaseTexture9**> = static_cast<int>(Api::Texture);
template <> inline constexpr int kHandedOutApi<IDirect3DSurface9**> = static_cast<int>(Api::Surface);
template <> inline constexpr int kHandedOutApi<ID3DXSprite**> = static_cast<int>(Api::Sprite);
template <> inline constexpr int kHandedOutApi<ID3DXFont**> = static_cast<int>(Api::Font);
template <> inline constexpr int kHandedOutApi<ID3DXEffect**> = static_cast<int>(Api::Effect);
#else
using Direct3D = IDirect3D8;
using Device = IDirect3DDevice8;
using Texture = IDirect3DTexture8;
using Surface = IDirect3DSurface8;
template <> inline constexpr int kHandedOutApi<IDirect3D8**> = static_cast<int>(Api::Direct3D);
template <> inline constexpr int kHandedOutApi<IDirect3DDevice8**> = static_cast<int>(Api::Device);
template <> inline constexpr int kHandedOutApi<IDirect3DTexture8**> = static_cast<int>(Api::Texture);
template <> inline constexpr int kHandedOutApi<IDirect3DBaseTexture8**> = static_cast<int>(Api::Texture);
template <> inline constexpr int kHandedOutApi<IDirect3DSurface8**> = static_cast<int>(Api::Surface);
#endif

}  // namespace rig
