// How many tiles of the source size cover a destination: laid from its top-left, the
// last column and row not cut at the destination's edge.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

struct TileCounts {
    int across = 1;
    int down = 1;

    bool operator==(const TileCounts&) const = default;
};

// Rounded up, in division that truncates toward zero: a destination of 0 or less
// gives no tile, and so does a source of no width or height.
constexpr int TilesAlong(int destination, int source)
{
    if (source == 0) return 0;
    const std::int64_t count =
        (static_cast<std::int64_t>(destination) + source - 1) / static_cast<std::int64_t>(source);
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

constexpr TileCounts TilesFor(int dw, int dh, int sw, int sh)
{
    return {TilesAlong(dw, sw), TilesAlong(dh, sh)};
}
