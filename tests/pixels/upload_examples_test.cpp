// The upload's worked examples, exact to the bit, and how it treats rectangles and
// memories it cannot or must not convert.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "driver/pixels/core/upload_conversion.h"
#include "tests/pixels/test_images.h"

namespace pixels::test {
namespace {

constexpr std::uint32_t kMagentaFF = 0x00FF00FF;  // COLORREF: R and B 0xFF, G 0
constexpr std::uint32_t kMagentaF8 = 0x00F800F8;  // R and B 0xF8, G 0

using Mode = TextureTransparencyMode;

// Uploads one pixel (with an optional plane byte) and answers its texel.
std::uint32_t UploadOne(std::int32_t depth, TextureFormat format, Mode mode, std::uint32_t pixel,
                        std::uint32_t colorRef = 0, std::uint8_t planeByte = 0xFF)
{
    // The plane exists only in AlphaPlane mode, so the other modes also show that they convert
    // without one.
    HostImage image(depth, 1, 1, mode == Mode::AlphaPlane);
    image.SetPixel(0, 0, pixel);
    if (mode == Mode::AlphaPlane) image.SetPlane(0, 0, planeByte);
    TextureLevel level(static_cast<std::int32_t>(format), 1, 1);
    // EXPECT is used because ASSERT needs a function that returns void. After a failure the texel
    // returned is whatever the level then holds, kFill bytes if nothing was written.
    EXPECT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 1, 1}, colorRef, mode, level.Target()),
              ConversionResult::Converted);
    return level.Texel(0, 0);
}

// Checks row padding too when given a whole buffer, so a write past the end of a row is noticed as
// well.
bool AllFill(const std::vector<std::uint8_t>& bytes)
{
    for (const std::uint8_t byte : bytes)
        if (byte != kFill) return false;
    return true;
}

// 0x7C1F has red and blue 31 and green 0; 0xFC1F adds bit 15, which must not affect the match. In
// the two short formats both keys match and alpha is 0. In A8R8G8B8 the channels widen to 31 << 3
// = 0xF8, so the 0xF8 key matches and the 0xFF key does not.
TEST(UploadExamples, FifteenBitMagentaAgainstFullByteKey)
{
    for (const std::uint32_t pixel : {0x7C1Fu, 0xFC1Fu}) {
        SCOPED_TRACE(::testing::Message() << "pixel 0x" << std::hex << pixel);
        EXPECT_EQ(UploadOne(15, TextureFormat::A1R5G5B5, Mode::ColorKey, pixel, kMagentaFF), 0x7C1Fu);
        EXPECT_EQ(UploadOne(15, TextureFormat::A4R4G4B4, Mode::ColorKey, pixel, kMagentaFF), 0x0F0Fu);
        EXPECT_EQ(UploadOne(15, TextureFormat::A8R8G8B8, Mode::ColorKey, pixel, kMagentaFF), 0xFFF800F8u);

        EXPECT_EQ(UploadOne(15, TextureFormat::A1R5G5B5, Mode::ColorKey, pixel, kMagentaF8), 0x7C1Fu);
        EXPECT_EQ(UploadOne(15, TextureFormat::A4R4G4B4, Mode::ColorKey, pixel, kMagentaF8), 0x0F0Fu);
        EXPECT_EQ(UploadOne(15, TextureFormat::A8R8G8B8, Mode::ColorKey, pixel, kMagentaF8), 0x00F800F8u);
    }
}

// COLORREF keeps red in the low byte, so key 0x00123456 means the pixel colour 0x563412.
TEST(UploadExamples, KeyedThirtyTwoBitPixelLosesItsColourTwentyFourBitKeepsIt)
{
    // The X byte takes no part in the comparison, and a match clears the whole texel, not just its
    // alpha.
    for (const std::uint32_t x : {0x00u, 0x7Fu, 0xFFu})
        EXPECT_EQ(UploadOne(32, TextureFormat::A8R8G8B8, Mode::ColorKey, x << 24 | 0x563412, 0x00123456), 0u);
    EXPECT_EQ(UploadOne(24, TextureFormat::A8R8G8B8, Mode::ColorKey, 0x563412, 0x00123456), 0x00563412u);
    // Blue is off by one, so the pixel does not match: it keeps its colour, and opaque alpha 0xFF
    // replaces the X byte 0x7F.
    EXPECT_EQ(UploadOne(32, TextureFormat::A8R8G8B8, Mode::ColorKey, 0x7F563413, 0x00123456), 0xFF563413u);
}

