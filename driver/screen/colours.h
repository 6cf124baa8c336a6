// The host's colours (COLORREF, 0x00BBGGRR) as Direct3D colours (0xAARRGGBB).
#pragma once

#include <windows.h>

#include <cstdint>

// Opaque: the high byte of the COLORREF is ignored.
constexpr std::uint32_t OpaqueColour(COLORREF colour)
{
    return 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

// The clear colour keeps the COLORREF's high byte as alpha.
constexpr std::uint32_t ClearColour(COLORREF colour)
{
    return (colour & 0xFF00FF00u) | (colour & 0xFFu) << 16 | (colour >> 16 & 0xFFu);
}
