// A screen of the driver's code on a window of the benchmark, with its device and sprite
// (null when either cannot be had), and where the draws of a frame go on it.
#pragma once

#include <windows.h>

#include "driver/screen/screen_surface.h"
#include "rig/rig.h"

namespace bench_screen {

inline ScreenSurface* MakeScreen(ScreenSurface& prototype, const rig::Window& window, int width,
                                 int height)
{
    auto* screen = static_cast<ScreenSurface*>(prototype.CreateInstance(width, height));
    if (screen == nullptr) return nullptr;
    if (screen->AttachWindow(window.handle()) != 1 || screen->sprite == nullptr) {
        screen->Destroy();
        return nullptr;
    }
    return screen;
}

// The top-left corner of draw i of a frame: scattered over a screen of width x height
// so that a box of boxWidth x boxHeight stays inside it.
inline POINT ScatteredCorner(int i, int width, int height, int boxWidth, int boxHeight)
{
    return {(i * 37) % (width - boxWidth), (i * 53) % (height - boxHeight)};
}

}  // namespace bench_screen
