#include "sample/driver_report.h"

#include <cstdio>

#include "host/records.h"
#include "host/surface_impl.h"
#include "sample/display_modes.h"

bool PrintDriverInfo(SurfaceImpl& screen)
{
    DriverInfo info{};
    info.size = sizeof info;
    screen.GetDriverInfo(&info);
    const unsigned shader = info.pixelShaderVersion;
    std::printf("  Direct3D version   %u\n", info.direct3DVersion);
    std::printf("  Direct3D object    %p\n", info.direct3D);
    std::printf("  device             %p\n", info.device);
    std::printf("  pixel shaders      %u.%u (0x%08X)\n", shader >> 8 & 0xFF, shader & 0xFF, shader);
    std::printf("  largest texture    %d x %d\n", info.maxTextureWidth, info.maxTextureHeight);
    return info.device != nullptr;
}

void PrintDisplayModes(void* direct3D)
{
    const std::vector<DisplayModeInfo> modes = ListDisplayModes(direct3D);
    std::printf("  display modes      %zu\n", modes.size());
    for (const DisplayModeInfo& mode : modes)
        std::printf("    %d x %d x %d\n", mode.width, mode.height, mode.depth);
}
