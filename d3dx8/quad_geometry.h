// Where a sprite draw puts its quad.
#pragma once

#include "sprite_vertex.h"

namespace d3dx8 {

struct QuadPlacement {
    // Source rectangle in texels and the size of level 0.
    float left, top, right, bottom;
    float textureWidth, textureHeight;
    float scaleX = 1.0f, scaleY = 1.0f;
    float centreX = 0.0f, centreY = 0.0f;
    float rotation = 0.0f;  // radians, counterclockwise on the screen
    float translateX = 0.0f, translateY = 0.0f;
    D3DCOLOR colour = 0xFFFFFFFF;
};

// Scales about the top-left corner, turns about the centre, then translates. The
// corners are moved by half a pixel so that a texel lands on the pixel whose centre
// it covers, as a Direct3D 9 sprite places it.
Quad placeQuad(const QuadPlacement& placement);

}  // namespace d3dx8
