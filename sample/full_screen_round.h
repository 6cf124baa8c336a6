// One switch of the screen to full screen at the display's size and back, with a frame
// drawn and read back in each state, and whether the window came back exactly.
#pragma once

#include <windows.h>

#include <optional>

#include "rig/rig.h"

class SurfaceImpl;

namespace sheet {

struct FullScreenRound {
    rig::Image fullScreen;  // the back buffer at the display's size
    rig::Image windowed;    // the back buffer at the window's size again
    bool windowRestored;    // style and rectangle read back as they were before
};

// Empty when the switch is refused or a frame cannot be read back; the screen is then
// windowed again as far as the plug-in could make it.
std::optional<FullScreenRound> SwitchToFullScreenAndBack(SurfaceImpl& screen, HWND window);

}  // namespace sheet
