// Every cell of the read-back's tables (texture format x destination depth x alpha
// plane) through the real function from a texture of the real device: a few texels
// per cell, at an offset on both sides, each held against the reference, and every
// byte outside the rectangle left alone.
#include <array>
#include <string>
#include <tuple>

#include "driver/api/com_reference.h"
#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/texture_readback.h"
#include "tests/pixel_transfer/transfer_fixture.h"
#include "tests/pixels/reference_conversions.h"

namespace transfer_test {
namespace {

using pixels::TextureFormat;

constexpr COLORREF kKey = 0x00123456;  // R 0x56, G 0x34, B 0x12
constexpr std::uint8_t kUntouched = 0x5A;
constexpr int kSide = 8;
constexpr int kTextureHeight = 4;
// The 4 x 2 rectangle is taken from (1, 1) in the texture and lands at (2, 2) in the destination.
// The two corners differ, so a mix-up of source and destination offsets shows.
constexpr int kSx = 1;
constexpr int kSy = 1;
constexpr int kDx = 2;
constexpr int kDy = 2;
constexpr int kWidth = 4;
constexpr int kHeight = 2;

// Eight texels, one for each pixel of the rectangle in row order. The last of the three- and
// four-byte sets, 0x563412, is the key's own colour in red, green, blue order.
std::array<std::uint32_t, kWidth * kHeight> TexelValues(TextureFormat format)
{
    // Formats of the same size share the same bits and read them differently: 0x8001 has its alpha
    // bit set in A1R5G5B5 and an alpha nibble of 8 in A4R4G4B4.
    switch (pixels::BytesPerTexel(format)) {
    case 2: return {0x0000, 0x7FFF, 0x8001, 0xFFFF, 0x0001, 0xF123, 0x07E0, 0x7C1F};
    case 3: return {0x000000, 0x112233, 0xFFFFFF, 0x123456, 0xABCDEF, 0x800000, 0x00FF00, 0x563412};
    default: return {0x00000000, 0x80112233, 0x00FFFFFF, 0xFF123456, 0x01ABCDEF, 0x7F000000, 0xFFFFFFFF, 0x00563412};
    }
}

using Cell = std::tuple<int, int, bool>;  // format, destination depth, plane

class ReadBackCellTest : public TransferTest, public ::testing::WithParamInterface<Cell> {};

TEST_P(ReadBackCellTest, PixelsAsTheTablesSay)
{
    const auto [formatNumber, depth, plane] = GetParam();
    // The same number serves as TextureFormat here and as D3DFORMAT when the texture is made, so
    // the two enumerations must agree.
    const auto format = static_cast<TextureFormat>(formatNumber);
    const int bytes = pixels::BytesPerTexel(format);
    // This device makes no R8G8B8 texture: an X8R8G8B8 one stands in, described and
    // staged as R8G8B8, its texels packed three bytes apart.
    const bool standIn = format == TextureFormat::R8G8B8;
    ComReference<api::Texture> texture;
    *texture.Out() = CreateTexture(device(), kSide, kTextureHeight,
                                   standIn ? D3DFMT_X8R8G8B8 : static_cast<D3DFORMAT>(formatNumber), D3DPOOL_MANAGED);
    ASSERT_NE(texture.Get(), nullptr);
    std::vector<std::uint32_t> texels(kSide * kTextureHeight, 0);
    const auto values = TexelValues(format);
    // For i = 5 the row is 1 + 1 = 2 and the column 1 + 1 = 2, which is index 2 * 8 + 2 = 18.
    // Texels outside the rectangle stay 0.
    for (int i = 0; i < kWidth * kHeight; ++i) texels[(kSy + i / kWidth) * kSide + kSx + i % kWidth] = values[i];
    WriteTexels(texture.Get(), bytes, kSide, texels);
    if (standIn) {
        DescribeLevelsAs(D3DFMT_R8G8B8);
        StageAs(D3DFMT_R8G8B8, D3DFMT_X8R8G8B8);
    }

    HostSurface dest = MakeSurface(kSide, 4, depth, plane);
    FillSurface(dest.get(), kUntouched);
    ZovsSetTransparentColor(dest.get(), kKey);
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), kDx, kDy, texture.Get(), kSide, kTextureHeight, kSx, kSy,
                                         kWidth, kHeight, 0),
              1);

    // The fill byte repeated over one pixel: the shift is 16 at depths 15 and 16 and leaves
    // 0x5A5A, 8 at depth 24 and leaves 0x5A5A5A, and 0 at depth 32.
    const std::uint32_t untouchedPixel = 0x5A5A5A5Au >> (32 - 8 * BytesPerPixel(depth));
    for (int y = 0; y < dest->height; ++y) {
        for (int x = 0; x < dest->width; ++x) {
            SCOPED_TRACE(::testing::Message() << "pixel " << x << ", " << y);
            const bool inside = x >= kDx && x < kDx + kWidth && y >= kDy && y < kDy + kHeight;
            if (!inside) {
                EXPECT_EQ(Pixel(dest.get(), x, y), untouchedPixel);
                if (plane) {
                    EXPECT_EQ(Plane(dest.get(), x, y), kUntouched);
                }
                continue;
            }
            // Goes back from the pixel to its texel: pixel (3, 3) gives (3 - 2) * 4 + (3 - 2) = 5,
            // the value that was stored at index 18 above.
            const std::uint32_t texel = values[(y - kDy) * kWidth + (x - kDx)];
            const pixels::test::ReferenceHostPixel expected =
                pixels::test::ReferenceReadBack(format, depth, plane, texel, kKey);
            EXPECT_EQ(Pixel(dest.get(), x, y), expected.pixel) << std::hex << "texel 0x" << texel;
            if (plane) {
                EXPECT_EQ(Plane(dest.get(), x, y), expected.planeByte) << std::hex << "texel 0x" << texel;
            }
        }
    }
    // The copy must have undone its own lock on the destination.
    EXPECT_EQ(ZovsLockDepth(dest.get()), 0);
}

std::vector<Cell> EveryCell()
{
    std::vector<Cell> cells;
    for (int format = pixels::kFirstTextureFormat; format <= pixels::kLastTextureFormat; ++format)
        for (const int depth : {15, 16, 24, 32})
            for (const bool plane : {false, true}) cells.emplace_back(format, depth, plane);
    return cells;
}

std::string CellName(const ::testing::TestParamInfo<Cell>& info)
{
    // GoogleTest wants unique names of letters, digits and underscores, so all three parameters go
    // in, as in Format21_Depth15_Plane.
    return "Format" + std::to_string(std::get<0>(info.param)) + "_Depth" + std::to_string(std::get<1>(info.param))
        + (std::get<2>(info.param) ? "_Plane" : "_NoPlane");
}

INSTANTIATE_TEST_SUITE_P(EveryCell, ReadBackCellTest, ::testing::ValuesIn(EveryCell()), CellName);

}  // namespace
}  // namespace transfer_test
