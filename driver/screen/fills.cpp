// Filled rectangles, plain and with four corner colours.
#include <array>
#include <cstdint>

#include "driver/screen/colours.h"
#include "driver/screen/coloured_primitives.h"
#include "driver/screen/screen_surface.h"

namespace {

struct Rect {
    int x, y, w, h;
};

// Wide arithmetic, so that rectangles near the ends of the integer range clip rather
// than wrap.
Rect ClipToSurface(const SurfaceImpl& surface, int x, int y, int w, int h)
{
    std::int64_t left = x, top = y, width = w, height = h;
    if (left < surface.clipLeft) {
        width -= surface.clipLeft - left;
        left = surface.clipLeft;
    }
    if (left + width > surface.clipRight) width = surface.clipRight - left;
    if (top < surface.clipTop) {
        height -= surface.clipTop - top;
        top = surface.clipTop;
    }
    if (top + height > surface.clipBottom) height = surface.clipBottom - top;
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
            static_cast<int>(height)};
}

std::array<TlVertex, 4> Corners(const Rect& r, float z, const std::array<std::uint32_t, 4>& colours)
{
    return {MakeTlVertex(r.x, r.y, z, colours[0]), MakeTlVertex(r.x + r.w, r.y, z, colours[1]),
            MakeTlVertex(r.x + r.w, r.y + r.h, z, colours[2]),
            MakeTlVertex(r.x, r.y + r.h, z, colours[3])};
}

}  // namespace

int ScreenSurface::FillRect(int x, int y, int w, int h, COLORREF colour)
{
    if (device == nullptr) return 0;
    const Rect clipped = ClipToSurface(*this, x, y, w, h);
    if (clipped.w <= 0 || clipped.h <= 0) return 1;
    FlushSpriteBatch();
    const std::uint32_t opaque = OpaqueColour(colour);
    if (sceneNesting == 0 && TopRenderTarget() == nullptr) {
        const D3DRECT rect{clipped.x, clipped.y, clipped.x + clipped.w, clipped.y + clipped.h};
        const DWORD flags = depthBufferEnabled ? D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER : D3DCLEAR_TARGET;
        device->Clear(1, &rect, flags, opaque, depthValue, 0);
        return 1;
    }
    const auto vertices = Corners(clipped, depthValue, {opaque, opaque, opaque, opaque});
    DrawColouredPrimitives(*this, D3DPT_TRIANGLEFAN, 2, vertices);
    return 1;
}

// Neither clipped nor moved by the origin: drawn where the arguments put it.
int ScreenSurface::FillGradient(int x, int y, int w, int h, COLORREF* colours, int)
{
    if (device == nullptr || sceneNesting == 0 || colours == nullptr) return 0;
    FlushSpriteBatch();
    const auto vertices =
        Corners({x, y, w, h}, depthValue,
                {OpaqueColour(colours[0]), OpaqueColour(colours[1]), OpaqueColour(colours[2]),
                 OpaqueColour(colours[3])});
    DrawColouredPrimitives(*this, D3DPT_TRIANGLEFAN, 2, vertices);
    return 1;
}