TEST(UploadExamples, XByteOfThirtyTwoBitPixel)
{
    // The X byte is copied when the texel has an X byte too, and replaced by 0xFF when the texel
    // has alpha.
    EXPECT_EQ(UploadOne(32, TextureFormat::X8R8G8B8, Mode::Opaque, 0x7F112233), 0x7F112233u);
    EXPECT_EQ(UploadOne(32, TextureFormat::A8R8G8B8, Mode::Opaque, 0x7F112233), 0xFF112233u);
    // Host pixels of 15, 16 and 24 bits have no X byte to copy, so the texel's must be 0 and not
    // 0xFF.
    EXPECT_EQ(UploadOne(15, TextureFormat::X8R8G8B8, Mode::Opaque, 0xFFFF) >> 24, 0u);
    EXPECT_EQ(UploadOne(16, TextureFormat::X8R8G8B8, Mode::Opaque, 0xFFFF) >> 24, 0u);
    EXPECT_EQ(UploadOne(24, TextureFormat::X8R8G8B8, Mode::Opaque, 0xFFFFFF) >> 24, 0u);
}

TEST(UploadExamples, BitFifteenIsKeptAsXAndReplacedByAlpha)
{
    EXPECT_EQ(UploadOne(15, TextureFormat::X1R5G5B5, Mode::Opaque, 0x8123), 0x8123u);
    EXPECT_EQ(UploadOne(15, TextureFormat::X1R5G5B5, Mode::ColorKey, 0x8123, 0x00FFFFFF), 0x8123u);
    // Opaque alpha sets bit 15 although the host pixel has it clear. The next line is the reverse:
    // plane byte 0 clears a bit that the host pixel has set.
    EXPECT_EQ(UploadOne(15, TextureFormat::A1R5G5B5, Mode::Opaque, 0x0123), 0x8123u);
    EXPECT_EQ(UploadOne(15, TextureFormat::A1R5G5B5, Mode::AlphaPlane, 0x8123, 0, 0), 0x0123u);
}

// Channels are shifted up and not scaled to the full range: 31 becomes 31 << 3 = 0xF8, and a 6-bit
// green of 63 becomes 63 << 2 = 0xFC. White therefore does not become 0xFFFFFF.
TEST(UploadExamples, WideningLeavesLowBitsZero)
{
    EXPECT_EQ(UploadOne(15, TextureFormat::A8R8G8B8, Mode::Opaque, 0x7FFF), 0xFFF8F8F8u);
    EXPECT_EQ(UploadOne(15, TextureFormat::R8G8B8, Mode::Opaque, 0x7FFF), 0xF8F8F8u);
    EXPECT_EQ(UploadOne(16, TextureFormat::X8R8G8B8, Mode::Opaque, 0xFFFF), 0x00F8FCF8u);
    EXPECT_EQ(UploadOne(15, TextureFormat::R5G6B5, Mode::Opaque, 0x7FFF), 0xFFDFu);  // green 31 -> 62
}

// In the 1- and 4-bit alphas a plane byte of 1 already gives full alpha; shifting it down would
// have given 0. The 8-bit alpha carries the byte as it is.
TEST(UploadExamples, AlphaByteOneIsOpaqueInShortAlphas)
{
    EXPECT_EQ(UploadOne(32, TextureFormat::A1R5G5B5, Mode::AlphaPlane, 0, 0, 1), 0x8000u);
    EXPECT_EQ(UploadOne(32, TextureFormat::A4R4G4B4, Mode::AlphaPlane, 0, 0, 1), 0xF000u);
    EXPECT_EQ(UploadOne(32, TextureFormat::A8R8G8B8, Mode::AlphaPlane, 0, 0, 1), 0x01000000u);
}

TEST(UploadExamples, SixteenBitKeyIsNarrowedBeforeComparing)
{
    // Both keys narrow to the 5-6-5 word 0xF83F.
    EXPECT_EQ(UploadOne(16, TextureFormat::A4R4G4B4, Mode::ColorKey, 0xF83F, 0x00FF07FF) >> 12, 0u);
    // Green 0x04 narrows to 4 >> 2 = 1, as 0x07 does in the key above, and 0xF8 narrows to 31. The
    // shift by 12 leaves just the alpha digit.
    EXPECT_EQ(UploadOne(16, TextureFormat::A4R4G4B4, Mode::ColorKey, 0xF83F, 0x00F804F8) >> 12, 0u);
    // Green is 2 here against 1 in the narrowed key, so the pixel stays opaque.
    EXPECT_EQ(UploadOne(16, TextureFormat::A4R4G4B4, Mode::ColorKey, 0xF85F, 0x00F804F8) >> 12, 0xFu);
}

