/*
 * Clips a rectangle in 64-bit integers and draws pre-coloured vertices through the screen's
 * device. A fill runs from the clipped area through the quad builder into the shared primitive
 * call, which lines can enter directly. That call changes stage 0 for one draw and then sets it to
 * modulate, the state that textured drawing expects.
 */
#include "driver/screen/coloured_primitives.h"

#include "driver/screen/screen_surface.h"

// Wide arithmetic, so that rectangles near the ends of the integer range clip rather
// than wrap.
FillArea ClipToSurface(const SurfaceImpl& surface, int x, int y, int w, int h)
{
    std::int64_t left = x, top = y, width = w, height = h;
    // Moving the left edge must also shorten the width, or the right edge would shift: x = -5, w =
    // 20 with clipLeft 0 becomes left 0, width 15.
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
    // A rectangle wholly outside the clip ends with a zero or negative size here.
    if (width <= 0 || height <= 0) return {0, 0, 0, 0};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
            static_cast<int>(height)};
}

void DrawColouredPrimitives(ScreenSurface& screen, D3DPRIMITIVETYPE type,
                            unsigned primitiveCount, std::span<const TlVertex> vertices)
{
    // The colours are opaque: with blending on or off the pixels take them.
    if (screen.alphaBlendState) {
        screen.SetSrcBlendThroughCache(D3DBLEND_SRCALPHA);
        screen.SetDestBlendThroughCache(D3DBLEND_INVSRCALPHA);
    }
    api::Device* device = screen.device;
    const api::ScopedVertexFormat format(device, kTlVertexFormat);
    api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    // The vertices are read straight from the caller's memory, so the span must hold enough for
    // primitiveCount: a fan of 2 triangles needs 4.
    device->DrawPrimitiveUP(type, primitiveCount, vertices.data(), sizeof(TlVertex));
    api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
}

void DrawColouredQuad(ScreenSurface& screen, const FillArea& area,
                      const std::array<std::uint32_t, 4>& colours)
{
    const float z = screen.depthValue;
    const std::array<TlVertex, 4> vertices = {
        MakeTlVertex(area.x, area.y, z, colours[0]),
        MakeTlVertex(area.x + area.w, area.y, z, colours[1]),
        MakeTlVertex(area.x + area.w, area.y + area.h, z, colours[2]),
        MakeTlVertex(area.x, area.y + area.h, z, colours[3])};
    // Both triangles share the first corner, so the order around the edge matters; swapping two
    // corners would fold the quad.
    DrawColouredPrimitives(screen, D3DPT_TRIANGLEFAN, 2, vertices);
}
