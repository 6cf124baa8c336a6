// One line, moved by the drawing origin.
#include <array>

#include "driver/screen/colours.h"
#include "driver/screen/coloured_primitives.h"
#include "driver/screen/screen_surface.h"

int ScreenSurface::DrawLine(int x1, int y1, int x2, int y2, int, COLORREF colour)
{
    if (device == nullptr || sceneNesting == 0) return 1;
    const std::uint32_t opaque = OpaqueColour(colour);
    const std::array<TlVertex, 2> vertices{MakeTlVertex(x1 - originX, y1 - originY, depthValue, opaque),
                                           MakeTlVertex(x2 - originX, y2 - originY, depthValue, opaque)};
    // Sprites queued earlier must reach the target before the line, or they would be drawn over it
    // later.
    FlushSpriteBatch();
    DrawColouredPrimitives(*this, D3DPT_LINESTRIP, 1, vertices);
    // The answer is 1 here as well as when there is no device or open scene.
    return 1;
}
