// The blits of the surfaces that show a texture (texture and render-target surfaces):
// the texture is drawn by the screen that the destination's BeginDraw answers, and the
// destination's EndDraw follows the draw; Blit onto a memory destination (no drawing
// screen) reads the texture back instead.
#pragma once

#include <windows.h>

#include "driver/api/d3d_api.h"
#include "host/surface_impl.h"

namespace texture_blits {

// The texture and the size of the picture it holds.
struct Source {
    api::Texture* texture;
    int width;
    int height;
    bool renderTarget;  // read back by the device rather than locked
};

// `flags` are BlitFlags.
int Blit(const Source& source, SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h,
         int transparent, unsigned effect, unsigned param, unsigned flags);
// `flags` are DrawFlags; there is no read-back.
int BlitStretched(api::Texture* texture, SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx,
                  int sy, int sw, int sh, int transparent, unsigned effect, unsigned param,
                  unsigned flags);
// `flags` are DrawFlags; there is no read-back.
int BlitTransformed(api::Texture* texture, SurfaceImpl* dest, float x, float y, float scaleX,
                    float scaleY, int sx, int sy, int sw, int sh, POINT* hotspot, float angle,
                    int transparent, unsigned effect, unsigned param, unsigned flags);

}  // namespace texture_blits
