#include "quad_geometry.h"

#include <cmath>

namespace d3dx8 {

namespace {

// Pre-transformed vertices address pixel centres at integer coordinates; the image's
// edges belong on the pixel edges.
constexpr float kPixelCentreOffset = 0.5f;

}  // namespace

Quad placeQuad(const QuadPlacement& p)
{
    const float width = (p.right - p.left) * p.scaleX;
    const float height = (p.bottom - p.top) * p.scaleY;
    const float cornerX[4] = {0.0f, width, 0.0f, width};
    const float cornerY[4] = {0.0f, 0.0f, height, height};
    const float u0 = p.left / p.textureWidth, u1 = p.right / p.textureWidth;
    const float v0 = p.top / p.textureHeight, v1 = p.bottom / p.textureHeight;
    const float cornerU[4] = {u0, u1, u0, u1};
    const float cornerV[4] = {v0, v0, v1, v1};

    // Counterclockwise on a screen whose y axis points down.
    const float c = p.rotation == 0.0f ? 1.0f : std::cos(p.rotation);
    const float s = p.rotation == 0.0f ? 0.0f : std::sin(p.rotation);

    Quad quad;
    for (int i = 0; i < 4; ++i) {
        const float dx = cornerX[i] - p.centreX;
        const float dy = cornerY[i] - p.centreY;
        const float x = p.centreX + dx * c + dy * s;
        const float y = p.centreY - dx * s + dy * c;
        quad.corners[i] = SpriteVertex{x + p.translateX - kPixelCentreOffset,
                                       y + p.translateY - kPixelCentreOffset,
                                       0.0f, 1.0f, p.colour, cornerU[i], cornerV[i]};
    }
    return quad;
}

}  // namespace d3dx8
