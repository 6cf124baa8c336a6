// Host surface -> texture -> host surface on screens of every depth (the display's
// format injected before each screen is made), through both pools: every pixel comes
// back as the two conversions make it, and unchanged wherever the texture's format
// keeps the host's channels.
#include <string>
#include <tuple>

#include "driver/api/com_reference.h"
#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/upload_format.h"
#include "driver/pixels/texture_readback.h"
#include "driver/pixels/texture_upload.h"
#include "tests/pixel_transfer/transfer_fixture.h"
#include "tests/pixels/reference_conversions.h"

namespace transfer_test {
namespace {

using pixels::TextureFormat;
using Mode = pixels::TextureTransparencyMode;

// Full red and blue without green. The low three bits of each channel are 0, so packing to five
// bits loses nothing: the key is 0x7C1F at depth 15 and 0xF81F at depth 16.
constexpr COLORREF kKey = 0x00F800F8;
constexpr int kSide = 16;

struct Widths {
    int r;
    int g;
    int b;
};

// Bits of red, green and blue in a host pixel; depths 24 and 32 share the last line.
Widths HostWidths(int depth)
{
    if (depth == 15) return {5, 5, 5};
    if (depth == 16) return {5, 6, 5};
    return {8, 8, 8};
}

Widths FormatWidths(TextureFormat format)
{
    switch (format) {
    case TextureFormat::R5G6B5: return {5, 6, 5};
    case TextureFormat::X1R5G5B5:
    case TextureFormat::A1R5G5B5: return {5, 5, 5};
    case TextureFormat::A4R4G4B4: return {4, 4, 4};
    default: return {8, 8, 8};
    }
}

// True when no channel of the texture is narrower than the host's. Depth 15 through R5G6B5 keeps
// its colour; depth 16 through X1R5G5B5 does not, as green has 5 bits against 6.
bool KeepsColour(int depth, TextureFormat format)
{
    const Widths host = HostWidths(depth);
    const Widths texture = FormatWidths(format);
    return texture.r >= host.r && texture.g >= host.g && texture.b >= host.b;
}

// The bits of a host pixel that carry colour: bit 15 and the X byte do not.
std::uint32_t ColourBits(int depth)
{
    if (depth == 15) return 0x7FFF;
    if (depth == 16) return 0xFFFF;
    return 0xFFFFFF;
}

// Bit 15 and the X byte travel only through the formats whose layout is the host's,
// and only in system memory: what a default-pool texture keeps there is the device's.
std::uint32_t KeptBits(int depth, TextureFormat format, bool managed)
{
    const bool sameLayout = (depth == 15 && format == TextureFormat::X1R5G5B5)
        || (depth == 32 && format == TextureFormat::X8R8G8B8);
    // A mask for comparing pixels: all bits count where the layout is shared and managed,
    // otherwise only the colour bits.
    return sameLayout && managed ? 0xFFFFFFFF : ColourBits(depth);
}

// This Wine's D3DXLoadSurfaceFromSurface refuses (D3DXERR_INVALIDDATA) default-pool
// levels of these two formats; the Direct3D 8 build copies them with CopyRects.
bool CanReadBack(TextureFormat format, bool managed)
{
    if (managed || kDirect3D8 || !rig::RunningOnWine()) return true;
    return format != TextureFormat::A1R5G5B5 && format != TextureFormat::A4R4G4B4;
}

// Spread values, the key's form among them.
std::uint32_t SourcePixel(int depth, int i)
{
    // The product wraps modulo 2^32 and scatters the index over all 32 bits, the same way on every
    // run.
    const std::uint32_t mixed = static_cast<std::uint32_t>(i) * 0x9E3779B1u;
    // Every seventh pixel has the key's colour, starting with the first. At depth 32 its X byte
    // varies, so the key must be recognised by its colour bits alone.
    if (i % 7 == 0) {
        if (depth == 15) return 0x7C1F;
        if (depth == 16) return 0xF81F;
        return 0xF800F8 | (depth == 32 ? mixed & 0xFF000000 : 0);
    }
    // The upper half is taken, so at depth 15 bit 15 is set in some pixels too.
    if (depth == 15 || depth == 16) return mixed >> 16;
    return depth == 24 ? mixed & 0xFFFFFF : mixed;
}

std::uint8_t PlaneByte(TextureFormat format, int i)
{
    // A 1- or 4-bit alpha carries only all or nothing, and a nibble widens to 0xF0.
    if (format != TextureFormat::A8R8G8B8) return i % 3 == 0 ? 0 : 0xFF;
    // 37 is odd, so the 256 pixels of a 16 x 16 surface take each byte value exactly once.
    return static_cast<std::uint8_t>(i * 37);
}

using Trip = std::tuple<D3DFORMAT, int>;  // the display's format, managed

class RoundTripTest : public TransferTest, public ::testing::WithParamInterface<Trip> {
protected:
    void TearDown() override
    {
        // Null when the test failed before its screen was made. Otherwise the screen goes before
        // the base takes down the rest.
        if (tripScreen != nullptr) tripScreen->Destroy();
        TransferTest::TearDown();
    }

