// The window a test or benchmark device presents into: its client area is the size of
// the back buffer. Windows only, so both Direct3D versions' translation units take it.
#pragma once

#include <windows.h>

namespace d3dx8_test {

inline HWND createFramedWindow(const char* title, unsigned width, unsigned height,
                               bool visible = false)
{
    RECT frame{0, 0, LONG(width), LONG(height)};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    return CreateWindowExA(0, "STATIC", title, WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 0, 0,
                           frame.right - frame.left,
                           frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace d3dx8_test
