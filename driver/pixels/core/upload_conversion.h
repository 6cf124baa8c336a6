// Host memory image -> locked texture level: the pixel conversion of an upload.
#pragma once

#include <cstdint>

#include "driver/pixels/core/pixel_images.h"
#include "driver/pixels/core/transparency.h"

namespace pixels {

// A rectangle in the host image's pixel coordinates.
struct UploadRectangle {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// True when the rectangle is empty or lies wholly inside the image's width x height.
bool UploadRectangleFits(const HostImageSource& source, const UploadRectangle& rectangle);

// Converts the source rectangle into the level from texel (0, 0), cutting it to the level's size.
ConversionResult ConvertHostToTexture(const HostImageSource& source, const UploadRectangle& rectangle,
                                      std::uint32_t transparentColorRef, TextureTransparencyMode mode,
                                      const TextureLevelTarget& target);

}  // namespace pixels
