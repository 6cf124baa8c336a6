// A texture surface drawn by the screen its destination names, or read back into a
// memory destination. Unlike the screen's blits, the effect word reaches the draw as
// the host gave it.
#include "driver/pixels/texture_readback.h"
#include "driver/screen/blit_flags.h"
#include "driver/screen/screen_surface.h"
#include "driver/textures/texture_surface_base.h"

int TextureSurfaceBase::Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h,
                             int transparent, unsigned effect, unsigned param, unsigned flags)
{
    if (texture == nullptr || dest == nullptr) return 0;
    ScreenSurface* screen = dest->BeginDraw();
    if (screen == nullptr)
        return CopyTextureToMemorySurface(dest, dx, dy, texture, width, height, sx, sy, w, h, 0);
    const int result = screen->DrawTexture(dx, dy, w, h, texture, sx, sy, w, h, transparent, effect,
                                           param, blit_flags::ToDrawFlags(flags, blit_flags::Mapping::kBlit));
    dest->EndDraw();
    return result;
}

int TextureSurfaceBase::BlitStretched(SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx, int sy,
                                      int sw, int sh, int transparent, unsigned effect, unsigned param,
                                      unsigned flags)
{
    if (texture == nullptr || dest == nullptr) return 0;
    ScreenSurface* screen = dest->BeginDraw();
    if (screen == nullptr) return 0;
    const int result =
        screen->DrawTexture(dx, dy, dw, dh, texture, sx, sy, sw, sh, transparent, effect, param, flags);
    dest->EndDraw();
    return result;
}
