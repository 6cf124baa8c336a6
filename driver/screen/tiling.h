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

// Past this many tiles a draw leaves out those wholly outside the render target's
// viewport: a huge destination of a tiny source would otherwise make billions of draws.
inline constexpr long long kTilesWorthClipping = 4096;

// Tiles first to last (inclusive; none when first > last) of one direction.
struct TileSpan {
    int first = 0;
    int last = -1;
};

constexpr long long FloorDivide(long long value, long long divisor)
{
    const long long quotient = value / divisor;
    return quotient * divisor != value && (value < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

// Of `count` tiles laid from `start`, `step` apart, those that may touch [low, high): a
// tile of either sign of step covers no more than one step beyond its position, and one
// tile more is kept on each side.
constexpr TileSpan TilesTouching(long long start, int step, int count, long long low, long long high)
{
    if (step == 0 || count <= 0) return {};
    if (step < 0) return TilesTouching(-start, -step, count, -high, -low);
    const long long first = std::max<long long>(FloorDivide(low - start, step) - 2, 0);
    const long long last = std::min<long long>(FloorDivide(high - start, step) + 1, count - 1);
    if (first > last) return {};
    return {static_cast<int>(first), static_cast<int>(last)};
}
