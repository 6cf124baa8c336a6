// The Direct3D calls of the pixel upload and read-back that differ between the
// Direct3D 8 and 9 builds. The texture calls they share (D3DXCheckTextureRequirements,
// D3DXCreateTexture, GetLevelDesc, LockRect, UpdateTexture) are spelled alike in both.
#pragma once

#include "driver/api/d3d_api.h"

#if ZOV_D3D_VERSION == 9
#include "driver/api/d3d9_pixels.h"
#else
#include "driver/api/d3d8_pixels.h"
#endif

namespace api {

using SurfaceDescription = D3DSURFACE_DESC;
using LockedRect = D3DLOCKED_RECT;

}  // namespace api
