// The calling thread's current screen, through which render-target surfaces draw.
#pragma once

#include "driver/module/direct3d_registry.h"
#include "driver/screen/screen_surface.h"

// Null when the thread has no Direct3D object or no current screen.
inline ScreenSurface* CurrentScreen()
{
    ScreenSurface* current = nullptr;
    registry::GetThreadDirect3D(&current);
    return current;
}

// Null also when the current screen has no device.
inline ScreenSurface* CurrentScreenWithDevice()
{
    ScreenSurface* current = CurrentScreen();
    return current != nullptr && current->device != nullptr ? current : nullptr;
}
