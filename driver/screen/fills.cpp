// Filled rectangles, plain and with four corner colours.
#include "driver/screen/colours.h"
#include "driver/screen/coloured_primitives.h"
#include "driver/screen/screen_surface.h"

// Answers 0 only without a device; a rectangle clipped away entirely counts as done and leaves the
// sprite batch unflushed.
int ScreenSurface::FillRect(int x, int y, int w, int h, COLORREF colour)
{
    if (device == nullptr) return 0;
    const FillArea clipped = ClipToSurface(*this, x, y, w, h);
    if (clipped.w <= 0 || clipped.h <= 0) return 1;
    // Sprites queued earlier must land before the fill, or they would later cover it.
    FlushSpriteBatch();
    const std::uint32_t opaque = OpaqueColour(colour);
    // Outside a scene and with no render target on the stack the device is cleared directly;
    // otherwise a quad is drawn.
    if (sceneNesting == 0 && TopRenderTarget() == nullptr) {
        const D3DRECT rect{clipped.x, clipped.y, clipped.x + clipped.w, clipped.y + clipped.h};
        // Direct3D rejects a depth clear when no depth buffer is attached.
        const DWORD flags = depthBufferEnabled ? D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER : D3DCLEAR_TARGET;
        device->Clear(1, &rect, flags, opaque, depthValue, 0);
        return 1;
    }
    DrawColouredQuad(*this, clipped, {opaque, opaque, opaque, opaque});
    return 1;
}

// Neither clipped nor moved by the origin: drawn where the arguments put it.
int ScreenSurface::FillGradient(int x, int y, int w, int h, COLORREF* colours, int)
{
    // Unlike FillRect, this needs an open scene, and colours must hold four entries.
    if (device == nullptr || sceneNesting == 0 || colours == nullptr) return 0;
    FlushSpriteBatch();
    DrawColouredQuad(*this, {x, y, w, h},
                     {OpaqueColour(colours[0]), OpaqueColour(colours[1]), OpaqueColour(colours[2]),
                      OpaqueColour(colours[3])});
    return 1;
}
