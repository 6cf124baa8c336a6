// Every cell of the upload's tables (source depth x real format x mode) through the
// real functions into a texture of the real device: a few pixels per cell, each held
// against the channel-by-channel reference, at an offset in the source.
#include <array>
#include <string>
#include <tuple>

#include "driver/api/com_reference.h"
#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/texture_upload.h"
#include "tests/pixel_transfer/transfer_fixture.h"
#include "tests/pixels/reference_conversions.h"

namespace transfer_test {
namespace {

using pixels::TextureFormat;
using Mode = pixels::TextureTransparencyMode;

constexpr COLORREF kKey = 0x00F800F8;  // R and B 0xF8, G 0: matches at every depth
constexpr int kSourceWidth = 6;
constexpr int kSourceHeight = 3;
constexpr int kX = 1;
constexpr int kY = 1;
constexpr int kWidth = 4;
constexpr int kHeight = 2;

// The key's form at the depth, with and without the bits that do not count, and
// values that set and clear every channel.
std::array<std::uint32_t, kWidth * kHeight> SourcePixels(int depth)
{
    switch (depth) {
    case 15: return {0x7C1F, 0xFC1F, 0x7FFF, 0x8001, 0x0000, 0x1234, 0x03E0, 0x5555};
    case 16: return {0xF81F, 0xFFFF, 0x0001, 0x07E0, 0x1234, 0x0000, 0xF800, 0xABCD};
    case 24: return {0xF800F8, 0xF801F8, 0xFFFFFF, 0x123456, 0x000000, 0x808080, 0x0000FF, 0xFEDCBA};
    default: return {0x00F800F8, 0x7FF800F8, 0xFFFFFFFF, 0x7F123456, 0x00000000, 0x80808080, 0x01FEDCBA, 0xFF0000FF};
    }
}

constexpr std::array<std::uint8_t, kWidth * kHeight> kPlaneBytes = {0, 1, 0x80, 255, 0x7F, 0, 255, 2};

using Cell = std::tuple<int, int, int>;  // source depth, real format, mode

class UploadCellTest : public TransferTest, public ::testing::WithParamInterface<Cell> {};

TEST_P(UploadCellTest, TexelsAsTheTablesSay)
{
    const auto [depth, formatNumber, modeNumber] = GetParam();
    const auto format = static_cast<TextureFormat>(formatNumber);
    const auto mode = static_cast<Mode>(modeNumber);
    const bool plane = mode == Mode::AlphaPlane;

    HostSurface source = MakeSurface(kSourceWidth, kSourceHeight, depth, plane);
    FillSurface(source.get(), 0xC3);
    ZovsSetTransparentColor(source.get(), kKey);
    const auto values = SourcePixels(depth);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        SetPixel(source.get(), kX + i % kWidth, kY + i / kWidth, values[i]);
        if (plane) SetPlane(source.get(), kX + i % kWidth, kY + i / kWidth, kPlaneBytes[i]);
    }
    // This device makes no R8G8B8 texture: an X8R8G8B8 one stands in, described as R8G8B8.
    if (format == TextureFormat::R8G8B8) {
        CreateFirstTextureAs(D3DFMT_X8R8G8B8);
        DescribeLevelsAs(D3DFMT_R8G8B8);
    } else {
        CreateFirstTextureAs(static_cast<D3DFORMAT>(formatNumber));
    }

    ComReference<api::Texture> texture;
    *texture.Out() = CreateTextureFromSurface(source.get(), kX, kY, kWidth, kHeight, mode == Mode::Opaque, 1);
    ASSERT_NE(texture.Get(), nullptr);
    EXPECT_EQ(static_cast<int>(LevelOf(texture.Get()).Format), formatNumber);
    const std::vector<std::uint32_t> texels =
        ReadTexels(texture.Get(), pixels::BytesPerTexel(format), kWidth, kHeight);
    ASSERT_EQ(texels.size(), values.size());
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const std::uint32_t expected = pixels::test::ReferenceUploadTexel(depth, format, mode, values[i],
                                                                          plane ? kPlaneBytes[i] : 0, kKey);
        EXPECT_EQ(texels[i], expected) << std::hex << "pixel 0x" << values[i] << " at " << std::dec << i;
    }
    EXPECT_EQ(ZovsLockDepth(source.get()), 0);
}

std::vector<Cell> EveryCell()
{
    std::vector<Cell> cells;
    for (const int depth : {15, 16, 24, 32})
        for (int format = pixels::kFirstTextureFormat; format <= pixels::kLastTextureFormat; ++format)
            for (int mode = 0; mode < 3; ++mode) cells.emplace_back(depth, format, mode);
    return cells;
}

std::string CellName(const ::testing::TestParamInfo<Cell>& info)
{
    static const char* const kModes[] = {"Opaque", "ColorKey", "AlphaPlane"};
    return "Depth" + std::to_string(std::get<0>(info.param)) + "_Format" + std::to_string(std::get<1>(info.param))
        + "_" + kModes[std::get<2>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryCell, UploadCellTest, ::testing::ValuesIn(EveryCell()), CellName);

}  // namespace
}  // namespace transfer_test