    rig::Window window{64, 64};
    ScreenSurface* tripScreen = nullptr;
};

TEST_P(RoundTripTest, PixelsComeBackWhereTheFormatKeepsThem)
{
    const auto [display, managed] = GetParam();
    // The screen becomes the current one, so the upload and the read-back below both work on its
    // device.
    tripScreen = NewCurrentScreen(display, window);
    ASSERT_NE(tripScreen, nullptr);
    const int screenDepth = tripScreen->depth;
    ASSERT_EQ(screenDepth, display == D3DFMT_X1R5G5B5 ? 15 : display == D3DFMT_R5G6B5 ? 16 : 32);

    for (const int depth : {15, 16, 24, 32}) {
        for (int modeNumber = 0; modeNumber < 3; ++modeNumber) {
            const auto mode = static_cast<Mode>(modeNumber);
            // The texture's format follows from the screen's depth and the mode, not from the
            // source's depth, so a 32-bit surface may well pass through a 16-bit texture.
            const TextureFormat format = pixels::RequestedTextureFormat(screenDepth, mode);
            const bool plane = mode == Mode::AlphaPlane;
            SCOPED_TRACE(::testing::Message() << "depth " << depth << " mode " << modeNumber << " format "
                                              << static_cast<int>(format));
            HostSurface source = MakeSurface(kSide, kSide, depth, plane);
            ZovsSetTransparentColor(source.get(), kKey);
            for (int i = 0; i < kSide * kSide; ++i) {
                SetPixel(source.get(), i % kSide, i / kSide, SourcePixel(depth, i));
                if (plane) SetPlane(source.get(), i % kSide, i / kSide, PlaneByte(format, i));
            }
            // The call is told only whether the mode is opaque. The other two modes differ here in
            // whether the source has a plane.
            ComReference<api::Texture> texture;
            *texture.Out() = CreateTextureFromSurface(source.get(), 0, 0, kSide, kSide, mode == Mode::Opaque, managed);
            ASSERT_NE(texture.Get(), nullptr);
            const D3DSURFACE_DESC level = LevelOf(texture.Get());
            // The references below calculate with the requested format, so a texture of another
            // format would make their results meaningless.
            ASSERT_EQ(static_cast<int>(level.Format), static_cast<int>(format));
            ASSERT_EQ(level.Pool, managed != 0 ? D3DPOOL_MANAGED : D3DPOOL_DEFAULT);
            // Skipped only after the upload was checked, so the format and the pool are still
            // tested for these textures.
            if (!CanReadBack(format, managed != 0)) continue;

            HostSurface back = MakeSurface(kSide, kSide, depth, plane);
            // The same key as on the way in, so that transparent pixels return in the key's
            // colour.
            ZovsSetTransparentColor(back.get(), kKey);
            ASSERT_EQ(CopyTextureToMemorySurface(back.get(), 0, 0, texture.Get(), kSide, kSide, 0, 0, kSide, kSide, 0), 1);

            const bool keeps = KeepsColour(depth, format);
            const std::uint32_t kept = KeptBits(depth, format, managed != 0);
            int mismatches = 0;
            // Stops after four mismatches, since a broken conversion would otherwise report up to
            // 256 pixels for each combination.
            for (int i = 0; i < kSide * kSide && mismatches < 4; ++i) {
                const int x = i % kSide;
                const int y = i / kSide;
                const std::uint32_t pixel = Pixel(source.get(), x, y);
                const std::uint8_t planeByte = plane ? Plane(source.get(), x, y) : 0;
                // The expected pixel takes the same way as the real one: the reference upload
                // makes a texel, and the reference read-back turns that texel into a pixel again.
                const std::uint32_t texel =
                    pixels::test::ReferenceUploadTexel(depth, format, mode, pixel, planeByte, kKey);
                const pixels::test::ReferenceHostPixel twice =
                    pixels::test::ReferenceReadBack(format, depth, plane, texel, kKey);
                const std::uint32_t result = Pixel(back.get(), x, y) & kept;
                // The result must match the two reference conversions in every case. Where the
                // format keeps the colour it must also equal the source pixel itself, which would
                // catch an error that both references share. The plane byte is held against the
                // source only for A8R8G8B8, because narrower alphas cannot carry every value.
                const bool wrong = result != (twice.pixel & kept) || (keeps && result != (pixel & kept))
                    || (plane && Plane(back.get(), x, y) != twice.planeByte)
                    || (plane && keeps && format == TextureFormat::A8R8G8B8 && Plane(back.get(), x, y) != planeByte);
                if (wrong) {
                    ++mismatches;
                    ADD_FAILURE() << std::hex << "0x" << pixel << " came back as 0x" << Pixel(back.get(), x, y)
                                  << ", plane 0x" << int{planeByte} << " as 0x" << int{plane ? Plane(back.get(), x, y) : 0};
                }
            }
        }
    }
}

std::string TripName(const ::testing::TestParamInfo<Trip>& info)
{
    const D3DFORMAT display = std::get<0>(info.param);
    const char* depth = display == D3DFMT_X1R5G5B5 ? "Screen15" : display == D3DFMT_R5G6B5 ? "Screen16" : "Screen32";
    return std::string(depth) + (std::get<1>(info.param) != 0 ? "_Managed" : "_DefaultPool");
}

// Three display formats times two pools make six tests, each of which goes through four depths and
// three modes.
INSTANTIATE_TEST_SUITE_P(EveryScreenDepth, RoundTripTest,
                         ::testing::Combine(::testing::Values(D3DFMT_X1R5G5B5, D3DFMT_R5G6B5, D3DFMT_X8R8G8B8),
                                            ::testing::Values(1, 0)),
                         TripName);

}  // namespace
}  // namespace transfer_test
