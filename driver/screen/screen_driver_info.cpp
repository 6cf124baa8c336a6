// The driver record of a screen: its own device and limits.
#include "driver/module/direct3d_registry.h"
#include "driver/screen/screen_surface.h"

int ScreenSurface::GetDriverInfo(DriverInfo* info)
{
    constexpr std::uint32_t kRecordSize = sizeof(DriverInfo);
    // A null or too small record is left untouched and only the size needed is answered, so a
    // caller can ask for the size first.
    if (info == nullptr || info->size < kRecordSize) return kRecordSize;
    info->size = kRecordSize;
    info->direct3DVersion = api::kVersion;
    info->direct3D = registry::GetThreadDirect3D(nullptr);
    // No reference is added, so the pointer is good only while the screen keeps this device.
    info->device = device;
    info->texture = nullptr;
    info->pixelShaderVersion = pixelShaderVersion;
    info->reserved = 0;
    info->maxTextureWidth = maxTextureWidth;
    info->maxTextureHeight = maxTextureHeight;
    return kRecordSize;
}
