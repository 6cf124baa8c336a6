#include "driver/textures/render_target_surface.h"

int RenderTargetSurface::GetKindId()
{
    return kKindNumber;
}

int RenderTargetSurface::ConstantOne87()
{
    return 1;
}

int RenderTargetSurface::ConstantOne89()
{
    return 1;
}
