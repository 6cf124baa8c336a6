// A texture drawn by the screen its destination names, or read back into a memory
// destination. The effect word reaches the draw as the caller gives it.
#include "driver/textures/texture_blits.h"

#include "driver/pixels/texture_readback.h"
#include "driver/screen/blit_flags.h"
#include "driver/screen/screen_surface.h"
#include "driver/textures/texture_surface_base.h"

namespace texture_blits {

namespace {

// The screen the destination names draws, inside the destination's drawing bracket.
template <typename Draw>
int DrawThrough(api::Texture* texture, SurfaceImpl* dest, const Draw& draw)
{
    // Tested before BeginDraw, so that nothing is opened for a draw that cannot happen: on a
    // render-target destination BeginDraw already switches the device's target.
    if (texture == nullptr || dest == nullptr) return 0;
    ScreenSurface* screen = dest->BeginDraw();
    // EndDraw is paired only with a BeginDraw that answered a screen; here the blit answers 0 and
    // nothing is read back.
    if (screen == nullptr) return 0;
    // The answer is kept while EndDraw runs, since the bracket has to close whether or not the
    // draw succeeded.
    const int result = draw(*screen);
    dest->EndDraw();
    return result;
}

}  // namespace

// The one blit here with two ways out: drawn by a screen, or copied into the destination's memory
// when BeginDraw answers null. Its caller's flags are BlitFlags, so they are translated on the way
// to the draw.
int Blit(const Source& source, SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h,
         int transparent, unsigned effect, unsigned param, unsigned flags)
{
    if (source.texture == nullptr || dest == nullptr) return 0;
    ScreenSurface* screen = dest->BeginDraw();
    // The read-back gets only positions, sizes and the kind of source: transparent, effect, param
    // and flags have no influence on it. EndDraw is not called on this path.
    if (screen == nullptr)
        return CopyTextureToMemorySurface(dest, dx, dy, source.texture, source.width, source.height, sx,
                                          sy, w, h, source.renderTarget ? 1 : 0);
    // The same w and h serve as destination and source size, so the picture is not scaled: a 32 x
    // 16 part of the texture covers 32 x 16 in the destination.
    const int result = screen->DrawTexture(dx, dy, w, h, source.texture, sx, sy, w, h, transparent, effect,
                                           param, blit_flags::ToDrawFlags(flags, blit_flags::Mapping::kBlit));
    dest->EndDraw();
    return result;
}

// Destination and source sizes are separate, so sw = 32 with dw = 64 doubles the width. The flags
// go to DrawTexture untranslated, unlike those of Blit.
int BlitStretched(api::Texture* texture, SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx,
                  int sy, int sw, int sh, int transparent, unsigned effect, unsigned param,
                  unsigned flags)
{
    // Capturing by reference holds because DrawThrough calls the function before it returns and
    // does not keep it.
    return DrawThrough(texture, dest, [&](ScreenSurface& screen) {
        return screen.DrawTexture(dx, dy, dw, dh, texture, sx, sy, sw, sh, transparent, effect, param, flags);
    });
}

int BlitTransformed(api::Texture* texture, SurfaceImpl* dest, float x, float y, float scaleX,
                    float scaleY, int sx, int sy, int sw, int sh, POINT* hotspot, float angle,
                    int transparent, unsigned effect, unsigned param, unsigned flags)
{
    // Position and scale stay floating point up to the screen, which gets the source rectangle,
    // hotspot and angle as the caller gave them.
    return DrawThrough(texture, dest, [&](ScreenSurface& screen) {
        return screen.DrawTextureTransformed(x, y, scaleX, scaleY, texture, sx, sy, sw, sh, hotspot, angle,
                                             transparent, effect, param, flags);
    });
}

}  // namespace texture_blits

// Unlike the screen's blits, a texture surface's pass the effect word on untouched.
int TextureSurfaceBase::Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h,
                             int transparent, unsigned effect, unsigned param, unsigned flags)
{
    // The size is this object's own, which can differ from that of a texture shared with its
    // model. The false selects the read-back by locking.
    return texture_blits::Blit({texture, width, height, false}, dest, dx, dy, sx, sy, w, h, transparent,
                               effect, param, flags);
}

int TextureSurfaceBase::BlitStretched(SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx, int sy,
                                      int sw, int sh, int transparent, unsigned effect, unsigned param,
                                      unsigned flags)
{
    return texture_blits::BlitStretched(texture, dest, dx, dy, dw, dh, sx, sy, sw, sh, transparent, effect,
                                        param, flags);
}

int TextureSurfaceBase::BlitTransformed(SurfaceImpl* dest, float x, float y, float scaleX, float scaleY,
                                        int sx, int sy, int sw, int sh, POINT* hotspot, float angle,
                                        int transparent, unsigned effect, unsigned param, unsigned flags)
{
    return texture_blits::BlitTransformed(texture, dest, x, y, scaleX, scaleY, sx, sy, sw, sh, hotspot, angle,
                                          transparent, effect, param, flags);
}
