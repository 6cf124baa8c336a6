// The texture formats (by D3DFORMAT number) and host pixel depths that the pixel
// conversions know, with their sizes.
#pragma once

#include <cstdint>

namespace pixels {

enum class TextureFormat : std::int32_t {
    R8G8B8 = 20,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
};

inline constexpr std::int32_t kFirstTextureFormat = 20;
inline constexpr std::int32_t kLastTextureFormat = 26;
inline constexpr int kTextureFormatCount = kLastTextureFormat - kFirstTextureFormat + 1;

// The host depths whose memory images are converted, in table order.
inline constexpr std::int32_t kConvertibleDepths[] = {15, 16, 24, 32};

// True for the D3DFORMAT numbers 20 to 26.
constexpr bool IsKnownTextureFormat(std::int32_t format)
{
    return format >= kFirstTextureFormat && format <= kLastTextureFormat;
}

// Position of a known format in tables ordered from 20 to 26.
constexpr int TextureFormatIndex(TextureFormat format)
{
    return static_cast<int>(format) - kFirstTextureFormat;
}

// Bytes of one texel of a known format.
constexpr int BytesPerTexel(TextureFormat format)
{
    switch (format) {
    case TextureFormat::R8G8B8: return 3;
    case TextureFormat::A8R8G8B8:
    case TextureFormat::X8R8G8B8: return 4;
    default: return 2;
    }
}

// True for the formats whose texels carry alpha (21, 25, 26).
constexpr bool HasAlphaChannel(TextureFormat format)
{
    return format == TextureFormat::A8R8G8B8 || format == TextureFormat::A1R5G5B5
        || format == TextureFormat::A4R4G4B4;
}

// True for the host depths 15, 16, 24 and 32.
constexpr bool IsConvertibleDepth(std::int32_t depth)
{
    return depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

// Position of a convertible depth in tables ordered 15, 16, 24, 32.
constexpr int DepthIndex(std::int32_t depth)
{
    return depth == 15 ? 0 : depth == 16 ? 1 : depth == 24 ? 2 : 3;
}

// Bytes of one host pixel: (depth + 7) / 8.
constexpr std::int32_t BytesPerPixel(std::int32_t depth) { return (depth + 7) / 8; }

}  // namespace pixels
