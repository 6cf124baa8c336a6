// The ink-effect word of the drawing operations and the flag word of the textured
// draws: what colour, blend pair and effect an ink draws with.
#pragma once

#include <cstdint>

namespace draw_effect {

inline constexpr std::uint32_t kCodeMask = 0xFFF;
inline constexpr std::uint32_t kColourParameter = 0x1000;
inline constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
inline constexpr std::uint32_t kAlphaMask = 0xFF000000;

enum InkCode : std::uint32_t {
    kPlain = 0,
    kSemiTransparent = 1,
    kInvert = 2,
    kAdditive = 9,
    kGrayscale = 10,
    kSubtractive = 11,
    kShader = 13,
};

// A semi-transparency of 128 draws nothing at all.
inline constexpr std::uint32_t kInvisible = 128;

// Direct3D blend values (the same in both versions).
enum Blend : int {
    kBlendZero = 1,
    kBlendOne = 2,
    kBlendInvSrcColour = 4,
    kBlendSrcAlpha = 5,
    kBlendInvSrcAlpha = 6,
};

enum class InkShader { kNone, kInvert, kGrayscale, kRecord };

struct Ink {
    std::uint32_t code;
    std::uint32_t colour;  // ARGB; for a shader record, the record's colour replaces it
    int srcBlend;
    int destBlend;
    InkShader shader;
    bool drawsNothing;  // answered at once, before any other ink work

    bool operator==(const Ink&) const = default;
};

// Each of R, G and B times alpha + 1, shifted down by 8; the alpha becomes 0xFE.
constexpr std::uint32_t Premultiply(std::uint32_t colour)
{
    const std::uint32_t k = (colour >> 24) + 1;
    const auto channel = [k](std::uint32_t value, int shift) {
        return ((((value >> shift) & 0xFF) * k) >> 8) << shift;
    };
    return 0xFE000000 | channel(colour, 16) | channel(colour, 8) | channel(colour, 0);
}

constexpr Ink InkOf(std::uint32_t effect, std::uint32_t param)
{
    const std::uint32_t code = effect & kCodeMask;
    Ink ink{code, (effect & kColourParameter) != 0 ? param : kOpaqueWhite, kBlendSrcAlpha,
            kBlendInvSrcAlpha, InkShader::kNone, false};
    switch (code) {
    case kSemiTransparent:
        if (param == kInvisible) ink.drawsNothing = true;
        ink.colour = (~param << 25) | 0x00FFFFFF;
        break;
    case kInvert:
        ink.shader = InkShader::kInvert;
        break;
    case kAdditive:
        ink.destBlend = kBlendOne;
        if ((ink.colour & kAlphaMask) != kAlphaMask) ink.colour = Premultiply(ink.colour);
        break;
    case kGrayscale:
        ink.shader = InkShader::kGrayscale;
        break;
    case kSubtractive:
        ink.srcBlend = kBlendZero;
        ink.destBlend = kBlendInvSrcColour;
        ink.colour = (ink.colour & kAlphaMask) == kAlphaMask ? ink.colour & 0xFEFFFFFF
                                                             : Premultiply(ink.colour);
        break;
    case kShader:
        ink.shader = InkShader::kRecord;
        break;
    default:
        break;
    }
    return ink;
}

}  // namespace draw_effect

namespace draw_flags {

inline constexpr std::uint32_t kSmooth = 0x03;      // smooth filtering when scaled
inline constexpr std::uint32_t kCopy = 0x04;        // ONE / ZERO with blending on
inline constexpr std::uint32_t kDoNotKeep = 0x10;   // no reference until the scene ends
inline constexpr std::uint32_t kTile = 0x20;

}  // namespace draw_flags
