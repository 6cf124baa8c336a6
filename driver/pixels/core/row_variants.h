// The row loops' instruction-set variants: the best one this processor runs is chosen
// once, on first use; tests and benchmarks may force any variant the processor runs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pixels {

enum class RowVariant : std::int32_t {
    Sse2,   // every x86 processor the plug-ins run on
    Ssse3,  // byte shuffles for the rows of 3-byte pixels
};

inline constexpr RowVariant kRowVariants[] = {RowVariant::Sse2, RowVariant::Ssse3};

const char* RowVariantName(RowVariant variant);

// True when this processor can run the variant.
bool RowVariantRuns(RowVariant variant);

// The variant in use: the best that runs, unless one was forced.
RowVariant ActiveRowVariant();

// Forces a variant for the conversions that follow; false (and nothing changed) when
// this processor cannot run it.
bool ForceRowVariant(RowVariant variant);

// Rows between 3-byte pixels and 4-byte words, for the rows that have a 3-byte side:
// the conversion itself then runs on words. A8R8G8B8 texels read back into 24-bit
// pixels have rows of their own, which do the whole conversion in one pass.
struct ThreeByteRows {
    void (*widen)(const std::uint8_t* pixels, std::uint32_t* words, std::size_t count);
    void (*narrow)(const std::uint32_t* words, std::uint8_t* pixels, std::size_t count);
    // Texels of alpha 0 become `transparent` (0x00RRGGBB).
    void (*readBackTransparent)(const std::uint8_t* texels, std::uint8_t* pixels, std::size_t count,
                                std::uint32_t transparent);
    // The texels' alpha goes to the plane.
    void (*readBackWithPlane)(const std::uint8_t* texels, std::uint8_t* pixels, std::uint8_t* plane,
                              std::size_t count);
};

// The active variant's rows, or null when it converts 3-byte pixels directly.
const ThreeByteRows* ActiveThreeByteRows();

}  // namespace pixels
