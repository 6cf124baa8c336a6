// Tiles of the screen's coloured primitives: fills, gradients and lines.
#include <windows.h>

#include <cmath>
#include <numbers>

#include "host/surface_impl.h"
#include "sample/tiles/tiles.h"

namespace sheet {

void DrawFills(const TileContext& c)
{
    const COLORREF colours[] = {RGB(255, 200, 0), RGB(0, 200, 255), RGB(255, 0, 160), RGB(120, 255, 80)};
    for (int i = 0; i < 4; ++i) {
        const int height = kTileSize - i * 20;
        c.screen.FillRect(c.x + i * 24, c.y + kTileSize - height, 20, height, colours[i]);
    }
}

// Overlapping fills: each later one covers the earlier ones.
void DrawOverlappingFills(const TileContext& c)
{
    c.screen.FillRect(c.x + 4, c.y + 4, 60, 60, RGB(220, 40, 40));
    c.screen.FillRect(c.x + 32, c.y + 20, 60, 60, RGB(40, 220, 40));
    c.screen.FillRect(c.x + 18, c.y + 40, 40, 52, RGB(40, 40, 220));
}

void DrawGradient(const TileContext& c)
{
    COLORREF corners[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    c.screen.FillGradient(c.x, c.y, kTileSize, kTileSize, corners, 0);
}

void DrawLines(const TileContext& c)
{
    for (int i = 0; i <= 12; ++i) {
        const int at = i * (kTileSize - 1) / 12;
        c.screen.DrawLine(c.x, c.y + at, c.x + at, c.y + kTileSize - 1, 0, RGB(255, 255 - i * 20, i * 20));
    }
}

// Lines are moved by the drawing origin: a fan about the tile's centre.
void DrawLinesFromOrigin(const TileContext& c)
{
    c.screen.SetOrigin(-(c.x + kTileSize / 2), -(c.y + kTileSize / 2));
    for (int i = 0; i < 24; ++i) {
        const double angle = i * std::numbers::pi / 12.0;
        const int x = static_cast<int>(44 * std::cos(angle));
        const int y = static_cast<int>(44 * std::sin(angle));
        c.screen.DrawLine(0, 0, x, y, 0, RGB(255, 255 - i * 10, i * 10));
    }
    c.screen.SetOrigin(0, 0);
}

}  // namespace sheet
