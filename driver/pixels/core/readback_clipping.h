// Clipping of a read-back rectangle to the picture in the texture and to the
// destination's clip rectangle.
#pragma once

#include <algorithm>
#include <cstdint>

namespace pixels {

// Texels (sx, sy) onwards land on host pixels (dx, dy) onwards.
struct ReadBackRectangle {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t sx = 0;
    std::int32_t sy = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend constexpr bool operator==(const ReadBackRectangle&, const ReadBackRectangle&) = default;
};

// A host clip rectangle as GetClipRect gives it; right and bottom are exclusive.
struct ClipRectangle {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// True when nothing is left to copy.
constexpr bool IsEmpty(const ReadBackRectangle& rectangle)
{
    return rectangle.width <= 0 || rectangle.height <= 0;
}

namespace clipping_detail {

struct Axis {
    std::int64_t destination;
    std::int64_t source;
    std::int64_t length;
};

constexpr Axis ClipAxis(Axis axis, std::int64_t pictureSize, std::int64_t clipStart, std::int64_t clipEnd)
{
    if (axis.source < 0) {
        axis.destination -= axis.source;
        axis.length += axis.source;
        axis.source = 0;
    }
    if (axis.source + axis.length > pictureSize) axis.length = pictureSize - axis.source;
    if (axis.destination < clipStart) {
        axis.source += clipStart - axis.destination;
        axis.length -= clipStart - axis.destination;
        axis.destination = clipStart;
    }
    if (axis.destination + axis.length > clipEnd) axis.length = clipEnd - axis.destination;
    return axis;
}

}  // namespace clipping_detail

// Clips to the picture, then to the clip rectangle cut to the destination's size; empty answers are all zero.
constexpr ReadBackRectangle ClipReadBackRectangle(const ReadBackRectangle& request, std::int32_t pictureWidth,
                                                  std::int32_t pictureHeight, const ClipRectangle& clip,
                                                  std::int32_t destinationWidth, std::int32_t destinationHeight)
{
    using clipping_detail::Axis;
    using clipping_detail::ClipAxis;
    const std::int64_t clipLeft = std::max<std::int64_t>(clip.x, 0);
    const std::int64_t clipTop = std::max<std::int64_t>(clip.y, 0);
    const std::int64_t clipRight = std::min<std::int64_t>(std::int64_t{clip.x} + clip.width, destinationWidth);
    const std::int64_t clipBottom = std::min<std::int64_t>(std::int64_t{clip.y} + clip.height, destinationHeight);
    const Axis across = ClipAxis({request.dx, request.sx, request.width}, pictureWidth, clipLeft, clipRight);
    const Axis down = ClipAxis({request.dy, request.sy, request.height}, pictureHeight, clipTop, clipBottom);
    if (across.length <= 0 || down.length <= 0) return {};
    return {
        static_cast<std::int32_t>(across.destination), static_cast<std::int32_t>(down.destination),
        static_cast<std::int32_t>(across.source),      static_cast<std::int32_t>(down.source),
        static_cast<std::int32_t>(across.length),      static_cast<std::int32_t>(down.length),
    };
}

}  // namespace pixels
