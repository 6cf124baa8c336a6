// Every cell of the read-back's tables (texture format x host depth x plane), each
// texel held against the channel-by-channel reference, and nothing written outside.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "driver/pixels/core/readback_conversion.h"
#include "tests/pixels/reference_conversions.h"
#include "tests/pixels/sample_values.h"
#include "tests/pixels/test_images.h"

namespace pixels::test {
namespace {

using ReadBackCellParam = std::tuple<std::int32_t, std::int32_t, bool>;

// The parameter holds the texture format's number, the host depth and whether there is a plane.
class ReadBackTableTest : public ::testing::TestWithParam<ReadBackCellParam> {};

// The two offsets differ from each other and from the source origin 0, 0, so mixing up x and y or
// source and destination shifts the result visibly.
constexpr std::int32_t kLeft = 3;
constexpr std::int32_t kTop = 1;

// Each transparent colour goes through two passes: the pixels inside the rectangle are compared
// with the reference, then the bytes around it are checked for the fill.
TEST_P(ReadBackTableTest, EveryTexelAsTheTablesSay)
{
    const auto [formatNumber, depth, plane] = GetParam();
    const auto format = static_cast<TextureFormat>(formatNumber);

    for (const std::uint32_t colorRef : kTransparentColours) {
        SCOPED_TRACE(::testing::Message() << "transparent colour 0x" << std::hex << colorRef);
        // The samples depend on the colour as well, so they are made anew for each one. The list
        // must hold at least kSampleSide squared values, as the loop below reads that many.
        const std::vector<std::uint32_t> values = SampleValues(BytesPerTexel(format), colorRef);
        TextureLevel level(formatNumber, kSampleSide, kSampleSide);
        for (std::int32_t y = 0; y < kSampleSide; ++y)
            for (std::int32_t x = 0; x < kSampleSide; ++x) level.SetTexel(x, y, values[y * kSampleSide + x]);
        // Three columns stay free on the left and one on the right, one row above and two below,
        // so a write past any side lands in bytes that are checked.
        HostImage image(depth, kSampleSide + kLeft + 1, kSampleSide + kTop + 2, plane);

        const ReadBackRectangle rectangle{kLeft, kTop, 0, 0, kSampleSide, kSampleSide};
        ASSERT_EQ(ConvertTextureToHost(level.Source(), rectangle, colorRef, image.Target()), ConversionResult::Converted);

        // Both loops stop after five mismatches, which keeps a broken cell from flooding the log.
        int mismatches = 0;
        for (std::int32_t y = 0; y < kSampleSide && mismatches < 5; ++y) {
            for (std::int32_t x = 0; x < kSampleSide && mismatches < 5; ++x) {
                // Read from the level and not from the sample list, so the reference works on what
                // was really stored.
                const std::uint32_t texel = level.Texel(x, y);
                const ReferenceHostPixel expected = ReferenceReadBack(format, depth, plane, texel, colorRef);
                const std::uint32_t pixel = image.Pixel(kLeft + x, kTop + y);
                // The order matters: the plane is not read unless there is one.
                const bool planeWrong = plane && image.Plane(kLeft + x, kTop + y) != expected.planeByte;
                if (pixel != expected.pixel || planeWrong) {
                    ++mismatches;
                    ADD_FAILURE() << "texel 0x" << std::hex << texel << " gave 0x" << pixel << " (plane 0x"
                                  << (plane ? int{image.Plane(kLeft + x, kTop + y)} : 0) << "), expected 0x"
                                  << expected.pixel << " (plane 0x" << int{expected.planeByte} << ")";
                }
            }
        }

        // The scan covers whole rows in bytes, padding included. At depth 24 a pixel takes three
        // bytes, so the first nine bytes of a row lie left of the rectangle. A stray byte ends the
        // test at once, along with the remaining colours.
        const int bytes = BytesPerPixel(depth);
        for (std::int32_t y = 0; y < image.height; ++y) {
            const bool rowInside = y >= kTop && y < kTop + kSampleSide;
            for (std::int32_t i = 0; i < image.pitch; ++i) {
                const bool inside = rowInside && i >= kLeft * bytes && i < (kLeft + kSampleSide) * bytes;
                if (!inside) {
                    ASSERT_EQ(image.PixelBytes()[static_cast<std::size_t>(y) * image.pitch + i], kFill);
                }
            }
            for (std::int32_t i = 0; i < image.planePitch; ++i) {
                const bool inside = rowInside && i >= kLeft && i < kLeft + kSampleSide;
                if (!inside) {
                    ASSERT_EQ(image.PlaneBytes()[static_cast<std::size_t>(y) * image.planePitch + i], kFill);
                }
            }
        }
    }
}

// Builds names such as Format21_Depth16_Plane. GoogleTest accepts only letters, digits and
// underscores here and needs the names to be unique, so a new parameter must show up in the name.
std::string ReadBackCellName(const ::testing::TestParamInfo<ReadBackCellParam>& info)
{
    return "Format" + std::to_string(std::get<0>(info.param)) + "_Depth" + std::to_string(std::get<1>(info.param))
        + (std::get<2>(info.param) ? "_Plane" : "_NoPlane");
}

// Range leaves out its upper end, so the formats are 20 to 26: seven formats, four depths and two
// plane settings make 56 cells.
INSTANTIATE_TEST_SUITE_P(AllCells, ReadBackTableTest,
                         ::testing::Combine(::testing::Range(20, 27), ::testing::Values(15, 16, 24, 32),
                                            ::testing::Bool()),
                         ReadBackCellName);

// Where the layouts agree a row is the texel row, byte for byte.
TEST(ReadBackBlockCopy, LayoutsThatAgreeCopyEveryByte)
{
    // Format 21 into depth 32 is missing although the sizes match, because its alpha byte is
    // cleared and alpha 0 is replaced by the key.
    const std::tuple<std::int32_t, std::int32_t> kPairs[] = {{20, 24}, {22, 32}, {23, 16}, {24, 15}};
    for (const auto& [format, depth] : kPairs) {
        SCOPED_TRACE(::testing::Message() << "format " << format << " into depth " << depth);
        TextureLevel level(format, 7, 3);
        // The products also set the unused top bits: the first is the multiplier itself, which
        // puts 0x9E in the X byte of format 22. A conversion that cleared X would fail.
        for (std::int32_t y = 0; y < 3; ++y)
            for (std::int32_t x = 0; x < 7; ++x) level.SetTexel(x, y, 0x9E3779B9u * static_cast<std::uint32_t>(y * 7 + x + 1));
        HostImage image(depth, 7, 3, false);
        ASSERT_EQ(ConvertTextureToHost(level.Source(), {0, 0, 0, 0, 7, 3}, 0, image.Target()), ConversionResult::Converted);
        // Only the bytes of the seven pixels are compared, and each side is indexed by its own
        // pitch, since the padding of the two rows need not agree.
        const int bytes = BytesPerPixel(depth);
        for (std::int32_t y = 0; y < 3; ++y)
            for (std::int32_t i = 0; i < 7 * bytes; ++i)
                ASSERT_EQ(image.PixelBytes()[static_cast<std::size_t>(y) * image.pitch + i],
                          level.Bytes()[static_cast<std::size_t>(y) * level.pitch + i]);
    }
}

}  // namespace
}  // namespace pixels::test
