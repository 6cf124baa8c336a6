// What the device code needs to know about windows.
#pragma once

#include <windows.h>

struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The last non-null handle up the parent chain: the window itself when it has no parent.
HWND TopLevelAncestor(HWND window);

// The outer size from the window rectangle; 0 by 0 when the rectangle cannot be read.
WindowSize OuterSize(HWND window);
