// Each version's rig lives in its own inline namespace (rig::d3d9, rig::d3d8), so one
// program may link both, as long as each source file uses one version.
#pragma once

#if ZOV_D3D_VERSION == 9
#define RIG_VERSION_NAMESPACE d3d9
#elif ZOV_D3D_VERSION == 8
#define RIG_VERSION_NAMESPACE d3d8
#else
#error "ZOV_D3D_VERSION must be 8 or 9"
#endif
