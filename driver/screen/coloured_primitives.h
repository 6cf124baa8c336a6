// The drawing sequence of fills and lines, shared by the screen and by render-target
// surfaces drawing through the current screen.
#pragma once

#include <span>

#include "driver/api/d3d_api.h"
#include "driver/screen/tl_vertex.h"

class ScreenSurface;

// Draws vertex colours alone with the screen's device and blending, then puts the
// stage operations and the vertex declaration back. Flushing the sprite batch is the
// caller's.
void DrawColouredPrimitives(ScreenSurface& screen, D3DPRIMITIVETYPE type,
                            unsigned primitiveCount, std::span<const TlVertex> vertices);
