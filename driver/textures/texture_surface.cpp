/*
 * Makes texture surfaces outside the managed pool from a model.
 */
#include "driver/textures/texture_surface_base.h"

SurfaceImpl* TextureSurface::CreateInstance(int width, int height)
{
    return MakeInstance(*this, width, height);
}

int TextureSurface::GetKindId()
{
    return kKindNumber;
}
