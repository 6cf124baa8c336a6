// Direct3D 9: adapter 0 lists its modes per format, the raster status is that of swap
// chain 0, and the presentation interval follows the screen's vertical-sync flag.
#pragma once

#include <d3d9.h>

#include <array>

namespace api {

// The mode lists walked, in this order: the three formats the host knows.
inline constexpr std::array<D3DFORMAT, 3> kDisplayModeLists = {D3DFMT_X1R5G5B5, D3DFMT_R5G6B5,
                                                               D3DFMT_X8R8G8B8};

inline UINT DisplayModeCount(IDirect3D9* direct3D, D3DFORMAT list)
{
    return direct3D->GetAdapterModeCount(0, list);
}

inline HRESULT DisplayModeAt(IDirect3D9* direct3D, D3DFORMAT list, UINT index,
                             D3DDISPLAYMODE* mode)
{
    return direct3D->EnumAdapterModes(0, list, index, mode);
}

inline HRESULT GetRasterStatus(IDirect3DDevice9* device, D3DRASTER_STATUS* status)
{
    return device->GetRasterStatus(0, status);
}

inline constexpr bool kHasVSync = true;

}  // namespace api
