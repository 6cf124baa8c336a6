// The format and colour words of the text operations: the DrawText flags of an aligned
// line, and the Direct3D colour of a host COLORREF under an ink.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

namespace text_format {

inline constexpr std::uint32_t kCalcRect = DT_CALCRECT;
// DT_NOPREFIX | DT_SINGLELINE | DT_WORDBREAK.
inline constexpr std::uint32_t kLineFormat = 0x830;

struct AlignBit {
    std::uint32_t mask;  // the align bits tested: any of them adds the flags
    std::uint32_t adds;
};

// Either bit 0x02 or 0x04 centres; 0x02 also asks for DT_RIGHT, which the font takes
// as centred too.
inline constexpr std::array<AlignBit, 3> kAlignBits{{
    {0x02, DT_RIGHT},
    {0x06, DT_CENTER},
    {0x08, DT_BOTTOM},
}};

constexpr std::uint32_t LineFormat(std::uint32_t align)
{
    std::uint32_t format = kLineFormat;
    for (const AlignBit& bit : kAlignBits)
        if ((align & bit.mask) != 0) format |= bit.adds;
    return format;
}

// COLORREF 0x00BBGGRR to opaque 0xFFRRGGBB; its high byte is ignored.
constexpr std::uint32_t LineColour(COLORREF colour)
{
    return 0xFF000000 | (colour & 0xFF) << 16 | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

// The ink's alpha; each channel scaled by the ink's unless the ink is white.
constexpr std::uint32_t InkedColour(COLORREF colour, std::uint32_t ink)
{
    const std::uint32_t rgb = LineColour(colour) & 0x00FFFFFF;
    if ((ink & 0x00FFFFFF) == 0x00FFFFFF) return (ink & 0xFF000000) | rgb;
    const auto channel = [rgb, ink](int shift) {
        return ((((rgb >> shift) & 0xFF) * (((ink >> shift) & 0xFF) + 1)) >> 8) << shift;
    };
    return (ink & 0xFF000000) | channel(16) | channel(8) | channel(0);
}

}  // namespace text_format
