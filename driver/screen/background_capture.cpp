// The temporary textures of the shader inks: a copy of the background being drawn into,
// and a tinted copy of a texture. Each is a new render-target texture that the device
// draws into for one sprite draw before its render target is put back.
#include "driver/api/drawing_api.h"
#include "driver/api/com_reference.h"
#include "driver/screen/draw_effect.h"
#include "driver/screen/screen_surface.h"

namespace {

// The device's render target replaced by a new texture's level for one draw.
class RenderTargetSwitch {
public:
    explicit RenderTargetSwitch(ScreenSurface& screen) : screen_(screen) {}
    RenderTargetSwitch(const RenderTargetSwitch&) = delete;
    RenderTargetSwitch& operator=(const RenderTargetSwitch&) = delete;

    // Queued draws reach the current render target first. Without the current target
    // or the new level nothing is switched, so nothing clears or draws into the target
    // in use.
    bool To(api::Texture* texture)
    {
        screen_.EndSpriteBatch();
        if (FAILED(api::GetRenderTarget(screen_.device, saved_.Out()))) return false;
        if (FAILED(texture->GetSurfaceLevel(0, level_.Out()))) return false;
        api::SetRenderTarget(screen_.device, level_.Get());
        screen_.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0x00000000, 1.0f, 0);
        screen_.OpenSpriteBatch();
        // The draw stores its pixels, alpha included.
        screen_.SetAlphaBlendThroughCache(true);
        screen_.SetSrcBlendThroughCache(draw_effect::kBlendOne);
        screen_.SetDestBlendThroughCache(draw_effect::kBlendZero);
        return true;
    }

    void Back()
    {
        screen_.EndSpriteBatch();
        api::SetRenderTarget(screen_.device, saved_.Get());
        level_.Reset();
        saved_.Reset();
    }

private:
    ScreenSurface& screen_;
    ComReference<api::Surface> saved_;
    ComReference<api::Surface> level_;
};

}  // namespace

api::Texture* ScreenSurface::CaptureBackground(int x, int y, int w, int h)
{
    api::Texture* top = TopRenderTarget();
    if (top == nullptr) return nullptr;
    ComReference<api::Texture> copy;
    if (FAILED(api::CreateRenderTargetTexture(device, w, h, copy.Out()))) return nullptr;
    RenderTargetSwitch target(*this);
    if (!target.To(copy.Get())) return nullptr;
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
    if (!target.To(tinted.Get())) return nullptr;
    api::DrawAtOrigin(sprite, texture, RECT{sx, sy, sx + w, sy + h}, colour);
    target.Back();
    return tinted.Detach();
}
