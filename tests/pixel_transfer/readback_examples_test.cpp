// The read-back's worked examples, exact to the bit, from textures of the real device:
// the clipping, single texels of the tables, and the A4R4G4B4 read-back.
#include <string>

#include "driver/api/com_reference.h"
#include "driver/pixels/texture_readback.h"
#include "tests/pixel_transfer/transfer_fixture.h"

namespace transfer_test {
namespace {

constexpr COLORREF kKey = 0x00123456;  // R 0x56, G 0x34, B 0x12
// The key packed as 5-5-5: 10, 6 and 2, which is 0x28C2.
constexpr std::uint32_t kKey555 = (0x56u >> 3) << 10 | (0x34u >> 3) << 5 | (0x12u >> 3);
// The key packed as 5-6-5: green keeps six bits and becomes 13, which gives 0x51A2.
constexpr std::uint32_t kKey565 = (0x56u >> 3) << 11 | (0x34u >> 2) << 5 | (0x12u >> 3);
constexpr std::uint8_t kUntouched = 0x5A;

// An 8 x 8 A8R8G8B8 texture whose texel (x, y) is 0xFF0000yx.
class ClippingTest : public TransferTest {
protected:
    void SetUp() override
    {
        // The base runs first because the next statement needs its device.
        TransferTest::SetUp();
        *texture.Out() = CreateTexture(device(), 8, 8, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED);
        ASSERT_NE(texture.Get(), nullptr);
        std::vector<std::uint32_t> texels;
        // Each texel carries its own coordinates: texel (3, 5) is 0xFF000053. The alpha is not 0,
        // so none of them turns into the transparent colour, and at depth 32 the fourth byte comes
        // back as 0.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) texels.push_back(0xFF000000u | static_cast<std::uint32_t>(y << 4 | x));
        WriteTexels(texture.Get(), 4, 8, texels);
        dest = MakeSurface(16, 16, 32);
        FillSurface(dest.get(), 0);
    }

    void TearDown() override
    {
        // Members are destroyed only after TearDown has returned, so without this reset the
        // texture would still be held while the base takes the fixture down.
        texture.Reset();
        dest.reset();
        TransferTest::TearDown();
    }

    // Every pixel of dest: the texel it came from (0x0000yx), or 0 when none was written.
    void ExpectWritten(int dx, int dy, int sx, int sy, int w, int h)
    {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const bool inside = x >= dx && x < dx + w && y >= dy && y < dy + h;
                // The source corner moves along with the destination corner. With dx 3, dy 4 and
                // sx, sy both 0, pixel (4, 5) must hold texel (1, 1), which is 0x11.
                const std::uint32_t expected =
                    inside ? static_cast<std::uint32_t>((sy + y - dy) << 4 | (sx + x - dx)) : 0;
                EXPECT_EQ(Pixel(dest.get(), x, y), expected) << "pixel " << x << ", " << y;
            }
        }
    }

    ComReference<api::Texture> texture;
    HostSurface dest;
};

TEST_F(ClippingTest, ANegativeSourceCornerMovesTheDestination)
{
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 2, 2, texture.Get(), 8, 8, -1, -2, 4, 4, 0), 1);
    // One column and two rows of the 4 x 4 rectangle lie before the texture, so 3 x 2 remain and
    // the destination corner moves from (2, 2) to (3, 4).
    ExpectWritten(3, 4, 0, 0, 3, 2);
}

TEST_F(ClippingTest, TheClipRectangleLimitsWriting)
{
    ZovsSetClipRect(dest.get(), 3, 4, 5, 7);  // x 3, y 4, width 2, height 3
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, texture.Get(), 8, 8, 0, 0, 8, 8, 0), 1);
    // Clipping the destination moves the source by the same amount: pixel (3, 4) gets texel (3,
    // 4), which is 0x43, and not texel (0, 0).
    ExpectWritten(3, 4, 3, 4, 2, 3);
}

TEST_F(ClippingTest, ThePictureSizeLimitsTheRectangle)
{
    // The level and the rectangle are both 8 x 8; only the picture size of 3 x 2 passed with the
    // texture limits the copy.
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, texture.Get(), 3, 2, 0, 0, 8, 8, 0), 1);
    ExpectWritten(0, 0, 0, 0, 3, 2);
}

