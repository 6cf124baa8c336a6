// Clipping of read-back rectangles to the picture and to the destination's clip.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "driver/pixels/core/readback_clipping.h"
#include "driver/pixels/core/readback_conversion.h"
#include "tests/pixels/test_images.h"

namespace pixels::test {
namespace {

// Adding two such values leaves the 32-bit range, so the cases that use them check that the
// clipping arithmetic does not wrap into a rectangle that seems valid.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A ReadBackRectangle lists destination x and y, source x and y, then width and height. A
// ClipRectangle lists x, y, width and height in destination coordinates.
struct ClipCase {
    const char* what;
    ReadBackRectangle request;
    std::int32_t pictureWidth;
    std::int32_t pictureHeight;
    ClipRectangle clip;
    std::int32_t destinationWidth;
    std::int32_t destinationHeight;
    ReadBackRectangle expected;
};

TEST(ReadBackClipping, Cases)
{
    // In the first case the source starts at -1, -2, so one column and two rows are cut: the
    // destination moves from 2, 2 to 3, 4, the source to 0, 0, and 4 x 4 shrinks to 3 x 2. When
    // nothing is left the result is all zeros, origins included, not merely a zero size.
    const ClipCase kCases[] = {
        {"negative source origin", {2, 2, -1, -2, 4, 4}, 8, 8, {0, 0, 16, 16}, 16, 16, {3, 4, 0, 0, 3, 2}},
        {"clip rectangle", {0, 0, 0, 0, 8, 8}, 8, 8, {3, 4, 2, 3}, 16, 16, {3, 4, 3, 4, 2, 3}},
        {"picture size", {0, 0, 0, 0, 8, 8}, 3, 2, {0, 0, 16, 16}, 16, 16, {0, 0, 0, 0, 3, 2}},
        {"wholly outside the clip", {0, 0, 0, 0, 4, 4}, 8, 8, {5, 5, 2, 2}, 16, 16, {}},
        {"source past the picture", {0, 0, 8, 0, 4, 4}, 8, 8, {0, 0, 16, 16}, 16, 16, {}},
        {"clip past the destination", {0, 0, 0, 0, 8, 8}, 8, 8, {-2, 3, 100, 100}, 5, 6, {0, 3, 0, 3, 5, 3}},
        {"zero size", {0, 0, 0, 0, 0, 4}, 8, 8, {0, 0, 16, 16}, 16, 16, {}},
        {"extreme values", {kMax, kMin, kMin, kMax, kMax, kMax}, 8, 8, {kMin, kMin, kMax, kMax}, 16, 16, {}},
        {"extreme origin", {kMin, kMin, kMin, kMin, kMax, kMax}, 8, 8, {0, 0, kMax, kMax}, 16, 16, {}},
    };
    for (const ClipCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const ReadBackRectangle clipped =
            ClipReadBackRectangle(c.request, c.pictureWidth, c.pictureHeight, c.clip, c.destinationWidth,
                                  c.destinationHeight);
        EXPECT_EQ(clipped, c.expected);
    }
    // The first case again on a smaller destination, evaluated at compile time, so the function
    // has to remain constexpr.
    static_assert(ClipReadBackRectangle({2, 2, -1, -2, 4, 4}, 8, 8, {0, 0, 8, 8}, 8, 8)
                  == ReadBackRectangle{3, 4, 0, 0, 3, 2});
}

TEST(ReadBackClipping, ClippedRectangleWritesOnlyItsPixels)
{
    // Each texel holds its own coordinates, 0x0403 at x 3, y 4, so a pixel taken from the wrong
    // place shows up. Format 22 reaches depth 32 unchanged, which lets the values be compared
    // directly.
    TextureLevel level(22, 8, 8);
    for (std::int32_t y = 0; y < 8; ++y)
        for (std::int32_t x = 0; x < 8; ++x) level.SetTexel(x, y, static_cast<std::uint32_t>(y << 8 | x));
    HostImage image(32, 8, 8, false);
    const ReadBackRectangle clipped = ClipReadBackRectangle({0, 0, 0, 0, 8, 8}, 8, 8, {3, 4, 2, 3}, 8, 8);
    ASSERT_EQ(ConvertTextureToHost(level.Source(), clipped, 0, image.Target()), ConversionResult::Converted);
    for (std::int32_t y = 0; y < 8; ++y) {
        for (std::int32_t x = 0; x < 8; ++x) {
            const bool inside = x >= 3 && x < 5 && y >= 4 && y < 7;
            // The multiplication repeats the fill byte in all four bytes of a pixel, the value of
            // a pixel that was not written.
            EXPECT_EQ(image.Pixel(x, y), inside ? static_cast<std::uint32_t>(y << 8 | x) : 0x01010101u * kFill);
        }
    }
}

}  // namespace
}  // namespace pixels::test