// The plane is present and holds zeros. If the conversion used it, alpha would come out as 0 and
// not as the expected 0xFF.
TEST(UploadExamples, OpaqueModeNeverReadsThePlane)
{
    ASSERT_EQ(ChooseTransparencyMode(true, true), Mode::Opaque);
    HostImage image(32, 2, 1, true);
    image.SetPixel(0, 0, 0x00102030);
    image.SetPixel(1, 0, 0x00405060);
    image.SetPlane(0, 0, 0);
    image.SetPlane(1, 0, 0);
    TextureLevel level(21, 2, 1);
    ASSERT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 2, 1}, 0, Mode::Opaque, level.Target()),
              ConversionResult::Converted);
    EXPECT_EQ(level.Texel(0, 0), 0xFF102030u);
    EXPECT_EQ(level.Texel(1, 0), 0xFF405060u);
}

// Each pixel stores its own position, y in red and x in blue, so a texel shows which pixel it came
// from. The plane is 0 for x below 5 and 200 from there on. Texel (2, 0) comes from pixel (5, 2)
// and must be 0x8000 | 2 << 10 | 5 = 0x8805.
TEST(UploadRectangle, OffsetRectangleLandsAtTheLevelsCorner)
{
    HostImage image(16, 10, 8, true);
    for (std::int32_t y = 0; y < 8; ++y) {
        for (std::int32_t x = 0; x < 10; ++x) {
            image.SetPixel(x, y, static_cast<std::uint32_t>(y << 11 | x));
            image.SetPlane(x, y, static_cast<std::uint8_t>(x < 5 ? 0 : 200));
        }
    }
    // One column and one row larger than the rectangle, which leaves texels that must keep their
    // fill.
    TextureLevel level(25, 6, 5);
    ASSERT_EQ(ConvertHostToTexture(image.Source(), {3, 2, 5, 4}, 0, Mode::AlphaPlane, level.Target()),
              ConversionResult::Converted);
    for (std::int32_t j = 0; j < 4; ++j) {
        for (std::int32_t i = 0; i < 5; ++i) {
            const std::uint32_t alpha = 3 + i < 5 ? 0u : 0x8000u;
            EXPECT_EQ(level.Texel(i, j), alpha | static_cast<std::uint32_t>((2 + j) << 10 | (3 + i)));
        }
        EXPECT_EQ(level.Texel(5, j), static_cast<std::uint32_t>(kFill << 8 | kFill)) << "outside the rectangle";
    }
    EXPECT_EQ(level.Texel(0, 4), static_cast<std::uint32_t>(kFill << 8 | kFill)) << "below the rectangle";
}

TEST(UploadRectangle, RectangleOutsideTheSurfaceIsRefused)
{
    // Covers negative origins, overhang on either axis and sizes above the surface's. In the last
    // two, origin plus size exceeds the 32-bit range, so a plain 32-bit sum could not be relied on
    // to refuse them.
    const UploadRectangle kOutside[] = {
        {-1, 0, 2, 2}, {0, -1, 2, 2}, {3, 0, 2, 2}, {0, 3, 2, 2}, {0, 0, 5, 1}, {0, 0, 1, 5},
        {std::numeric_limits<std::int32_t>::max(), 0, 2, 1},
        {0, 1, 1, std::numeric_limits<std::int32_t>::max()},
    };
    HostImage image(32, 4, 4, false);
    for (const UploadRectangle& rectangle : kOutside) {
        SCOPED_TRACE(::testing::Message() << rectangle.x << ", " << rectangle.y << ", " << rectangle.width << " x "
                                          << rectangle.height);
        EXPECT_FALSE(UploadRectangleFits(image.Source(), rectangle));
        // Larger than the 4 x 4 surface, so it is not the level's size that causes the refusal.
        TextureLevel level(21, 8, 8);
        EXPECT_EQ(ConvertHostToTexture(image.Source(), rectangle, 0, Mode::ColorKey, level.Target()),
                  ConversionResult::Refused);
        EXPECT_TRUE(AllFill(level.Bytes()));
    }
    EXPECT_TRUE(UploadRectangleFits(image.Source(), {0, 0, 4, 4}));
    // Touches the right and bottom edges exactly, 2 + 2 = 4 and 3 + 1 = 4, and must still fit.
    EXPECT_TRUE(UploadRectangleFits(image.Source(), {2, 3, 2, 1}));
}

