#include "sample/frame_painter.h"

#include <windows.h>

#include <cmath>

#include "host/surface_impl.h"

void PaintFrame(SurfaceImpl& screen, int frame, int width, int height)
{
    // Outside a scene a fill clears its rectangle: a frame around the picture.
    screen.FillRect(0, 0, width, height, RGB(40, 40, 48));

    screen.BeginRender(0, 0);
    const int inset = 8;
    COLORREF corners[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    screen.FillGradient(inset, inset, width / 2 - inset, height / 2 - inset, corners, 0);

    const COLORREF bars[] = {RGB(255, 200, 0), RGB(0, 200, 255), RGB(255, 0, 160), RGB(120, 255, 80)};
    for (int i = 0; i < 4; ++i) {
        const int x = width / 2 + inset + i * (width / 2 - 2 * inset) / 4;
        const int top = inset + (frame * 7 + i * 13) % (height / 4);
        screen.FillRect(x, top, (width / 2 - 2 * inset) / 4 - 4, height / 2 - top, bars[i]);
    }

    // Lines are drawn relative to the origin: a fan around the lower half's centre.
    screen.SetOrigin(-width / 2, -(3 * height) / 4);
    const int radius = height / 4 - inset;
    for (int i = 0; i < 24; ++i) {
        const double angle = (i + frame * 0.25) * 3.14159265358979 / 12.0;
        const int x = static_cast<int>(radius * 1.8 * std::cos(angle));
        const int y = static_cast<int>(radius * std::sin(angle));
        screen.DrawLine(0, 0, x, y, 0, RGB(255, 255 - i * 10, i * 10));
    }
    screen.SetOrigin(0, 0);
    screen.EndRender();
}
