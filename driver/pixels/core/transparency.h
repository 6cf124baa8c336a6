// How a texel's alpha is made, and the forms of a host transparent colour that the
// conversions compare with or write.
#pragma once

#include <cstdint>

namespace pixels {

enum class TextureTransparencyMode : std::int32_t {
    Opaque = 0,
    ColorKey = 1,
    AlphaPlane = 2,
};

inline constexpr int kTransparencyModeCount = 3;

// The opaque switch wins over an alpha plane; without either, the colour key is used.
constexpr TextureTransparencyMode ChooseTransparencyMode(bool opaque, bool hasAlphaPlane)
{
    if (opaque) return TextureTransparencyMode::Opaque;
    return hasAlphaPlane ? TextureTransparencyMode::AlphaPlane : TextureTransparencyMode::ColorKey;
}

// A COLORREF 0x00BBGGRR in the layouts that pixels are compared in.
struct TransparentForms {
    std::uint32_t rgb24;   // 0x00RRGGBB
    std::uint16_t rgb565;  // (R >> 3) << 11 | (G >> 2) << 5 | (B >> 3)
    std::uint16_t rgb555;  // (R >> 3) << 10 | (G >> 3) << 5 | (B >> 3)
};

// 0x00RRGGBB of a COLORREF; its high byte plays no part.
constexpr std::uint32_t ColorRefToRgb(std::uint32_t colorRef)
{
    const std::uint32_t r = colorRef & 0xFF;
    const std::uint32_t g = (colorRef >> 8) & 0xFF;
    const std::uint32_t b = (colorRef >> 16) & 0xFF;
    return r << 16 | g << 8 | b;
}

// The three forms of a COLORREF, derived once per call.
constexpr TransparentForms MakeTransparentForms(std::uint32_t colorRef)
{
    const std::uint32_t r = colorRef & 0xFF;
    const std::uint32_t g = (colorRef >> 8) & 0xFF;
    const std::uint32_t b = (colorRef >> 16) & 0xFF;
    return {
        ColorRefToRgb(colorRef),
        static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)),
        static_cast<std::uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)),
    };
}

}  // namespace pixels
