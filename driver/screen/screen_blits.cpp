// The screen as a blit source: while a render target is pushed, its picture is that
// texture, drawn onto the destination or read back into a memory one; with nothing
// pushed, Blit copies the back buffer into a texture surface.
#include "driver/api/pixels_api.h"
#include "driver/module/surface_kinds.h"
#include "driver/pixels/texture_readback.h"
#include "driver/screen/blit_flags.h"
#include "driver/screen/screen_surface.h"

namespace {

struct PushedDraw {
    int dx, dy, dw, dh;
    int sx, sy, sw, sh;
    int transparent;
    unsigned effect, param, flags;
};

// A render-target destination is drawn into inside a render bracket of its own, and
// every bracket is closed whatever the draw answered.
int DrawPushedTarget(SurfaceImpl& dest, ScreenSurface& drawer, api::Texture* target, const PushedDraw& d)
{
    const bool renderTarget = dest.GetKindId() == surface_kinds::kRenderTarget;
    if (renderTarget) dest.BeginRender(0, 0);
    const int result = drawer.DrawTexture(d.dx, d.dy, d.dw, d.dh, target, d.sx, d.sy, d.sw, d.sh,
                                          d.transparent, d.effect, d.param, d.flags);
    if (renderTarget) dest.EndRender();
    dest.EndDraw();
    return result;
}

}  // namespace

int ScreenSurface::Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h,
                        int transparent, unsigned effect, unsigned param, unsigned flags)
{
    if (blit_flags::SemiTransparencyDrawsNothing(effect, param)) return 1;
    if (dest == nullptr) return 0;
    api::Texture* target = TopRenderTarget();
    if (target == nullptr) return CopyBackBufferTo(dest, dx, dy, sx, sy, w, h);
    if (ScreenSurface* drawer = dest->BeginDraw())
        return DrawPushedTarget(*dest, *drawer, target,
                                {dx, dy, w, h, sx, sy, w, h, transparent, effect, param,
                                 blit_flags::ToDrawFlags(flags, blit_flags::Mapping::kBlit)});
    // A memory destination: the read-back never reads outside the pushed texture.
    api::SurfaceDescription level{};
    target->GetLevelDesc(0, &level);
    return CopyTextureToMemorySurface(dest, dx, dy, target, static_cast<int>(level.Width),
                                      static_cast<int>(level.Height), sx, sy, w, h, 1);
}

int ScreenSurface::BlitStretched(SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx, int sy,
                                 int sw, int sh, int transparent, unsigned effect, unsigned param,
                                 unsigned flags)
{
    if (blit_flags::SemiTransparencyDrawsNothing(effect, param)) return 1;
    api::Texture* target = TopRenderTarget();
    if (target == nullptr || dest == nullptr) return 0;
    ScreenSurface* drawer = dest->BeginDraw();
    if (drawer == nullptr) return 0;
    return DrawPushedTarget(*dest, *drawer, target,
                            {dx, dy, dw, dh, sx, sy, sw, sh, transparent, effect, param, flags});
}
