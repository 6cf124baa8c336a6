// Host image -> texture -> host image, for every screen depth's choice of format:
// wherever the texture's channels are at least as wide as the host's, the pixels
// (and the plane bytes the format can carry) come back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "driver/pixels/core/readback_conversion.h"
#include "driver/pixels/core/upload_conversion.h"
#include "driver/pixels/core/upload_format.h"
#include "tests/pixels/sample_values.h"
#include "tests/pixels/test_images.h"

namespace pixels::test {
namespace {

using Mode = TextureTransparencyMode;

// Bits per colour channel, of a host pixel or of a texel; KeepsColour compares the two field by
// field.
struct ChannelWidths {
    int r;
    int g;
    int b;
};

ChannelWidths HostWidths(std::int32_t depth)
{
    if (depth == 15) return {5, 5, 5};
    if (depth == 16) return {5, 6, 5};
    return {8, 8, 8};
}

// Alpha and X bits are left out, so X1R5G5B5 and A1R5G5B5 count as equal here; KeptBits deals with
// the difference.
ChannelWidths FormatWidths(TextureFormat format)
{
    switch (format) {
    case TextureFormat::R5G6B5: return {5, 6, 5};
    case TextureFormat::X1R5G5B5:
    case TextureFormat::A1R5G5B5: return {5, 5, 5};
    case TextureFormat::A4R4G4B4: return {4, 4, 4};
    default: return {8, 8, 8};
    }
}

// One narrower channel is enough to drop a pair. A 15-bit host fits R5G6B5 because green 5 goes
// into 6, but a 16-bit host does not fit X1R5G5B5, where green would lose a bit.
bool KeepsColour(std::int32_t depth, TextureFormat format)
{
    const ChannelWidths host = HostWidths(depth);
    const ChannelWidths texture = FormatWidths(format);
    return texture.r >= host.r && texture.g >= host.g && texture.b >= host.b;
}

// The bits a host pixel keeps through the trip: bit 15 and the X byte travel only
// through the formats whose layout agrees with the host's.
std::uint32_t KeptBits(std::int32_t depth, TextureFormat format)
{
    // In A1R5G5B5 the top bit of the texel is alpha, so 0xFC1F is expected back as 0x7C1F; through
    // X1R5G5B5 it is expected back whole.
    if (depth == 15) return format == TextureFormat::X1R5G5B5 ? 0xFFFF : 0x7FFF;
    if (depth == 32) return format == TextureFormat::X8R8G8B8 ? 0xFFFFFFFF : 0x00FFFFFF;
    return depth == 16 ? 0xFFFF : 0xFFFFFF;
}

using RoundTripParam = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

// The parameter is (screen depth, host depth, mode number), the order in which the test unpacks it
// and RoundTripName reads it.
class RoundTripTest : public ::testing::TestWithParam<RoundTripParam> {};

// The screen depth serves to pick the texture format; both host images use the host depth.
TEST_P(RoundTripTest, PixelsComeBackWhereTheFormatKeepsThem)
{
    const auto [screenDepth, depth, modeNumber] = GetParam();
    const auto mode = static_cast<Mode>(modeNumber);
    const TextureFormat format = RequestedTextureFormat(screenDepth, mode);
    const bool plane = mode == Mode::AlphaPlane;
    const bool fullAlpha = format == TextureFormat::A8R8G8B8;

    for (const std::uint32_t colorRef : kTransparentColours) {
        SCOPED_TRACE(::testing::Message() << "transparent colour 0x" << std::hex << colorRef);
        const std::vector<std::uint32_t> values = SampleValues(BytesPerPixel(depth), colorRef);
        const std::vector<std::uint8_t> planeBytes = SamplePlaneBytes();
        HostImage source(depth, kSampleSide, kSampleSide, plane);
        for (std::int32_t y = 0; y < kSampleSide; ++y) {
            for (std::int32_t x = 0; x < kSampleSide; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * kSampleSide + x;
                source.SetPixel(x, y, values[i]);
                // A 1- or 4-bit alpha carries only all or nothing.
                if (plane) source.SetPlane(x, y, fullAlpha ? planeBytes[i] : (planeBytes[i] & 1) != 0 ? 0xFF : 0);
            }
        }
        TextureLevel level(static_cast<std::int32_t>(format), kSampleSide, kSampleSide);
        ASSERT_EQ(ConvertHostToTexture(source.Source(), {0, 0, kSampleSide, kSampleSide}, colorRef, mode, level.Target()),
                  ConversionResult::Converted);
        // Starts out as kFill bytes, so pixels the read-back skips show up as mismatches.
        HostImage back(depth, kSampleSide, kSampleSide, plane);
        // The read-back takes the same colorRef as the upload. A keyed 32-bit pixel becomes texel
        // 0 in A8R8G8B8, so its colour cannot come from the texel and has to be put back from the
        // key.
        ASSERT_EQ(ConvertTextureToHost(level.Source(), {0, 0, 0, 0, kSampleSide, kSampleSide}, colorRef, back.Target()),
                  ConversionResult::Converted);

        const std::uint32_t kept = KeptBits(depth, format);
        // Both loops stop at five mismatches, so a broken conversion gives a few samples for each
        // transparent colour instead of up to 65536 failures.
        int mismatches = 0;
        for (std::int32_t y = 0; y < kSampleSide && mismatches < 5; ++y) {
            for (std::int32_t x = 0; x < kSampleSide && mismatches < 5; ++x) {
                // The mask is applied to the source alone, so bits outside it must come back as
                // zero and are not merely ignored.
                const bool pixelWrong = back.Pixel(x, y) != (source.Pixel(x, y) & kept);
                const bool planeWrong = plane && back.Plane(x, y) != source.Plane(x, y);
                if (pixelWrong || planeWrong) {
                    ++mismatches;
                    ADD_FAILURE() << "0x" << std::hex << source.Pixel(x, y) << " came back as 0x" << back.Pixel(x, y);
                }
            }
        }
    }
}

std::string RoundTripName(const ::testing::TestParamInfo<RoundTripParam>& info)
{
    // Indexed by the mode number, so the order has to follow the enum's values. The tuple (16, 15,
    // 1) gives Screen16_Depth15_ColorKey.
    static const char* const kModes[] = {"Opaque", "ColorKey", "AlphaPlane"};
    return "Screen" + std::to_string(std::get<0>(info.param)) + "_Depth" + std::to_string(std::get<1>(info.param))
        + "_" + kModes[std::get<2>(info.param)];
}

// Every (screen depth, host depth, mode) whose requested format is wide enough.
std::vector<RoundTripParam> KeepingCombinations()
{
    std::vector<RoundTripParam> combinations;
    // The mode bound matches the three names in RoundTripName; raising it without adding a name
    // would read past that array.
    for (const std::int32_t screenDepth : {15, 16, 32})
        for (const std::int32_t depth : {15, 16, 24, 32})
            for (std::int32_t mode = 0; mode < 3; ++mode)
                if (KeepsColour(depth, RequestedTextureFormat(screenDepth, static_cast<Mode>(mode))))
                    combinations.emplace_back(screenDepth, depth, mode);
    return combinations;
}

INSTANTIATE_TEST_SUITE_P(EveryScreenDepth, RoundTripTest, ::testing::ValuesIn(KeepingCombinations()), RoundTripName);

// Texture rows go through the host layout that agrees with theirs and come back
// unchanged, bit 15 and the X byte included.
TEST(RoundTrip, TextureRowsSurviveTheHostLayoutThatAgrees)
{
    // Each pair is a texture format number, as TextureLevel takes it, and the host depth its rows
    // pass through.
    const std::tuple<std::int32_t, std::int32_t> kPairs[] = {{20, 24}, {22, 32}, {23, 16}, {24, 15}};
    for (const auto& [format, depth] : kPairs) {
        const std::vector<std::uint32_t> values = SampleValues(BytesPerTexel(static_cast<TextureFormat>(format)), 0);
        TextureLevel level(format, kSampleSide, kSampleSide);
        for (std::int32_t y = 0; y < kSampleSide; ++y)
            for (std::int32_t x = 0; x < kSampleSide; ++x) level.SetTexel(x, y, values[y * kSampleSide + x]);
        HostImage image(depth, kSampleSide, kSampleSide, false);
        ASSERT_EQ(ConvertTextureToHost(level.Source(), {0, 0, 0, 0, kSampleSide, kSampleSide}, 0, image.Target()),
                  ConversionResult::Converted);
        TextureLevel again(format, kSampleSide, kSampleSide);
        ASSERT_EQ(ConvertHostToTexture(image.Source(), {0, 0, kSampleSide, kSampleSide}, 0, Mode::Opaque, again.Target()),
                  ConversionResult::Converted);
        // Bytes includes the row padding. Both levels start it as kFill, so equality also shows
        // that the upload left the padding alone.
        EXPECT_EQ(again.Bytes(), level.Bytes()) << "format " << format << " through depth " << depth;
    }
}

}  // namespace
}  // namespace pixels::test
