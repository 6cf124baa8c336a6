// Direct3D 8: the staging surface of a read-back is an image surface, and every texture
// level, render target or not, is copied into it by the device's rectangle copy.
#pragma once

#include <d3d8.h>

namespace api {

inline HRESULT CreateStagingSurface(IDirect3DDevice8* device, UINT width, UINT height,
                                    D3DFORMAT format, IDirect3DSurface8** staging)
{
    return device->CreateImageSurface(width, height, format, staging);
}

inline HRESULT CopyLevelToStaging(IDirect3DDevice8* device, IDirect3DSurface8* level,
                                  IDirect3DSurface8* staging, bool /*isRenderTarget*/)
{
    return device->CopyRects(level, nullptr, 0, staging, nullptr);
}

}  // namespace api