// The host's clip rectangle may reach beyond the surface; nothing is written there.
TEST_F(ClippingTest, AClipRectangleBeyondTheSurfaceWritesOnlyInsideIt)
{
    ZovsSetClipRect(dest.get(), -4, -4, 40, 40);
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 12, -2, texture.Get(), 8, 8, 0, 0, 8, 8, 0), 1);
    // Two rows fall above the surface, so reading starts at texel row 2 and 6 rows remain. From
    // column 12 only 16 - 12 = 4 columns fit.
    ExpectWritten(12, 0, 0, 2, 4, 6);
}

// A clip rectangle that starts left of or above the surface: the part of the
// rectangle that lies inside the surface is written, from the texels that land there.
TEST_F(ClippingTest, AClipRectangleStartingOutsideTheSurfaceWritesThePartInside)
{
    const struct {
        const char* what;
        int clipLeft, clipTop;
        int dx, dy;
    } cases[] = {{"left of it", -4, 0, -3, 1}, {"above it", 0, -4, 2, -3}, {"left of and above it", -4, -4, -3, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case wrote, which would otherwise count as pixels written
        // outside the rectangle.
        FillSurface(dest.get(), 0);
        ZovsSetClipRect(dest.get(), c.clipLeft, c.clipTop, 16, 16);
        ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), c.dx, c.dy, texture.Get(), 8, 8, 0, 0, 8, 8, 0), 1);
        // Only a negative destination corner cuts anything here, since 8 texels from at most 2
        // stay below 16. For (-3, 1) the cuts are 3 and 0: pixels start at (0, 1), texels at (3,
        // 0), and 5 x 8 are written.
        const int cutLeft = c.dx < 0 ? -c.dx : 0;
        const int cutTop = c.dy < 0 ? -c.dy : 0;
        ExpectWritten(c.dx + cutLeft, c.dy + cutTop, cutLeft, cutTop, 8 - cutLeft, 8 - cutTop);
    }
}

// Callers pass the picture's size; one beyond the level is cut to it.
TEST_F(ClippingTest, APictureLargerThanTheLevelIsCutToIt)
{
    ComReference<api::Texture> small;
    *small.Out() = CreateTexture(device(), 4, 4, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED);
    std::vector<std::uint32_t> texels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texels.push_back(0xFF000000u | static_cast<std::uint32_t>(y << 4 | x));
    WriteTexels(small.Get(), 4, 4, texels);
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, small.Get(), 8, 8, 1, 0, 8, 8, 0), 1);
    // The rectangle starts at texel column 1 of a level that is 4 wide, so 3 columns and 4 rows
    // remain although 8 x 8 were asked for.
    ExpectWritten(0, 0, 1, 0, 3, 4);
}

// One texel, the kind of destination it is read into, and the pixel and plane byte that must come
// out.
struct Example {
    const char* what;
    D3DFORMAT format;
    int depth;
    bool plane;
    std::uint32_t texel;
    std::uint32_t pixel;
    std::uint8_t planeByte;  // with a plane
};

