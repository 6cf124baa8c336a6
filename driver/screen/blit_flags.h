// The flag word of Blit and DrawSurface, and the DrawFlags each of them draws with.
// Bit 0x02 means copy here and smoothing in DrawFlags, so no BlitFlags reach smoothing.
// Also the semi-transparency rule of the blits of screens and render-target surfaces.
#pragma once

#include <cstdint>

#include "driver/screen/draw_effect.h"

namespace blit_flags {

inline constexpr std::uint32_t kCopy = 0x02;

// Which BlitFlags bits pass into DrawFlags unchanged, per operation.
enum class Mapping : std::uint32_t {
    kBlit = draw_flags::kDoNotKeep | draw_flags::kTile,
    kDrawSurface = draw_flags::kTile,
};

constexpr std::uint32_t ToDrawFlags(std::uint32_t flags, Mapping mapping)
{
    const std::uint32_t kept = flags & static_cast<std::uint32_t>(mapping);
    return (flags & kCopy) != 0 ? kept | draw_flags::kCopy : kept;
}

// Semi-transparency without the colour bit: 0 draws with no ink, 128 draws nothing.
constexpr bool SemiTransparencyDrawsNothing(unsigned& effect, unsigned param)
{
    if (effect != draw_effect::kSemiTransparent) return false;
    if (param == 0) effect = draw_effect::kPlain;
    return param == draw_effect::kInvisible;
}

}  // namespace blit_flags
