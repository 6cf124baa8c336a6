// Direct3D 9 and D3DX9: the types and calls the driver uses, under version-neutral names.
#pragma once

#include <d3d9.h>
#include <d3dx9.h>

#include <cstdint>

#include "driver/api/present_settings.h"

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
using Caps = D3DCAPS9;
using DisplayMode = D3DDISPLAYMODE;
using PresentParameters = D3DPRESENT_PARAMETERS;
using Viewport = D3DVIEWPORT9;

inline Direct3D* CreateDirect3D()
{
    return Direct3DCreate9(D3D_SDK_VERSION);
}

inline PresentParameters MakePresentParameters(const PresentSettings& settings)
{
    PresentParameters parameters{};
    parameters.BackBufferWidth = settings.width;
    parameters.BackBufferHeight = settings.height;
    parameters.BackBufferFormat = static_cast<D3DFORMAT>(settings.format);
    parameters.BackBufferCount = 0;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.hDeviceWindow = settings.deviceWindow;
    parameters.Windowed = settings.fullScreen ? FALSE : TRUE;
    if (settings.depthBuffer) {
        parameters.EnableAutoDepthStencil = TRUE;
        parameters.AutoDepthStencilFormat = D3DFMT_D16;
    }
    parameters.PresentationInterval =
        settings.vsync ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_IMMEDIATE;
    return parameters;
}

// Every render state of the drawing set exists in Direct3D 9.
constexpr bool HasRenderState(std::uint32_t)
{
    return true;
}

inline void SetRenderState(Device* device, std::uint32_t state, std::uint32_t value)
{
    device->SetRenderState(static_cast<D3DRENDERSTATETYPE>(state), value);
}

inline void SetStageState(Device* device, std::uint32_t stage, std::uint32_t state,
                          std::uint32_t value)
{
    device->SetTextureStageState(stage, static_cast<D3DTEXTURESTAGESTATETYPE>(state), value);
}

// Magnification, then minification, of the first texture stage.
inline void SetStageFilter(Device* device, std::uint32_t filter)
{
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, filter);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, filter);
}

inline void SetSamplerStates(Device* device, const SamplerSettings& settings)
{
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, settings.magFilter);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, settings.minFilter);
    device->SetSamplerState(0, D3DSAMP_MIPFILTER, settings.mipFilter);
    device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    device->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    device->SetSamplerState(0, D3DSAMP_MAXMIPLEVEL, 0);
    device->SetSamplerState(0, D3DSAMP_MAXANISOTROPY, settings.maxAnisotropy);
    device->SetSamplerState(0, D3DSAMP_MIPMAPLODBIAS, 0);
    device->SetSamplerState(0, D3DSAMP_SRGBTEXTURE, 0);
}

inline HRESULT CreateSprite(Device* device, Sprite** sprite)
{
    return D3DXCreateSprite(device, sprite);
}

// The batch neither saves and restores device state nor sets render states: the
// driver's state cache stays true across it.
inline void BeginSprite(Sprite* sprite)
{
    sprite->Begin(D3DXSPRITE_DONOTSAVESTATE | D3DXSPRITE_DONOTMODIFY_RENDERSTATE);
}

inline void FlushSprite(Sprite* sprite)
{
    sprite->Flush();
}

// The batch's begin sets no state: nothing resets the cache after it, and the
// screen's filter stands.
inline constexpr bool kSpriteBeginResetsCache = false;
constexpr int FilterAfterSpriteBegin(int screenFilter)
{
    return screenFilter;
}

// The device's vertex declaration is kept while pre-transformed vertices are drawn
// with a flexible vertex format, and put back afterwards.
class ScopedVertexFormat {
public:
    ScopedVertexFormat(Device* device, std::uint32_t format) : device_(device)
    {
        device_->GetVertexDeclaration(&saved_);
        device_->SetFVF(format);
    }
    ~ScopedVertexFormat()
    {
        device_->SetVertexDeclaration(saved_);
        if (saved_ != nullptr) saved_->Release();
    }
    ScopedVertexFormat(const ScopedVertexFormat&) = delete;
    ScopedVertexFormat& operator=(const ScopedVertexFormat&) = delete;

private:
    Device* device_;
    IDirect3DVertexDeclaration9* saved_ = nullptr;
};

}  // namespace api
