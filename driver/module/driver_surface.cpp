/*
 * Ends surfaces through the virtual destructor, so derived parts go too, and frees the memory only
 * when bit 0 of the flags is set, as Destroy does.
 */
#include "driver/module/driver_surface.h"

#include "host/host_functions.h"

void* DriverSurface::DeletingDestructor(unsigned flags)
{
    if (flags & 1)
        delete this;
    else
        this->~DriverSurface();
    return this;
}

void DriverSurface::Destroy()
{
    DeletingDestructor(1);
}

// The argument is ignored: asking for 16 still sets 32.
int DriverSurface::SetDefaultDepth(int)
{
    SetBaseDepth(this, 32);
    return 1;
}

int DriverSurface::ConstantZero32(int, int, int, int, int, int, int, int, int, int)
{
    return 0;
}

int DriverSurface::ConstantZero38(int, int, int, int, int, int, int, int, int, int, int, int)
{
    return 0;
}
