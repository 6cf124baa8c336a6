// A screen of the driver's code on a window of the benchmark, with its device and sprite;
// null when either cannot be had.
#pragma once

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

}  // namespace bench_screen
