// Every cell of the upload's tables (source depth x real format x mode), each pixel
// held against the channel-by-channel reference.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "driver/pixels/core/upload_conversion.h"
#include "tests/pixels/reference_conversions.h"
#include "tests/pixels/sample_values.h"
#include "tests/pixels/test_images.h"

namespace pixels::test {
namespace {

using UploadCellParam = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

class UploadTableTest : public ::testing::TestWithParam<UploadCellParam> {};

TEST_P(UploadTableTest, EveryPixelAsTheTablesSay)
{
    const auto [depth, formatNumber, modeNumber] = GetParam();
    const auto format = static_cast<TextureFormat>(formatNumber);
    const auto mode = static_cast<TextureTransparencyMode>(modeNumber);
    const std::vector<std::uint8_t> planeBytes = SamplePlaneBytes();

    // The colour shapes the samples as well as the conversion, so samples, image and level are
    // built anew for each one; no texel or padding byte left from an earlier colour can satisfy a
    // later check.
    for (const std::uint32_t colorRef : kTransparentColours) {
        SCOPED_TRACE(::testing::Message() << "transparent colour 0x" << std::hex << colorRef);
        const std::vector<std::uint32_t> values = SampleValues(BytesPerPixel(depth), colorRef);
        // The plane is asked for in AlphaPlane mode only, so SetPlane and Plane below stand behind
        // the same condition.
        HostImage image(depth, kSampleSide, kSampleSide, mode == TextureTransparencyMode::AlphaPlane);
        for (std::int32_t y = 0; y < kSampleSide; ++y) {
            for (std::int32_t x = 0; x < kSampleSide; ++x) {
                image.SetPixel(x, y, values[y * kSampleSide + x]);
                if (mode == TextureTransparencyMode::AlphaPlane) image.SetPlane(x, y, planeBytes[y * kSampleSide + x]);
            }
        }
        TextureLevel level(formatNumber, kSampleSide, kSampleSide);

        ASSERT_EQ(ConvertHostToTexture(image.Source(), {0, 0, kSampleSide, kSampleSide}, colorRef, mode, level.Target()),
                  ConversionResult::Converted);

        // Both loops stop at the fifth mismatch, so a wrong cell prints five pixels per colour,
        // not the whole image; ADD_FAILURE lets the run go on.
        int mismatches = 0;
        for (std::int32_t y = 0; y < kSampleSide && mismatches < 5; ++y) {
            for (std::int32_t x = 0; x < kSampleSide && mismatches < 5; ++x) {
                // Read back from the image, not taken from values, so the reference gets what the
                // image holds at this depth.
                const std::uint32_t pixel = image.Pixel(x, y);
                const std::uint8_t planeByte = mode == TextureTransparencyMode::AlphaPlane ? image.Plane(x, y) : 0;
                const std::uint32_t expected = ReferenceUploadTexel(depth, format, mode, pixel, planeByte, colorRef);
                if (level.Texel(x, y) != expected) {
                    ++mismatches;
                    // Without int{} the plane byte would be streamed as a character, not a number.
                    ADD_FAILURE() << "pixel 0x" << std::hex << pixel << " plane 0x" << int{planeByte} << " gave 0x"
                                  << level.Texel(x, y) << ", expected 0x" << expected;
                }
            }
        }
        const int texelBytes = BytesPerTexel(format);
        // Bytes from the last texel to the pitch must still hold kFill: with 20 texel bytes and a
        // pitch of 32, bytes 20 to 31 of each row.
        for (std::int32_t y = 0; y < kSampleSide; ++y)
            for (std::int32_t i = kSampleSide * texelBytes; i < level.pitch; ++i)
                ASSERT_EQ(level.Bytes()[static_cast<std::size_t>(y) * level.pitch + i], kFill) << "row padding written";
    }
}

std::string UploadCellName(const ::testing::TestParamInfo<UploadCellParam>& info)
{
    // Indexed by mode number, so its order must follow the enum's values, and a fourth mode needs
    // an entry here. Parameters 16, 23, 1 give Depth16_Format23_ColorKey.
    static const char* const kModes[] = {"Opaque", "ColorKey", "AlphaPlane"};
    return "Depth" + std::to_string(std::get<0>(info.param)) + "_Format" + std::to_string(std::get<1>(info.param))
        + "_" + kModes[std::get<2>(info.param)];
}

// Range leaves out its end: formats 20 to 26 and modes 0 to 2, so 4 * 7 * 3 = 84 cells.
INSTANTIATE_TEST_SUITE_P(AllCells, UploadTableTest,
                         ::testing::Combine(::testing::Values(15, 16, 24, 32), ::testing::Range(20, 27),
                                            ::testing::Range(0, 3)),
                         UploadCellName);

// Where the layouts agree a row is the source row, byte for byte.
TEST(UploadBlockCopy, LayoutsThatAgreeCopyEveryByte)
{
    const std::tuple<std::int32_t, std::int32_t> kPairs[] = {{15, 24}, {16, 23}, {24, 20}, {32, 22}};
    for (const auto& [depth, format] : kPairs) {
        SCOPED_TRACE(::testing::Message() << "depth " << depth << " into format " << format);
        HostImage image(depth, 9, 4, false);
        const int bytes = BytesPerPixel(depth);
        // The product wraps at 32 bits: the first pixel is 0x9E3779B9, the second 0x3C6EF372. The
        // + 1 keeps the first from being zero.
        for (std::int32_t y = 0; y < 4; ++y)
            for (std::int32_t x = 0; x < 9; ++x) image.SetPixel(x, y, 0x9E3779B9u * static_cast<std::uint32_t>(y * 9 + x + 1));
        TextureLevel level(format, 9, 4);
        for (const auto mode : {TextureTransparencyMode::Opaque, TextureTransparencyMode::ColorKey}) {
            ASSERT_EQ(ConvertHostToTexture(image.Source(), {0, 0, 9, 4}, 0, mode, level.Target()), ConversionResult::Converted);
            // Image and level may differ in pitch, so each row is found by its own side's pitch
            // and only the pixel bytes are compared.
            for (std::int32_t y = 0; y < 4; ++y)
                for (std::int32_t i = 0; i < 9 * bytes; ++i)
                    ASSERT_EQ(level.Bytes()[static_cast<std::size_t>(y) * level.pitch + i],
                              image.PixelBytes()[static_cast<std::size_t>(y) * image.pitch + i]);
        }
    }
}

}  // namespace
}  // namespace pixels::test
