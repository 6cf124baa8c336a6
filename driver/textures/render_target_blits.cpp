// A render-target surface's texture drawn by the screen its destination names, or read
// back into a memory destination, after the semi-transparency rule of the screen's
// blits, which the transformed blit does not have.
#include "driver/screen/blit_flags.h"
#include "driver/textures/render_target_surface.h"
#include "driver/textures/texture_blits.h"

int RenderTargetSurface::Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h,
                              int transparent, unsigned effect, unsigned param, unsigned flags)
{
    if (blit_flags::SemiTransparencyDrawsNothing(effect, param)) return 1;
    return texture_blits::Blit({texture, width, height, true}, dest, dx, dy, sx, sy, w, h, transparent,
                               effect, param, flags);
}

int RenderTargetSurface::BlitStretched(SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx,
                                       int sy, int sw, int sh, int transparent, unsigned effect,
                                       unsigned param, unsigned flags)
{
    if (blit_flags::SemiTransparencyDrawsNothing(effect, param)) return 1;
    return texture_blits::BlitStretched(texture, dest, dx, dy, dw, dh, sx, sy, sw, sh, transparent, effect,
                                        param, flags);
}

int RenderTargetSurface::BlitTransformed(SurfaceImpl* dest, float x, float y, float scaleX,
                                         float scaleY, int sx, int sy, int sw, int sh,
                                         POINT* hotspot, float angle, int transparent,
                                         unsigned effect, unsigned param, unsigned flags)
{
    return texture_blits::BlitTransformed(texture, dest, x, y, scaleX, scaleY, sx, sy, sw, sh, hotspot,
                                          angle, transparent, effect, param, flags);
}
