// Records the host and the plug-in exchange through the surface operations.
#pragma once

#include <cstdint>

// GetDriverInfo fills it only when `size` is at least 36 on entry.
struct DriverInfo {
    std::uint32_t size;
    std::uint32_t direct3DVersion;
    void* direct3D;
    void* device;
    void* texture;
    std::uint32_t pixelShaderVersion;
    std::uint32_t reserved;
    std::int32_t maxTextureWidth;
    std::int32_t maxTextureHeight;
};
static_assert(sizeof(DriverInfo) == 36);

// One display mode, handed to the host's enumeration callback.
struct DisplayModeInfo {
    std::int32_t width;
    std::int32_t height;
    std::int32_t depth;
};
