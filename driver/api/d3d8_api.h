// Direct3D 8 and our D3DX8 layer: the types and calls the driver uses, under
// version-neutral names.
#pragma once

#include <d3d8.h>

#include <cstdint>

#include "d3dx8/d3dx8.h"
#include "driver/api/present_settings.h"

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
using Caps = D3DCAPS8;
using DisplayMode = D3DDISPLAYMODE;
using PresentParameters = D3DPRESENT_PARAMETERS;
using Viewport = D3DVIEWPORT8;

inline Direct3D* CreateDirect3D()
{
    return Direct3DCreate8(D3D_SDK_VERSION);
}

// Two back buffers in full screen; refresh rate and presentation interval stay at
// their defaults, so vertical sync plays no part.
inline PresentParameters MakePresentParameters(const PresentSettings& settings)
{
    PresentParameters parameters{};
    parameters.BackBufferWidth = settings.width;
    parameters.BackBufferHeight = settings.height;
    parameters.BackBufferFormat = static_cast<D3DFORMAT>(settings.format);
    parameters.BackBufferCount = settings.fullScreen ? 2 : 0;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.hDeviceWindow = settings.deviceWindow;
    parameters.Windowed = settings.fullScreen ? FALSE : TRUE;
    if (settings.depthBuffer) {
        parameters.EnableAutoDepthStencil = TRUE;
        parameters.AutoDepthStencilFormat = D3DFMT_D16;
    }
    return parameters;
}

// Separate alpha blending, adaptive tessellation and sRGB writes are not Direct3D 8
// render states.
constexpr bool HasRenderState(std::uint32_t state)
{
    return state != 206 && state != 184 && state != 194;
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
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, filter);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, filter);
}

// Direct3D 8 samples through the stage states: only the three filters are set.
inline void SetSamplerStates(Device* device, const SamplerSettings& settings)
{
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, settings.magFilter);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, settings.minFilter);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, settings.mipFilter);
}

inline HRESULT CreateSprite(Device* device, Sprite** sprite)
{
    return D3DXCreateSprite(device, sprite);
}

inline void BeginSprite(Sprite* sprite)
{
    sprite->Begin();
}

// The Direct3D 8 sprite has no flush: ending the batch draws it, and a new one begins.
inline void FlushSprite(Sprite* sprite)
{
    sprite->End();
    sprite->Begin();
}

// The Direct3D 8 sprite's begin sets its own blending and its linear filters on stage
// 0, which the state cache then takes for the device's, whatever the screen's filter.
inline constexpr bool kSpriteBeginResetsCache = true;
constexpr int FilterAfterSpriteBegin(int)
{
    return D3DTEXF_LINEAR;
}

// The device's vertex shader is kept while pre-transformed vertices are drawn with a
// flexible vertex format, and put back afterwards.
class ScopedVertexFormat {
public:
    ScopedVertexFormat(Device* device, std::uint32_t format) : device_(device)
    {
        device_->GetVertexShader(&saved_);
        device_->SetVertexShader(format);
    }
    ~ScopedVertexFormat() { device_->SetVertexShader(saved_); }
    ScopedVertexFormat(const ScopedVertexFormat&) = delete;
    ScopedVertexFormat& operator=(const ScopedVertexFormat&) = delete;

private:
    Device* device_;
    DWORD saved_ = 0;
};

}  // namespace api
