// The calls of effects and textured drawing that differ between Direct3D 8 and 9:
// effect creation and parameters, passes, sprite placement, the surface copy of the
// fast path and the render-target switch of the temporary textures.
#pragma once

#if ZOV_D3D_VERSION == 9
#include "driver/api/d3d9_drawing.h"
#elif ZOV_D3D_VERSION == 8
#include "driver/api/d3d8_drawing.h"
#else
#error "ZOV_D3D_VERSION must be 8 or 9"
#endif
