// Locked texture level -> host memory image: the pixel conversion of a read-back.
#pragma once

#include <cstdint>

#include "driver/pixels/core/pixel_images.h"
#include "driver/pixels/core/readback_clipping.h"

namespace pixels {

// True when the rectangle is empty or its texels lie in the level and its pixels in dest.
bool ReadBackRectangleFits(const TextureLevelSource& source, const ReadBackRectangle& rectangle,
                           const HostImageTarget& destination);

// Converts the clipped rectangle into the host image, transparency into its plane or as the transparent colour.
ConversionResult ConvertTextureToHost(const TextureLevelSource& source, const ReadBackRectangle& rectangle,
                                      std::uint32_t transparentColorRef, const HostImageTarget& destination);

}  // namespace pixels
