// The drawing sequence of fills and lines, shared by the screen and by render-target
// surfaces drawing through the current screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "driver/api/d3d_api.h"
#include "driver/screen/tl_vertex.h"
#include "host/surface_impl.h"

class ScreenSurface;

struct FillArea {
    int x, y, w, h;
};

// The rectangle cut to the surface's clip rectangle; width and height 0 when nothing
// is left.
FillArea ClipToSurface(const SurfaceImpl& surface, int x, int y, int w, int h);

// Draws vertex colours alone with the screen's device and blending, then puts the
// stage operations and the vertex declaration back. Flushing the sprite batch is the
// caller's.
void DrawColouredPrimitives(ScreenSurface& screen, D3DPRIMITIVETYPE type,
                            unsigned primitiveCount, std::span<const TlVertex> vertices);

// The area as a triangle fan at the screen's depth, corners clockwise from the
// top-left with these colours.
void DrawColouredQuad(ScreenSurface& screen, const FillArea& area,
                      const std::array<std::uint32_t, 4>& colours);