// Narrowing drops low bits and widening fills them with 0. In 24 into 16, green 31 of five bits
// becomes 62 of six, so white gives 62 and not 63. In 26 into 16, the nibbles 1, 2, 3 widen to
// 0x10, 0x20, 0x30 and narrow to 2, 8, 6. Without a plane, alpha 0 becomes the key in the
// destination's layout; with one, the colour stays and the alpha goes to the plane. Where the
// source has no alpha, a plane byte becomes 255.
constexpr Example kExamples[] = {
    {"21 into 32 writes the fourth byte 0", D3DFMT_A8R8G8B8, 32, false, 0x80112233, 0x00112233, 0},
    {"22 into 32 keeps the fourth byte", D3DFMT_X8R8G8B8, 32, false, 0x80112233, 0x80112233, 0},
    {"21 into 16: alpha 0 is the transparent colour", D3DFMT_A8R8G8B8, 16, false, 0x00FFFFFF, kKey565, 0},
    {"21 into 16: alpha 1 is the colour", D3DFMT_A8R8G8B8, 16, false, 0x01FFFFFF, 0xFFFF, 0},
    {"21 into 16 with a plane: alpha 0 keeps the colour", D3DFMT_A8R8G8B8, 16, true, 0x00FFFFFF, 0xFFFF, 0},
    {"25 into 15: 0x0001 is the transparent colour", D3DFMT_A1R5G5B5, 15, false, 0x0001, kKey555, 0},
    {"25 into 15: 0x8001 is 0x0001", D3DFMT_A1R5G5B5, 15, false, 0x8001, 0x0001, 0},
    {"25 into 15 with a plane: 0x0001 stays, plane 0", D3DFMT_A1R5G5B5, 15, true, 0x0001, 0x0001, 0},
    {"25 into 15 with a plane: 0x8001 is opaque", D3DFMT_A1R5G5B5, 15, true, 0x8001, 0x0001, 255},
    {"23 into 15: white", D3DFMT_R5G6B5, 15, false, 0xFFFF, 0x7FFF, 0},
    {"23 into 15: green", D3DFMT_R5G6B5, 15, false, 0x07E0, 0x03E0, 0},
    {"24 into 16: white", D3DFMT_X1R5G5B5, 16, false, 0x7FFF, 31u << 11 | 62u << 5 | 31u, 0},
    {"24 into 16: green", D3DFMT_X1R5G5B5, 16, false, 0x03E0, 0x07C0, 0},
    {"24 into 15: bit 15 stays", D3DFMT_X1R5G5B5, 15, false, 0x8001, 0x8001, 0},
    {"22 into a plane: opaque", D3DFMT_X8R8G8B8, 24, true, 0x00123456, 0x123456, 255},
    {"26 into 32: channels widen", D3DFMT_A4R4G4B4, 32, false, 0xF123, 0x00102030, 0},
    {"26 into 32: alpha 0 is the transparent colour", D3DFMT_A4R4G4B4, 32, false, 0x0123, 0x00563412, 0},
    {"26 into 16: channels widen", D3DFMT_A4R4G4B4, 16, false, 0xF123, 2u << 11 | 8u << 5 | 6u, 0},
    {"26 into 32 with a plane: the nibble widens", D3DFMT_A4R4G4B4, 32, true, 0xF123, 0x00102030, 0xF0},
    {"26 into 32 with a plane: alpha 7", D3DFMT_A4R4G4B4, 32, true, 0x7123, 0x00102030, 0x70},
    {"26 into 15 with a plane: alpha 0 keeps the colour", D3DFMT_A4R4G4B4, 15, true, 0x0FFF, 30u << 10 | 30u << 5 | 30u,
     0},
};

class ReadBackExampleTest : public TransferTest, public ::testing::WithParamInterface<Example> {};

TEST_P(ReadBackExampleTest, GivesThePixel)
{
    const Example& example = GetParam();
    ComReference<api::Texture> texture;
    *texture.Out() = CreateTexture(device(), 1, 1, example.format, D3DPOOL_MANAGED);
    ASSERT_NE(texture.Get(), nullptr);
    // The formats in the table are either these two of four bytes or 16-bit ones, so a new row
    // with a three-byte format would need another case here.
    const int bytes = example.format == D3DFMT_A8R8G8B8 || example.format == D3DFMT_X8R8G8B8 ? 4 : 2;
    WriteTexels(texture.Get(), bytes, 1, {example.texel});
    HostSurface dest = MakeSurface(1, 1, example.depth, example.plane);
    // Must be set before the copy, because the rows with alpha 0 expect this key in the pixel.
    ZovsSetTransparentColor(dest.get(), kKey);
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, texture.Get(), 1, 1, 0, 0, 1, 1, 0), 1);
    EXPECT_EQ(Pixel(dest.get(), 0, 0), example.pixel);
    // Without a plane there is no alpha row to read, so planeByte is not compared.
    if (example.plane) {
        EXPECT_EQ(Plane(dest.get(), 0, 0), example.planeByte);
    }
}

// Named by index, because the texts in the table hold spaces and colons that a test name may not
// have.
INSTANTIATE_TEST_SUITE_P(Examples, ReadBackExampleTest, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) { return "Example" + std::to_string(info.index); });

