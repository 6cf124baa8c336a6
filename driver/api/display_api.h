// The display calls that differ between the Direct3D 8 and 9 builds: the adapter's
// mode lists, the raster status and whether presentation can wait for the retrace.
#pragma once

#include "driver/api/d3d_api.h"

#if ZOV_D3D_VERSION == 9
#include "driver/api/d3d9_display.h"
#else
#include "driver/api/d3d8_display.h"
#endif

namespace api {

using RasterStatus = D3DRASTER_STATUS;

}  // namespace api
