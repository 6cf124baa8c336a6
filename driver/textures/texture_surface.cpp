#include "driver/textures/texture_surface_base.h"

SurfaceImpl* TextureSurface::CreateInstance(int, int)
{
    return nullptr;
}

int TextureSurface::GetKindId()
{
    return kKindNumber;
}
