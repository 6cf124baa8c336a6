#include "driver/textures/texture_surface_base.h"

SurfaceImpl* ManagedTextureSurface::CreateInstance(int, int)
{
    return nullptr;
}

int ManagedTextureSurface::GetKindId()
{
    return kKindNumber;
}
