// Direct3D 8: adapter 0's modes come in one list of every format, the device has one
// raster status, and presentation keeps its default interval (no vertical-sync flag).
#pragma once

#include <d3d8.h>

#include <array>

namespace api {

// One walk over the whole list; the format only names it.
inline constexpr std::array<D3DFORMAT, 1> kDisplayModeLists = {D3DFMT_UNKNOWN};

inline UINT DisplayModeCount(IDirect3D8* direct3D, D3DFORMAT)
{
    return direct3D->GetAdapterModeCount(0);
}

inline HRESULT DisplayModeAt(IDirect3D8* direct3D, D3DFORMAT, UINT index, D3DDISPLAYMODE* mode)
{
    return direct3D->EnumAdapterModes(0, index, mode);
}

inline HRESULT GetRasterStatus(IDirect3DDevice8* device, D3DRASTER_STATUS* status)
{
    return device->GetRasterStatus(status);
}

inline constexpr bool kHasVSync = false;

}  // namespace api
