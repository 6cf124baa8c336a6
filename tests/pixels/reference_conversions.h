// One pixel at a time, channel by channel: what each cell of the conversion tables
// says a pixel becomes. The tests hold the fast row loops against these.
#pragma once

#include <cstdint>

#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/transparency.h"

namespace pixels::test {

// The texel that one host pixel (with its plane byte) becomes in an upload.
std::uint32_t ReferenceUploadTexel(std::int32_t depth, TextureFormat format, TextureTransparencyMode mode,
                                   std::uint32_t pixel, std::uint8_t planeByte, std::uint32_t colorRef);

struct ReferenceHostPixel {
    std::uint32_t pixel;
    std::uint8_t planeByte;  // meaningful only for a destination with a plane
};

// The host pixel and plane byte that one texel becomes in a read-back.
ReferenceHostPixel ReferenceReadBack(TextureFormat format, std::int32_t depth, bool plane, std::uint32_t texel,
                                     std::uint32_t colorRef);

}  // namespace pixels::test
