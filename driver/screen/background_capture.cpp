// The temporary textures of the shader inks: a copy of the background being drawn into,
// and a tinted copy of a texture. Each is a new render-target texture that the device
// draws into for one sprite draw before its render target is put back.
#include "driver/api/drawing_api.h"
#include "driver/api/com_reference.h"
#include "driver/screen/draw_effect.h"
#include "driver/screen/render_target_switch.h"
#include "driver/screen/screen_surface.h"

api::Texture* ScreenSurface::CaptureBackground(int x, int y, int w, int h)
{
    api::Texture* top = TopRenderTarget();
    if (top == nullptr) return nullptr;
    ComReference<api::Texture> copy;
    if (FAILED(api::CreateRenderTargetTexture(device, w, h, copy.Out()))) return nullptr;
    RenderTargetSwitch target(*this);
    // The copy stores the pixels, alpha included.
    if (!target.To(copy.Get(), draw_effect::kBlendOne, draw_effect::kBlendZero)) return nullptr;
    api::SpritePlacement(0.0f, 0.0f, depthValue).Draw(sprite, top, RECT{x, y, x + w, y + h}, draw_effect::kOpaqueWhite);
    target.Back();
    return copy.Detach();
}

// Texture stage 0 multiplies each texel by the colour, alpha included.
api::Texture* ScreenSurface::MakeTintedTexture(api::Texture* texture, int sx, int sy, int w, int h,
                                               std::uint32_t colour)
{
    ComReference<api::Texture> tinted;
    if (FAILED(api::CreateRenderTargetTexture(device, w, h, tinted.Out()))) return nullptr;
    RenderTargetSwitch target(*this);
    if (!target.To(tinted.Get(), draw_effect::kBlendOne, draw_effect::kBlendZero)) return nullptr;
    api::DrawAtOrigin(sprite, texture, RECT{sx, sy, sx + w, sy + h}, colour);
    target.Back();
    return tinted.Detach();
}
