// Host memory surfaces into new Direct3D textures, in the format that the current
// screen's depth and the transparency mode ask for.
#pragma once

#include <windows.h>

#include <cstdint>

#include "driver/api/d3d_api.h"
#include "host/surface_impl.h"

// The rectangle (x, y, width, height) of source, which must lie inside it: one that
// leaves the surface is refused. managed nonzero: a managed-pool texture; zero: one in
// the default pool. Answers the texture with one reference, or null.
api::Texture* CreateTextureFromSurface(SurfaceImpl* source, int x, int y, int width, int height,
                                       int opaque, int managed);

// The converting half, on the locked memory image of the surface read (pixels null
// when it has none); the rectangle has been checked against that surface.
api::Texture* ConvertPixelsToTexture(const std::uint8_t* pixels, int pitch, int depth,
                                     COLORREF transparent, const std::uint8_t* alpha,
                                     int alphaPitch, int x, int y, int width, int height,
                                     int opaque, int managed);
