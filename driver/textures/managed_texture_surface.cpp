/*
 * Makes managed-pool texture surfaces that share their model's texture.
 */
#include "driver/textures/texture_surface_base.h"

SurfaceImpl* ManagedTextureSurface::CreateInstance(int width, int height)
{
    return MakeInstance(*this, width, height);
}

int ManagedTextureSurface::GetKindId()
{
    return kKindNumber;
}