// The three bytes of an R8G8B8 texel gain a fourth byte 0 at depth 32. This device makes
// no R8G8B8 texture: an X8R8G8B8 one stands in, described and staged as R8G8B8.
TEST_F(TransferTest, ThreeByteTexelsGainAFourthByteZero)
{
    ComReference<api::Texture> texture;
    *texture.Out() = CreateTexture(device(), 2, 1, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED);
    // Written three bytes apart, as the read-back will step through them once the level is
    // described as R8G8B8.
    WriteTexels(texture.Get(), 3, 2, {0x112233, 0x445566});
    DescribeLevelsAs(D3DFMT_R8G8B8);
    StageAs(D3DFMT_R8G8B8, D3DFMT_X8R8G8B8);
    HostSurface dest = MakeSurface(2, 1, 32);
    // Filled with 0xFF so that a fourth byte of 0 can only come from the conversion.
    FillSurface(dest.get(), 0xFF);
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, texture.Get(), 2, 1, 0, 0, 2, 1, 0), 1);
    EXPECT_EQ(Pixel(dest.get(), 0, 0), 0x00112233u);
    EXPECT_EQ(Pixel(dest.get(), 1, 0), 0x00445566u);
}

// A texture taller than it is wide: every row is converted, by the row conversion and
// by the straight row copy alike.
TEST_F(TransferTest, EveryRowOfATallTextureIsReadBack)
{
    // Both formats are read into depth 32: A8R8G8B8 needs its fourth byte cleared and goes through
    // the row conversion, X8R8G8B8 has the destination's layout and is copied.
    for (const D3DFORMAT format : {D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8}) {
        SCOPED_TRACE(format == D3DFMT_A8R8G8B8 ? "converted" : "copied");
        ComReference<api::Texture> texture;
        *texture.Out() = CreateTexture(device(), 4, 16, format, D3DPOOL_MANAGED);
        ASSERT_NE(texture.Get(), nullptr);
        std::vector<std::uint32_t> texels;
        // Row and column are part of the value, so a skipped or repeated row shows: texel (2, 5)
        // is 0x80000521.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 4; ++x) texels.push_back(0x80000000u | static_cast<std::uint32_t>(y << 8 | x << 4 | 1));
        WriteTexels(texture.Get(), 4, 4, texels);
        HostSurface dest = MakeSurface(4, 16, 32);
        FillSurface(dest.get(), kUntouched);
        ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, texture.Get(), 4, 16, 0, 0, 4, 16, 0), 1);
        // A8R8G8B8 gives the fourth byte 0, X8R8G8B8 is copied whole.
        const std::uint32_t fourthByte = format == D3DFMT_A8R8G8B8 ? 0 : 0x80000000u;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(Pixel(dest.get(), x, y), fourthByte | static_cast<std::uint32_t>(y << 8 | x << 4 | 1))
                    << "pixel " << x << ", " << y;
    }
}

TEST_F(TransferTest, AFormatWithoutAlphaMakesExactlyTheRectanglesPlaneBytesOpaque)
{
    // The texels are not set, since only plane bytes are compared below.
    ComReference<api::Texture> texture;
    *texture.Out() = CreateTexture(device(), 8, 4, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED);
    HostSurface dest = MakeSurface(12, 6, 32, true);
    FillSurface(dest.get(), kUntouched);
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 3, 2, texture.Get(), 8, 4, 0, 0, 4, 3, 0), 1);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 12; ++x) {
            // The 4 x 3 rectangle at (3, 2) covers columns 3 to 6 and rows 2 to 4. The surface
            // goes on past it on all four sides, so one byte too many in either direction is
            // noticed.
            const bool inside = y >= 2 && y <= 4 && x >= 3 && x <= 6;
            EXPECT_EQ(ZovsSurfaceAlphaRow(dest.get(), y)[x], inside ? 255 : kUntouched) << x << ", " << y;
        }
    }
}

TEST_F(TransferTest, ADepthOfEightIsCopiedAndNothingWritten)
{
    ComReference<api::Texture> texture;
    *texture.Out() = CreateTexture(device(), 4, 4, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED);
    HostSurface dest = MakeSurface(4, 4, 8, true);
    FillSurface(dest.get(), kUntouched);
    // The copy still answers 1: a depth without a conversion does not count as a failure.
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, texture.Get(), 4, 4, 0, 0, 4, 4, 0), 1);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // A pixel of depth 8 is one byte, so it compares directly with the fill byte.
            EXPECT_EQ(Pixel(dest.get(), x, y), kUntouched);
            EXPECT_EQ(Plane(dest.get(), x, y), kUntouched);
        }
    }
}

}  // namespace
}  // namespace transfer_test
