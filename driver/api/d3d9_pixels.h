// Direct3D 9: the staging surface of a read-back and the copy of a texture level into it.
#pragma once

#include <d3d9.h>
#include <d3dx9.h>

namespace api {

// A lockable system-memory surface of the given size and format.
inline HRESULT CreateStagingSurface(IDirect3DDevice9* device, UINT width, UINT height,
                                    D3DFORMAT format, IDirect3DSurface9** staging)
{
    return device->CreateOffscreenPlainSurface(width, height, format, D3DPOOL_SYSTEMMEM, staging,
                                               nullptr);
}

// The whole level into the staging surface: a render target can only be read back by
// the device, any other texture level through D3DX.
inline HRESULT CopyLevelToStaging(IDirect3DDevice9* device, IDirect3DSurface9* level,
                                  IDirect3DSurface9* staging, bool isRenderTarget)
{
    if (isRenderTarget) return device->GetRenderTargetData(level, staging);
    return D3DXLoadSurfaceFromSurface(staging, nullptr, nullptr, level, nullptr, nullptr,
                                      D3DX_FILTER_NONE, 0);
}

}  // namespace api
