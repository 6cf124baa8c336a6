// The row loops' instruction-set variants: the best one this processor runs is chosen
// once, on first use; tests and benchmarks may force any variant the processor runs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "driver/pixels/core/transparency.h"

namespace pixels {

enum class RowVariant : std::int32_t {
    Sse2,   // every x86 processor the plug-ins run on
    Ssse3,  // byte shuffles for the rows of 3-byte pixels
    Avx2,   // the same rows on 32-byte vectors, and the conversions' own loops too
};

inline constexpr RowVariant kRowVariants[] = {RowVariant::Sse2, RowVariant::Ssse3, RowVariant::Avx2};

const char* RowVariantName(RowVariant variant);

// True when this processor can run the variant.
bool RowVariantRuns(RowVariant variant);

// The variant in use: the best that runs, unless one was forced.
RowVariant ActiveRowVariant();

// Forces a variant for the conversions that follow; false (and nothing changed) when
// this processor cannot run it.
bool ForceRowVariant(RowVariant variant);

// Rows between 3-byte pixels and the 2-byte texels of one format, in one pass over
// whole steps of pixels: each answers how many pixels it converted, and the caller's
// own loop converts the rest of the row.
struct PackedTexelRows {
    // 24-bit pixels into texels, by transparency mode number: ColorKey compares with
    // key (0x00RRGGBB), AlphaPlane reads the plane.
    std::size_t (*upload[kTransparencyModeCount])(const std::uint8_t* pixels, const std::uint8_t* plane,
                                                  std::uint8_t* texels, std::size_t count, std::uint32_t key);
    // Transparent texels become `transparent` (0x00RRGGBB).
    std::size_t (*readBackTransparent)(const std::uint8_t* texels, std::uint8_t* pixels, std::size_t count,
                                       std::uint32_t transparent);
    // The texels' alpha goes to the plane.
    std::size_t (*readBackWithPlane)(const std::uint8_t* texels, std::uint8_t* pixels, std::uint8_t* plane,
                                     std::size_t count);
};

// The 2-byte texel formats, R5G6B5 to A4R4G4B4, in PackedTexelRows tables.
inline constexpr std::int32_t kFirstPackedTexelFormat = 23;
inline constexpr int kPackedTexelFormatCount = 4;

// Rows between 3-byte pixels and 4-byte words, for the rows that have a 3-byte side:
// the conversion itself then runs on words. A8R8G8B8 and the 2-byte texels have rows
// of their own to and from 24-bit pixels, which do the whole conversion in one pass;
// X8R8G8B8 texels read back into 24-bit pixels are narrowed where they are.
struct ThreeByteRows {
    void (*widen)(const std::uint8_t* pixels, std::uint32_t* words, std::size_t count);
    // The low three bytes of each 4-byte word; words need no alignment.
    void (*narrow)(const std::uint8_t* words, std::uint8_t* pixels, std::size_t count);
    // Texels of alpha 0 become `transparent` (0x00RRGGBB).
    void (*readBackTransparent)(const std::uint8_t* texels, std::uint8_t* pixels, std::size_t count,
                                std::uint32_t transparent);
    // The texels' alpha goes to the plane.
    void (*readBackWithPlane)(const std::uint8_t* texels, std::uint8_t* pixels, std::uint8_t* plane,
                              std::size_t count);
    // Between 24-bit pixels and each 2-byte texel format.
    PackedTexelRows packedTexels[kPackedTexelFormatCount];
};

// The active variant's rows, or null when it converts 3-byte pixels directly.
const ThreeByteRows* ActiveThreeByteRows();

}  // namespace pixels
