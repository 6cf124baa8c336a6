// The upload's choice of mode and requested format, the forms of the transparent
// colour, and the sizes of layouts.
#include <gtest/gtest.h>

#include <cstdint>

#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/transparency.h"
#include "driver/pixels/core/upload_format.h"

namespace pixels {
namespace {

using Mode = TextureTransparencyMode;

// A true first argument gives Opaque whatever the second says; the second, which tells whether
// there is an alpha plane, only separates AlphaPlane from ColorKey.
TEST(TransparencyMode, OpaqueSwitchWinsThenThePlaneDecides)
{
    EXPECT_EQ(ChooseTransparencyMode(true, true), Mode::Opaque);
    EXPECT_EQ(ChooseTransparencyMode(true, false), Mode::Opaque);
    EXPECT_EQ(ChooseTransparencyMode(false, true), Mode::AlphaPlane);
    EXPECT_EQ(ChooseTransparencyMode(false, false), Mode::ColorKey);
    // The numeric values are pinned too, so reordering the enumerators fails here even though the
    // choices above would still pass.
    EXPECT_EQ(static_cast<int>(Mode::Opaque), 0);
    EXPECT_EQ(static_cast<int>(Mode::ColorKey), 1);
    EXPECT_EQ(static_cast<int>(Mode::AlphaPlane), 2);
}

// One screen depth with the format expected for each of the three modes.
struct FormatChoice {
    std::int32_t screenDepth;
    TextureFormat opaque;
    TextureFormat colorKey;
    TextureFormat alphaPlane;
};

TEST(RequestedFormat, ByScreenDepthAndMode)
{
    // At depth 15 a colour key gets by with the one alpha bit of A1R5G5B5, while at 16 it already
    // takes A4R4G4B4. The rows for 8 and 0 hold that a depth other than 15 and 16 falls back to
    // the same formats as 32.
    constexpr FormatChoice kTable[] = {
        {15, TextureFormat::X1R5G5B5, TextureFormat::A1R5G5B5, TextureFormat::A4R4G4B4},
        {16, TextureFormat::R5G6B5, TextureFormat::A4R4G4B4, TextureFormat::A4R4G4B4},
        {24, TextureFormat::X8R8G8B8, TextureFormat::A8R8G8B8, TextureFormat::A8R8G8B8},
        {32, TextureFormat::X8R8G8B8, TextureFormat::A8R8G8B8, TextureFormat::A8R8G8B8},
        {8, TextureFormat::X8R8G8B8, TextureFormat::A8R8G8B8, TextureFormat::A8R8G8B8},
        {0, TextureFormat::X8R8G8B8, TextureFormat::A8R8G8B8, TextureFormat::A8R8G8B8},
    };
    for (const FormatChoice& row : kTable) {
        SCOPED_TRACE(::testing::Message() << "screen depth " << row.screenDepth);
        EXPECT_EQ(RequestedTextureFormat(row.screenDepth, Mode::Opaque), row.opaque);
        EXPECT_EQ(RequestedTextureFormat(row.screenDepth, Mode::ColorKey), row.colorKey);
        EXPECT_EQ(RequestedTextureFormat(row.screenDepth, Mode::AlphaPlane), row.alphaPlane);
    }
    // Both functions must stay constexpr, or this line no longer compiles.
    static_assert(RequestedTextureFormat(32, ChooseTransparencyMode(true, true)) == TextureFormat::X8R8G8B8);
}

struct FormsRow {
    std::uint32_t colorRef;
    std::uint32_t rgb24;
    std::uint16_t rgb565;
    std::uint16_t rgb555;
};

TEST(TransparentForms, ThreeFormsOfAColorRef)
{
    // In 0x00123456 red is the low byte 0x56, green 0x34 and blue 0x12. For 565 that makes 10, 13
    // and 2, packed as 0x51A2; for 555 green becomes 6, giving 0x28C2. In the last row the
    // channels 7, 3 and 7 lie wholly in the bits that are cut off, so both 16-bit forms are 0.
    constexpr FormsRow kRows[] = {
        {0x00123456, 0x00563412, 0x51A2, 0x28C2},
        {0xFF123456, 0x00563412, 0x51A2, 0x28C2},  // the high byte plays no part
        {0x00FF00FF, 0x00FF00FF, 0xF81F, 0x7C1F},
        {0x00FFFFFF, 0x00FFFFFF, 0xFFFF, 0x7FFF},
        {0x00070307, 0x00070307, 0x0000, 0x0000},
    };
    for (const FormsRow& row : kRows) {
        const TransparentForms forms = MakeTransparentForms(row.colorRef);
        EXPECT_EQ(forms.rgb24, row.rgb24);
        EXPECT_EQ(forms.rgb565, row.rgb565);
        EXPECT_EQ(forms.rgb555, row.rgb555);
    }
}

TEST(Layouts, SizesAndNumbers)
{
    EXPECT_EQ(BytesPerPixel(15), 2);
    EXPECT_EQ(BytesPerPixel(16), 2);
    EXPECT_EQ(BytesPerPixel(24), 3);
    EXPECT_EQ(BytesPerPixel(32), 4);
    EXPECT_EQ(BytesPerPixel(8), 1);
    constexpr int kTexelBytes[] = {3, 4, 4, 2, 2, 2, 2};
    // Format numbers run from 20 to 26 without a gap, so the number less 20 indexes the table.
    // Formats 22 and 24 are as wide as 21 and 25, but their top bits are X and do not count as
    // alpha.
    for (std::int32_t format = 20; format <= 26; ++format) {
        EXPECT_TRUE(IsKnownTextureFormat(format));
        EXPECT_EQ(BytesPerTexel(static_cast<TextureFormat>(format)), kTexelBytes[format - 20]);
        EXPECT_EQ(HasAlphaChannel(static_cast<TextureFormat>(format)), format == 21 || format == 25 || format == 26);
    }
    EXPECT_FALSE(IsKnownTextureFormat(19));
    EXPECT_FALSE(IsKnownTextureFormat(27));
    // Depth 8 has a size of one byte above and still cannot be converted; a known size does not
    // imply a conversion.
    EXPECT_FALSE(IsConvertibleDepth(8));
}

}  // namespace
}  // namespace pixels
