// Bit layouts of the colour formats the layer knows.
#pragma once

#include <d3d8.h>

#include <cstdint>

namespace d3dx8 {

// A channel's width and the position of its lowest bit within the little-endian texel value.
struct ChannelField {
    std::uint8_t bits;
    std::uint8_t shift;
};

enum class FormatKind : std::uint8_t { Colour, AlphaOnly };

// One row of the format table. The conversion functions rely on bytes being at most 4, as they go
// through a 32-bit value.
struct PixelFormat {
    D3DFORMAT format;
    std::uint8_t bytes;
    ChannelField alpha, red, green, blue;  // bits 0: the format has no such channel
    FormatKind kind;
    bool convertible;  // D3DXLoadSurfaceFromSurface converts to and from it

    // Each comparison adds 0 or 1: A8 gives 1, R5G6B5 gives 3 and A4R4G4B4 gives 4.
    unsigned channelCount() const
    {
        return (alpha.bits != 0) + (red.bits != 0) + (green.bits != 0) + (blue.bits != 0);
    }
};

// In R5G6B5, {5, 11} puts red in bits 11 to 15. Rows marked convertible must keep to 8 bits per
// channel, which placeChannel needs; the 10-bit channels of A2B10G10R10 do not.
inline constexpr PixelFormat kPixelFormats[] = {
    {D3DFMT_R8G8B8, 3, {0, 0}, {8, 16}, {8, 8}, {8, 0}, FormatKind::Colour, true},
    {D3DFMT_A8R8G8B8, 4, {8, 24}, {8, 16}, {8, 8}, {8, 0}, FormatKind::Colour, true},
    {D3DFMT_X8R8G8B8, 4, {0, 0}, {8, 16}, {8, 8}, {8, 0}, FormatKind::Colour, true},
    {D3DFMT_R5G6B5, 2, {0, 0}, {5, 11}, {6, 5}, {5, 0}, FormatKind::Colour, true},
    {D3DFMT_X1R5G5B5, 2, {0, 0}, {5, 10}, {5, 5}, {5, 0}, FormatKind::Colour, true},
    {D3DFMT_A1R5G5B5, 2, {1, 15}, {5, 10}, {5, 5}, {5, 0}, FormatKind::Colour, true},
    {D3DFMT_A4R4G4B4, 2, {4, 12}, {4, 8}, {4, 4}, {4, 0}, FormatKind::Colour, true},
    {D3DFMT_R3G3B2, 1, {0, 0}, {3, 5}, {3, 2}, {2, 0}, FormatKind::Colour, false},
    {D3DFMT_A8, 1, {8, 0}, {0, 0}, {0, 0}, {0, 0}, FormatKind::AlphaOnly, false},
    {D3DFMT_A8R3G3B2, 2, {8, 8}, {3, 5}, {3, 2}, {2, 0}, FormatKind::Colour, false},
    {D3DFMT_X4R4G4B4, 2, {0, 0}, {4, 8}, {4, 4}, {4, 0}, FormatKind::Colour, false},
    {D3DFMT_A2B10G10R10, 4, {2, 30}, {10, 0}, {10, 10}, {10, 20}, FormatKind::Colour, false},
};

// Returns null for a format that is not listed, so callers must test the result. The pointer leads
// into the constant table and stays valid throughout.
constexpr const PixelFormat* findPixelFormat(D3DFORMAT format)
{
    for (const PixelFormat& f : kPixelFormats)
        if (f.format == format) return &f;
    return nullptr;
}

}  // namespace d3dx8
