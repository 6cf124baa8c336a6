// Each thread's Direct3D object and current screen, and every live screen with the
// Direct3D object it was made with. One lock guards both tables, held only for the
// table work itself.
#pragma once

#include <windows.h>

#include "driver/api/d3d_api.h"

class ScreenSurface;

namespace registry {

api::Direct3D* GetThreadDirect3D(ScreenSurface** current);
void SetThreadDirect3D(api::Direct3D* direct3D);
void SetThreadScreen(ScreenSurface* screen);
void RemoveThreadEntry();
void RegisterScreen(api::Direct3D* direct3D, ScreenSurface* screen);
void UnregisterScreen(api::Direct3D* direct3D, ScreenSurface* screen);
ScreenSurface* FindScreenForWindow(api::Direct3D* direct3D, HWND window);

// The window a screen presents to. The screen's class sits above the registry, so the
// screen defines this (driver/screen/window_attachment.cpp).
HWND WindowOf(const ScreenSurface* screen);

}  // namespace registry