TEST(UploadRectangle, EmptyRectangleReadsAndWritesNothing)
{
    // A zero or negative size counts as empty. The last two also lie outside the surface, so
    // emptiness has to be decided before the bounds check, which would refuse them.
    const UploadRectangle kEmpty[] = {{0, 0, 0, 4}, {0, 0, 4, 0}, {-9, -9, -1, 3}, {100, 100, 3, -2}};
    HostImage image(24, 4, 4, false);
    for (const UploadRectangle& rectangle : kEmpty) {
        TextureLevel level(21, 4, 4);
        EXPECT_EQ(ConvertHostToTexture(image.Source(), rectangle, 0, Mode::Opaque, level.Target()),
                  ConversionResult::Converted);
        EXPECT_TRUE(AllFill(level.Bytes()));
    }
}

TEST(UploadRectangle, SmallerLevelTakesOnlyWhatFits)
{
    HostImage image(24, 6, 6, false);
    // The factor runs from 1 to 36, so the largest channel is 3 * 36 = 108. No channel carries
    // into the next and no two pixels are equal.
    for (std::int32_t y = 0; y < 6; ++y)
        for (std::int32_t x = 0; x < 6; ++x) image.SetPixel(x, y, static_cast<std::uint32_t>(0x010203 * (y * 6 + x + 1)));
    TextureLevel storage(22, 6, 6);
    // The target is a copy of the view: shrinking its width and height leaves the pitch and the 6
    // x 6 storage as they were. Writes beyond the claimed 4 x 3 therefore land in memory the test
    // can inspect.
    TextureLevelTarget level = storage.Target();
    level.width = 4;
    level.height = 3;
    ASSERT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 6, 6}, 0, Mode::Opaque, level), ConversionResult::Converted);
    for (std::int32_t y = 0; y < 6; ++y) {
        for (std::int32_t x = 0; x < 6; ++x) {
            const bool inside = x < 4 && y < 3;
            const std::uint32_t fill = 0x01010101u * kFill;
            EXPECT_EQ(storage.Texel(x, y), inside ? image.Pixel(x, y) : fill) << x << ", " << y;
        }
    }
}

TEST(UploadRefusals, DepthOutsideTheTableWritesNothing)
{
    for (const std::int32_t depth : {0, 1, 8, 12, 17, 23, 31, 33}) {
        HostImage image(depth, 2, 2, false);
        TextureLevel level(21, 2, 2);
        EXPECT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 2, 2}, 0, Mode::Opaque, level.Target()),
                  ConversionResult::DepthSkipped);
        // A target with no memory or size still gives DepthSkipped, so the depth has to be checked
        // before the level.
        EXPECT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 2, 2}, 0, Mode::Opaque, TextureLevelTarget{}),
                  ConversionResult::DepthSkipped);
        EXPECT_TRUE(AllFill(level.Bytes()));
    }
}

TEST(UploadRefusals, FormatOutsideTheTableWritesNothing)
{
    for (const std::int32_t format : {0, 19, 27, 50, -21}) {
        HostImage image(15, 2, 2, false);
        TextureLevel level(format, 2, 2);
        EXPECT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 2, 2}, 0, Mode::Opaque, level.Target()),
                  ConversionResult::FormatUnknown);
        // An empty rectangle does not hide an unknown format: the format is checked before the
        // early Converted answer for empty rectangles.
        EXPECT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 0, 0}, 0, Mode::Opaque, level.Target()),
                  ConversionResult::FormatUnknown);
        EXPECT_TRUE(AllFill(level.Bytes()));
    }
}

// Each call has one thing wrong, and they share one level, so the final AllFill covers the calls
// that were given its memory.
TEST(UploadRefusals, MissingMemoryPlaneOrModeIsRefused)
{
    HostImage image(32, 2, 2, false);
    HostImageSource noMemory = image.Source();
    noMemory.pixels = nullptr;
    TextureLevel level(21, 2, 2);
    EXPECT_EQ(ConvertHostToTexture(noMemory, {0, 0, 2, 2}, 0, Mode::Opaque, level.Target()), ConversionResult::Refused);
    // The image was built without a plane, so its source carries a null plane pointer, which
    // AlphaPlane mode cannot do without.
    EXPECT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 2, 2}, 0, Mode::AlphaPlane, level.Target()),
              ConversionResult::Refused);
    // 3 is one past the mode numbers 0 to 2 that the round-trip tests use.
    EXPECT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 2, 2}, 0, static_cast<Mode>(3), level.Target()),
              ConversionResult::Refused);
    TextureLevelTarget noBits = level.Target();
    noBits.bits = nullptr;
    EXPECT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 2, 2}, 0, Mode::Opaque, noBits), ConversionResult::Refused);
    EXPECT_TRUE(AllFill(level.Bytes()));
}

}  // namespace
}  // namespace pixels::test
