// Deterministic pixel and texel values that cover the conversion tables: every
// 16-bit value, and for wider layouts a spread of values plus the transparent colour.
#pragma once

#include <cstdint>
#include <vector>

namespace pixels::test {

inline constexpr std::int32_t kSampleSide = 256;  // kSampleSide squared values per sample set

// The transparent colours (COLORREF) every table cell is checked with.
inline constexpr std::uint32_t kTransparentColours[] = {0x00FF00FF, 0x00F800F8, 0xAB123456, 0x00000000};

// kSampleSide squared values of `bytes` bytes; 2-byte sets hold every word once. Wider
// sets hold the colour 0x00RRGGBB of colorRef now and then, with varying top bytes.
std::vector<std::uint32_t> SampleValues(int bytes, std::uint32_t colorRef);

// kSampleSide squared plane bytes, 0, 1 and 255 among them.
std::vector<std::uint8_t> SamplePlaneBytes();

}  // namespace pixels::test
