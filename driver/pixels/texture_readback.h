// A rectangle of a texture's level 0 back into a host memory surface, in the host's
// pixel layout, with transparency into its alpha plane or as its transparent colour.
#pragma once

#include "driver/api/d3d_api.h"
#include "host/surface_impl.h"

// Texels (sx, sy) onwards of the picture texW x texH land on dest's pixels (dx, dy)
// onwards, clipped to the picture and to dest's clip rectangle. isRenderTarget: the
// texture is a render target. Answers 1 when the copy ran to its end, 0 when it could not.
int CopyTextureToMemorySurface(SurfaceImpl* dest, int dx, int dy, api::Texture* texture, int texW,
                               int texH, int sx, int sy, int w, int h, int isRenderTarget);
