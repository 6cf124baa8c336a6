/*
 * Holds the screen's answers that need no device work: its kind, itself as the surface to draw
 * through, its place as the thread's current screen, and the constant results.
 */
#include "driver/screen/screen_surface.h"

#include "driver/module/direct3d_registry.h"

int ScreenSurface::GetKindId()
{
    return kKindNumber;
}

// A screen draws into itself.
ScreenSurface* ScreenSurface::BeginDraw()
{
    return this;
}

int ScreenSurface::EndDraw()
{
    // BeginDraw opened nothing, so there is nothing to close.
    return 0;
}

void ScreenSurface::MakeCurrent()
{
    registry::SetThreadScreen(this);
}

int ScreenSurface::ConstantOne19()
{
    return 1;
}

int ScreenSurface::ConstantZero23()
{
    return 0;
}

void ScreenSurface::IgnoreArgument24(int) {}

int ScreenSurface::ConstantZero35(int, int, int, int, int, int)
{
    return 0;
}

int ScreenSurface::ConstantZero44(int, int, int, int, int)
{
    return 0;
}

int ScreenSurface::ConstantOne85()
{
    return 1;
}

int ScreenSurface::ConstantOne87()
{
    return 1;
}

int ScreenSurface::ConstantOne89()
{
    return 1;
}
