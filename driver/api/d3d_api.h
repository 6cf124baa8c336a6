// The Direct3D version this plug-in is built for. Everything that differs between the
// Direct3D 8 and 9 builds lives behind this header, in the two version files.
#pragma once

#if ZOV_D3D_VERSION == 9
#include "driver/api/d3d9_api.h"
#elif ZOV_D3D_VERSION == 8
#include "driver/api/d3d8_api.h"
#else
#error "ZOV_D3D_VERSION must be 8 or 9"
#endif
