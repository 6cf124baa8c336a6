// Texel conversion between the formats R8G8B8 to A4R4G4B4 through A8R8G8B8:
// narrowing keeps a channel's top bits, widening repeats its bits into the new low
// ones, a missing alpha reads as opaque and X bits are written as 0.
#pragma once

#include <cstdint>
#include <span>

#include "pixel_format.h"

namespace d3dx8 {

std::uint32_t readArgb(const PixelFormat& format, const std::uint8_t* texel);
void writeArgb(const PixelFormat& format, std::uint32_t argb, std::uint8_t* texel);

// Converts `count` texels. Without a colour key, equal formats are copied bit for
// bit, X bits included. A source texel whose A8R8G8B8 form equals a nonzero key
// becomes transparent black.
void convertTexels(const PixelFormat& from, std::span<const std::uint8_t> source,
                   const PixelFormat& to, std::span<std::uint8_t> destination,
                   unsigned count, std::uint32_t colourKey);

}  // namespace d3dx8
