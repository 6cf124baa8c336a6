/*
 * Asks a surface for its driver record and display modes and prints them. DriverInfoOf is the
 * shared way to the record, and the modes arrive one by one through a callback that fills a
 * vector.
 */
#include "sample/driver_report.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "host/records.h"
#include "host/surface_impl.h"

DriverInfo DriverInfoOf(SurfaceImpl& surface)
{
    // Zeroed first, so a field the call leaves alone reads as 0 or null; the size is set before
    // the call.
    DriverInfo info{};
    info.size = sizeof info;
    surface.GetDriverInfo(&info);
    return info;
}

bool PrintDriverInfo(SurfaceImpl& screen)
{
    const DriverInfo info = DriverInfoOf(screen);
    const unsigned shader = info.pixelShaderVersion;
    std::printf("  Direct3D version   %u\n", info.direct3DVersion);
    std::printf("  Direct3D object    %p\n", info.direct3D);
    std::printf("  device             %p\n", info.device);
    // The low two bytes hold major and minor: 0x0104 prints as 1.4, and the masks drop anything
    // above them.
    std::printf("  pixel shaders      %u.%u (0x%08X)\n", shader >> 8 & 0xFF, shader & 0xFF, shader);
    std::printf("  largest texture    %d x %d\n", info.maxTextureWidth, info.maxTextureHeight);
    return info.device != nullptr;
}

namespace {

// The driver's record lives for one call: the sample keeps a copy.
int __cdecl KeepMode(DisplayModeInfo* info, std::uint32_t user)
{
    reinterpret_cast<std::vector<DisplayModeInfo>*>(user)->push_back(*info);
    return 1;
}

}  // namespace

void PrintDisplayModes(SurfaceImpl& screen)
{
    std::vector<DisplayModeInfo> modes;
    // The vector's address travels as the callback's 32-bit user value, which works only while
    // pointers are 32 bits wide.
    const auto user = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&modes));
    screen.EnumDisplayModes(KeepMode, user);
    std::printf("  display modes      %zu\n", modes.size());
    for (const DisplayModeInfo& mode : modes)
        std::printf("    %d x %d x %d\n", mode.width, mode.height, mode.depth);
}
