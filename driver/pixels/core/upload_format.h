// The texture format an upload asks Direct3D for.
#pragma once

#include <cstdint>

#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/transparency.h"

namespace pixels {

// Requested format from the current screen's depth (not the source's) and the mode.
constexpr TextureFormat RequestedTextureFormat(std::int32_t screenDepth, TextureTransparencyMode mode)
{
    const bool opaque = mode == TextureTransparencyMode::Opaque;
    if (screenDepth == 15) {
        if (opaque) return TextureFormat::X1R5G5B5;
        return mode == TextureTransparencyMode::ColorKey ? TextureFormat::A1R5G5B5
                                                         : TextureFormat::A4R4G4B4;
    }
    if (screenDepth == 16) return opaque ? TextureFormat::R5G6B5 : TextureFormat::A4R4G4B4;
    return opaque ? TextureFormat::X8R8G8B8 : TextureFormat::A8R8G8B8;
}

}  // namespace pixels
