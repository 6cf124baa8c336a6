// The read-back's worked examples, exact to the bit, the A4R4G4B4 read-back, and how
// it treats rectangles and memories it cannot or must not convert.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "driver/pixels/core/readback_conversion.h"
#include "tests/pixels/test_images.h"

namespace pixels::test {
namespace {

// The three channels differ, so swapping red and blue cannot go unnoticed.
constexpr std::uint32_t kTransparent = 0x00123456;  // COLORREF: R 0x56, G 0x34, B 0x12

// Without a plane, planeByte is 0 and says nothing about alpha.
struct HostResult {
    std::uint32_t pixel;
    std::uint8_t planeByte;
};

// Reads one texel back into a 1 x 1 host image and answers its pixel and plane byte.
HostResult ReadOne(TextureFormat format, std::int32_t depth, bool plane, std::uint32_t texel,
                   std::uint32_t colorRef = kTransparent)
{
    TextureLevel level(static_cast<std::int32_t>(format), 1, 1);
    level.SetTexel(0, 0, texel);
    HostImage image(depth, 1, 1, plane);
    // EXPECT_EQ and not ASSERT_EQ: the latter returns without a value on failure and does not
    // compile in a function that returns a result.
    EXPECT_EQ(ConvertTextureToHost(level.Source(), {0, 0, 0, 0, 1, 1}, colorRef, image.Target()),
              ConversionResult::Converted);
    return {image.Pixel(0, 0), plane ? image.Plane(0, 0) : std::uint8_t{0}};
}

// Tells whether a buffer still holds nothing but the fill byte; an empty buffer counts as
// untouched.
bool AllFill(const std::vector<std::uint8_t>& bytes)
{
    for (const std::uint8_t byte : bytes)
        if (byte != kFill) return false;
    return true;
}

TEST(ReadBackExamples, FourthByteAtDepthThirtyTwo)
{
    // The alpha byte 0x80 is cleared on the way to the host, while the X byte of X8R8G8B8 in the
    // next check is carried over as it stands.
    EXPECT_EQ(ReadOne(TextureFormat::A8R8G8B8, 32, false, 0x80112233).pixel, 0x00112233u);
    EXPECT_EQ(ReadOne(TextureFormat::X8R8G8B8, 32, false, 0x80112233).pixel, 0x80112233u);
    EXPECT_EQ(ReadOne(TextureFormat::R8G8B8, 32, false, 0x112233).pixel, 0x00112233u);
}

TEST(ReadBackExamples, AlphaZeroBecomesTheTransparentColourWithoutAPlane)
{
    // The shifts give 10, 13 and 2, hence 0x51A2.
    const std::uint32_t form565 = (0x56 >> 3) << 11 | (0x34 >> 2) << 5 | (0x12 >> 3);
    EXPECT_EQ(ReadOne(TextureFormat::A8R8G8B8, 16, false, 0x00FFFFFF).pixel, form565);
    // Only alpha 0 counts as transparent; alpha 1 already keeps the texel's white.
    EXPECT_EQ(ReadOne(TextureFormat::A8R8G8B8, 16, false, 0x01FFFFFF).pixel, 0xFFFFu);
    // With a plane the colour is not replaced: the pixel stays white and the plane byte carries
    // the alpha, 0 here and 0x7F unchanged below.
    const HostResult withPlane = ReadOne(TextureFormat::A8R8G8B8, 16, true, 0x00FFFFFF);
    EXPECT_EQ(withPlane.pixel, 0xFFFFu);
    EXPECT_EQ(withPlane.planeByte, 0);
    EXPECT_EQ(ReadOne(TextureFormat::A8R8G8B8, 16, true, 0x7FFFFFFF).planeByte, 0x7F);
}

TEST(ReadBackExamples, BitFifteenOfA1R5G5B5)
{
    const std::uint32_t form555 = (0x56 >> 3) << 10 | (0x34 >> 3) << 5 | (0x12 >> 3);
    // Bit 15 clear means transparent, so the pixel becomes the key's 555 form, 0x28C2. With the
    // bit set the colour stays, but the bit itself is removed: 0x8001 reads back as 0x0001.
    EXPECT_EQ(ReadOne(TextureFormat::A1R5G5B5, 15, false, 0x0001).pixel, form555);
    EXPECT_EQ(ReadOne(TextureFormat::A1R5G5B5, 15, false, 0x8001).pixel, 0x0001u);
    const HostResult clear = ReadOne(TextureFormat::A1R5G5B5, 15, true, 0x0001);
    EXPECT_EQ(clear.pixel, 0x0001u);
    EXPECT_EQ(clear.planeByte, 0);
    // One bit of alpha widens to the two ends of the plane's range, 0 or 255.
    EXPECT_EQ(ReadOne(TextureFormat::A1R5G5B5, 15, true, 0x8001).planeByte, 255);
}

TEST(ReadBackExamples, SixteenBitWordsBetweenLayouts)
{
    // Green loses its lowest bit, 63 to 31, so white remains white.
    EXPECT_EQ(ReadOne(TextureFormat::R5G6B5, 15, false, 0xFFFF).pixel, 0x7FFFu);
    EXPECT_EQ(ReadOne(TextureFormat::R5G6B5, 15, false, 0x07E0).pixel, 0x03E0u);
    // Going up, green is shifted and filled with 0: 31 becomes 62, not 63, so white comes back one
    // step short in green.
    EXPECT_EQ(ReadOne(TextureFormat::X1R5G5B5, 16, false, 0x7FFF).pixel, 31u << 11 | 62u << 5 | 31u);
    EXPECT_EQ(ReadOne(TextureFormat::X1R5G5B5, 16, false, 0x03E0).pixel, 0x07C0u);
    // Layouts that agree pass the whole word on, the unused bit 15 included, unlike A1R5G5B5
    // above.
    EXPECT_EQ(ReadOne(TextureFormat::X1R5G5B5, 15, false, 0x8001).pixel, 0x8001u);
}

TEST(ReadBackExamples, TransparentColourBytesAtDepthsTwentyFourAndThirtyTwo)
{
    TextureLevel level(21, 1, 1);
    level.SetTexel(0, 0, 0x00FFFFFF);
    for (const std::int32_t depth : {24, 32}) {
        HostImage image(depth, 1, 1, false);
        // The key's high byte 0xEE must not reach the image. Looking at single bytes also fixes
        // their order in memory: blue first, then green and red.
        ASSERT_EQ(ConvertTextureToHost(level.Source(), {0, 0, 0, 0, 1, 1}, 0xEE123456, image.Target()),
                  ConversionResult::Converted);
        EXPECT_EQ(image.PixelBytes()[0], 0x12);
        EXPECT_EQ(image.PixelBytes()[1], 0x34);
        EXPECT_EQ(image.PixelBytes()[2], 0x56);
        if (depth == 32) {
            // At depth 32 the fourth byte of the transparent colour is 0, not 0xEE.
            EXPECT_EQ(image.PixelBytes()[3], 0x00);
        }
    }
}

TEST(ReadBackExamples, OpaqueFormatMakesExactlyTheRectanglesPlaneBytesOpaque)
{
    TextureLevel level(22, 8, 8);
    HostImage image(32, 7, 6, true);
    // The checks below step by 12 bytes a row. Seven pixels leave five bytes of padding, which
    // must keep the fill as well.
    ASSERT_EQ(image.planePitch, 12);
    // The target starts at column 3, row 2 and is 4 x 3, so the plane bytes of columns 3 to 6 in
    // rows 2 to 4 become 255. Format 22 has no alpha, and its texels therefore count as opaque.
    ASSERT_EQ(ConvertTextureToHost(level.Source(), {3, 2, 0, 0, 4, 3}, 0, image.Target()), ConversionResult::Converted);
    for (std::int32_t y = 0; y < 6; ++y) {
        for (std::int32_t i = 0; i < 12; ++i) {
            const bool inside = y >= 2 && y <= 4 && i >= 3 && i <= 6;
            EXPECT_EQ(image.PlaneBytes()[static_cast<std::size_t>(y) * 12 + i], inside ? 255 : kFill) << i << ", " << y;
        }
    }
}

TEST(ReadBackA4R4G4B4, ChannelsWidenAndAlphaCarriesTransparency)
{
    // Each nibble moves to the top of its byte: 1, 2 and 3 become 0x10, 0x20 and 0x30.
    EXPECT_EQ(ReadOne(TextureFormat::A4R4G4B4, 32, false, 0xF123).pixel, 0x00102030u);
    EXPECT_EQ(ReadOne(TextureFormat::A4R4G4B4, 24, false, 0x8FFF).pixel, 0xF0F0F0u);
    // At depth 16 red and blue shift by one and green by two, so 1, 2 and 3 become 2, 8 and 6. At
    // depth 15 all three shift by one, and 15 ends as 30.
    EXPECT_EQ(ReadOne(TextureFormat::A4R4G4B4, 16, false, 0xF123).pixel, 2u << 11 | 8u << 5 | 6u);
    EXPECT_EQ(ReadOne(TextureFormat::A4R4G4B4, 15, false, 0xFFFF).pixel, 30u << 10 | 30u << 5 | 30u);
    // Alpha nibble 0 without a plane: the key replaces the colour.
    EXPECT_EQ(ReadOne(TextureFormat::A4R4G4B4, 32, false, 0x0123).pixel, 0x00563412u);

    // The alpha nibble widens as the colour channels do: shifted left, low bits 0.
    const HostResult opaque = ReadOne(TextureFormat::A4R4G4B4, 32, true, 0xF123);
    EXPECT_EQ(opaque.pixel, 0x00102030u);
    // Full alpha arrives as 0xF0 and not as 255, unlike the single bit of A1R5G5B5.
    EXPECT_EQ(opaque.planeByte, 0xF0);
    const HostResult clear = ReadOne(TextureFormat::A4R4G4B4, 32, true, 0x0123);
    EXPECT_EQ(clear.pixel, 0x00102030u);
    EXPECT_EQ(clear.planeByte, 0);
    EXPECT_EQ(ReadOne(TextureFormat::A4R4G4B4, 32, true, 0x7123).planeByte, 0x70);
    EXPECT_EQ(ReadOne(TextureFormat::A4R4G4B4, 15, true, 0x1FFF).planeByte, 0x10);
}

// An unlisted depth is answered with DepthSkipped, a result of its own, and leaves both pixels and
// plane alone.
TEST(ReadBackRefusals, DepthOutsideTheTableWritesNothing)
{
    for (const std::int32_t format : {20, 21, 26}) {
        TextureLevel level(format, 2, 2);
        HostImage image(8, 2, 2, true);
        EXPECT_EQ(ConvertTextureToHost(level.Source(), {0, 0, 0, 0, 2, 2}, 0, image.Target()),
                  ConversionResult::DepthSkipped);
        EXPECT_TRUE(AllFill(image.PixelBytes()));
        EXPECT_TRUE(AllFill(image.PlaneBytes()));
    }
}

TEST(ReadBackRefusals, FormatOutsideTheTableWritesNothing)
{
    // The level takes a plain number, so formats on both sides of the range 20 to 26 can be passed
    // in.
    for (const std::int32_t format : {0, 19, 27, 32, 50}) {
        TextureLevel level(format, 2, 2);
        HostImage image(32, 2, 2, true);
        EXPECT_EQ(ConvertTextureToHost(level.Source(), {0, 0, 0, 0, 2, 2}, 0, image.Target()),
                  ConversionResult::FormatUnknown);
        EXPECT_TRUE(AllFill(image.PixelBytes()));
        EXPECT_TRUE(AllFill(image.PlaneBytes()));
    }
}

TEST(ReadBackRefusals, RectangleOutsideTheLevelOrTheImageIsRefused)
{
    // The level is 4 x 4 and the image 6 x 6. Source x 3 with width 2 ends at 5, and destination x
    // 5 ends at 7, each one past the edge. In the last row a 32-bit sum of source x and width
    // would wrap to a negative number and seem to fit.
    const ReadBackRectangle kOutside[] = {
        {0, 0, -1, 0, 2, 2}, {0, 0, 0, -1, 2, 2}, {0, 0, 3, 0, 2, 2}, {0, 0, 0, 3, 2, 2},
        {-1, 0, 0, 0, 2, 2}, {0, -1, 0, 0, 2, 2}, {5, 0, 0, 0, 2, 2}, {0, 5, 0, 0, 2, 2},
        {0, 0, 0x7FFFFFFF, 0, 2, 2},
    };
    TextureLevel level(21, 4, 4);
    for (const ReadBackRectangle& rectangle : kOutside) {
        HostImage image(32, 6, 6, true);
        // The check and the conversion must agree on every rectangle; each one gets a fresh image,
        // so a stray write can be tied to its rectangle.
        EXPECT_FALSE(ReadBackRectangleFits(level.Source(), rectangle, image.Target()));
        EXPECT_EQ(ConvertTextureToHost(level.Source(), rectangle, 0, image.Target()), ConversionResult::Refused);
        EXPECT_TRUE(AllFill(image.PixelBytes()));
        EXPECT_TRUE(AllFill(image.PlaneBytes()));
    }
}

TEST(ReadBackRefusals, MissingMemoryIsRefused)
{
    TextureLevel level(21, 2, 2);
    HostImage image(32, 2, 2, false);
    // Only the copied descriptor loses its pointer; the image stays whole for the second call.
    HostImageTarget noPixels = image.Target();
    noPixels.pixels = nullptr;
    EXPECT_EQ(ConvertTextureToHost(level.Source(), {0, 0, 0, 0, 2, 2}, 0, noPixels), ConversionResult::Refused);
    TextureLevelSource noBits = level.Source();
    noBits.bits = nullptr;
    EXPECT_EQ(ConvertTextureToHost(noBits, {0, 0, 0, 0, 2, 2}, 0, image.Target()), ConversionResult::Refused);
    EXPECT_TRUE(AllFill(image.PixelBytes()));
}

}  // namespace
}  // namespace pixels::test
