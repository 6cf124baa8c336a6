// Showing a finished frame, and noticing a device that was lost.
#include "driver/screen/screen_surface.h"

int ScreenSurface::PresentFrame()
{
    if (resetting || sceneNesting != 0 || device == nullptr) return 0;
    if (device->Present(nullptr, nullptr, nullptr, nullptr) == D3D_OK) return 0;
    if (device->TestCooperativeLevel() != D3DERR_DEVICENOTRESET) return 0;
    deviceLost = true;
    ResetDevice();
    return 1;
}
