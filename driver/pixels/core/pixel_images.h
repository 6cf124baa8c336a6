// Plain views of the two memories a conversion works between: a locked host memory
// image and a locked texture level. Nothing here owns memory.
#pragma once

#include <cstdint>

namespace pixels {

// A host memory image between LockPixels and UnlockPixels. Byte is const for a source.
template <typename Byte>
struct HostImageView {
    Byte* pixels = nullptr;       // row 0; null when the surface has no memory image
    std::int32_t pitch = 0;       // bytes from one row to the next
    Byte* alpha = nullptr;        // 8-bit alpha plane, null when there is none
    std::int32_t alphaPitch = 0;  // bytes from one plane row to the next
    std::int32_t depth = 0;       // 15, 16, 24 or 32 are converted
    std::int32_t width = 0;       // pixels the image holds across
    std::int32_t height = 0;      // rows the image holds
};

using HostImageSource = HostImageView<const std::uint8_t>;
using HostImageTarget = HostImageView<std::uint8_t>;

// Level 0 of a texture (or its staging surface) between LockRect and UnlockRect.
template <typename Byte>
struct TextureLevelView {
    Byte* bits = nullptr;      // texel (0, 0)
    std::int32_t pitch = 0;    // bytes from one row to the next
    std::int32_t format = 0;   // D3DFORMAT number; 20 to 26 are converted
    std::int32_t width = 0;    // texels across the level
    std::int32_t height = 0;   // rows of the level
};

using TextureLevelSource = TextureLevelView<const std::uint8_t>;
using TextureLevelTarget = TextureLevelView<std::uint8_t>;

// What a conversion did. Converted, DepthSkipped and FormatUnknown wrote nothing
// outside what they were asked to; Refused read and wrote nothing.
enum class ConversionResult {
    Converted,      // every pixel of the (cut) rectangle written; also for an empty one
    DepthSkipped,   // host depth outside 15, 16, 24, 32: nothing written
    FormatUnknown,  // texture format outside 20 to 26: nothing written
    Refused,        // rectangle outside an image, or a memory or plane missing
};

}  // namespace pixels
