// The upload's worked examples, exact to the bit, on textures of the real device; the
// format the current screen's depth and the mode ask for.
#include <string>
#include <tuple>

#include "driver/api/com_reference.h"
#include "driver/pixels/texture_upload.h"
#include "tests/pixel_transfer/transfer_fixture.h"

namespace transfer_test {
namespace {

// At 15 bits a channel keeps its top five bits, so 0xFF and 0xF8 both become 31 and this key
// equals 0x7C1F. Widened to eight bits, 31 gives 0xF8, which differs from 0xFF; that is why the
// A8R8G8B8 examples with this key stay opaque.
constexpr COLORREF kMagentaFF = 0x00FF00FF;  // R and B 0xFF, G 0
constexpr COLORREF kMagentaF8 = 0x00F800F8;
// A COLORREF holds red in its lowest byte: R 0x12, G 0x34, B 0x56. A 24-bit pixel holds blue
// there, hence the reversed order.
constexpr COLORREF kColour123456 = 0x00563412;  // the 24-bit form 0x123456

// `Opaque` passes 1 as the upload's opaque argument and the other two pass 0. `AlphaPlane` differs
// from `ColorKey` in that the source is made with a plane.
enum class Switch { Opaque, ColorKey, AlphaPlane };

struct Example {
    const char* what;
    int screenDepth;
    D3DFORMAT forced;  // D3DFMT_UNKNOWN: the format the screen's depth and the mode ask for
    int depth;
    Switch mode;
    std::uint32_t pixel;
    // Put into the source's plane in `AlphaPlane` mode; the other modes leave it unused.
    std::uint8_t planeByte;
    COLORREF key;
    D3DFORMAT format;  // the texture's
    std::uint32_t texel;
};

// Worked by hand, 0x7C1F is R 31, G 0, B 31. In A4R4G4B4 five bits drop to four, 31 >> 1 = 15, and
// a keyed pixel has alpha 0, giving 0x0F0F. In A8R8G8B8 31 << 3 = 0xF8, giving 0x00F800F8 when
// keyed and 0xFFF800F8 when not. A green of six bits widens by two, 63 << 2 = 0xFC.
constexpr Example kExamples[] = {
    {"0x7C1F keyed by R, B 0xFF in A1R5G5B5", 15, D3DFMT_UNKNOWN, 15, Switch::ColorKey, 0x7C1F, 0, kMagentaFF,
     D3DFMT_A1R5G5B5, 0x7C1F},
    {"0xFC1F keyed by R, B 0xFF in A1R5G5B5, bit 15 replaced", 15, D3DFMT_UNKNOWN, 15, Switch::ColorKey, 0xFC1F, 0,
     kMagentaFF, D3DFMT_A1R5G5B5, 0x7C1F},
    {"0x7C1F keyed by R, B 0xFF in A4R4G4B4", 16, D3DFMT_UNKNOWN, 15, Switch::ColorKey, 0x7C1F, 0, kMagentaFF,
     D3DFMT_A4R4G4B4, 0x0F0F},
    {"0xFC1F keyed by R, B 0xFF in A4R4G4B4", 16, D3DFMT_UNKNOWN, 15, Switch::ColorKey, 0xFC1F, 0, kMagentaFF,
     D3DFMT_A4R4G4B4, 0x0F0F},
    {"0x7C1F stays opaque against R, B 0xFF in A8R8G8B8", 32, D3DFMT_UNKNOWN, 15, Switch::ColorKey, 0x7C1F, 0,
     kMagentaFF, D3DFMT_A8R8G8B8, 0xFFF800F8},
    {"0xFC1F stays opaque against R, B 0xFF in A8R8G8B8", 32, D3DFMT_UNKNOWN, 15, Switch::ColorKey, 0xFC1F, 0,
     kMagentaFF, D3DFMT_A8R8G8B8, 0xFFF800F8},
    {"0x7C1F keyed by R, B 0xF8 in A1R5G5B5", 15, D3DFMT_UNKNOWN, 15, Switch::ColorKey, 0x7C1F, 0, kMagentaF8,
     D3DFMT_A1R5G5B5, 0x7C1F},
    {"0x7C1F keyed by R, B 0xF8 in A4R4G4B4", 16, D3DFMT_UNKNOWN, 15, Switch::ColorKey, 0x7C1F, 0, kMagentaF8,
     D3DFMT_A4R4G4B4, 0x0F0F},
    {"0x7C1F keyed by R, B 0xF8 in A8R8G8B8 keeps its colour", 32, D3DFMT_UNKNOWN, 15, Switch::ColorKey, 0x7C1F, 0,
     kMagentaF8, D3DFMT_A8R8G8B8, 0x00F800F8},
    {"a keyed 32-bit pixel, whatever its X byte, is all zero", 32, D3DFMT_UNKNOWN, 32, Switch::ColorKey, 0x7F123456,
     0, kColour123456, D3DFMT_A8R8G8B8, 0x00000000},
    {"a keyed 24-bit pixel keeps its colour bytes", 32, D3DFMT_UNKNOWN, 24, Switch::ColorKey, 0x123456, 0,
     kColour123456, D3DFMT_A8R8G8B8, 0x00123456},
    {"the X byte 0x7F stays in X8R8G8B8", 32, D3DFMT_UNKNOWN, 32, Switch::Opaque, 0x7F123456, 0, 0, D3DFMT_X8R8G8B8,
     0x7F123456},
    {"the X byte 0x7F becomes alpha 0xFF in opaque A8R8G8B8", 32, D3DFMT_A8R8G8B8, 32, Switch::Opaque, 0x7F123456, 0,
     0, D3DFMT_A8R8G8B8, 0xFF123456},
    {"a 15-bit pixel gets the X byte 0", 32, D3DFMT_UNKNOWN, 15, Switch::Opaque, 0xFFFF, 0, 0, D3DFMT_X8R8G8B8,
     0x00F8F8F8},
    {"a 16-bit pixel gets the X byte 0", 32, D3DFMT_UNKNOWN, 16, Switch::Opaque, 0xFFFF, 0, 0, D3DFMT_X8R8G8B8,
     0x00F8FCF8},
    {"a 24-bit pixel gets the X byte 0", 32, D3DFMT_UNKNOWN, 24, Switch::Opaque, 0x123456, 0, 0, D3DFMT_X8R8G8B8,
     0x00123456},
    {"bit 15 stays as X in X1R5G5B5", 15, D3DFMT_UNKNOWN, 15, Switch::Opaque, 0x8001, 0, 0, D3DFMT_X1R5G5B5, 0x8001},
    {"bit 15 is replaced by the alpha in A1R5G5B5", 15, D3DFMT_A1R5G5B5, 15, Switch::AlphaPlane, 0x8001, 0, 0,
     D3DFMT_A1R5G5B5, 0x0001},
    {"white 0x7FFF widens to 0xF8 with alpha 0xFF", 32, D3DFMT_A8R8G8B8, 15, Switch::Opaque, 0x7FFF, 0, 0,
     D3DFMT_A8R8G8B8, 0xFFF8F8F8},
    {"white 0xFFFF widens to F8 FC F8", 32, D3DFMT_A8R8G8B8, 16, Switch::Opaque, 0xFFFF, 0, 0, D3DFMT_A8R8G8B8,
     0xFFF8FCF8},
    {"alpha byte 1 is opaque in A1R5G5B5", 15, D3DFMT_A1R5G5B5, 15, Switch::AlphaPlane, 0x0001, 1, 0, D3DFMT_A1R5G5B5,
     0x8001},
    {"alpha byte 1 is opaque in A4R4G4B4", 16, D3DFMT_UNKNOWN, 16, Switch::AlphaPlane, 0x0000, 1, 0, D3DFMT_A4R4G4B4,
     0xF000},
    {"alpha byte 1 stays 1 in A8R8G8B8", 32, D3DFMT_UNKNOWN, 32, Switch::AlphaPlane, 0x00123456, 1, 0,
     D3DFMT_A8R8G8B8, 0x01123456},
};

class UploadExampleTest : public TransferTest, public ::testing::WithParamInterface<Example> {};

TEST_P(UploadExampleTest, GivesTheTexel)
{
    const Example& example = GetParam();
    // The upload takes its format from this field, so it must be set before the call. The fixture
    // restores it.
    screen->depth = example.screenDepth;
    const bool plane = example.mode == Switch::AlphaPlane;
    HostSurface source = MakeSurface(1, 1, example.depth, plane);
    SetPixel(source.get(), 0, 0, example.pixel);
    if (plane) SetPlane(source.get(), 0, 0, example.planeByte);
    ZovsSetTransparentColor(source.get(), example.key);
    // The rule must stand before the upload creates its texture. It changes the texture that is
    // made, not the format the upload asks for.
    if (example.forced != D3DFMT_UNKNOWN) CreateFirstTextureAs(example.forced);

    ComReference<api::Texture> texture;
    *texture.Out() = CreateTextureFromSurface(source.get(), 0, 0, 1, 1, example.mode == Switch::Opaque, 1);
    ASSERT_NE(texture.Get(), nullptr);
    // Stops here on another format, since the texel size and the expected bits below hold for this
    // one alone.
    ASSERT_EQ(LevelOf(texture.Get()).Format, example.format);
    // The other formats in the table, A1R5G5B5, X1R5G5B5 and A4R4G4B4, have two bytes per texel. A
    // new example in a format of another size needs a change here.
    const int bytes = example.format == D3DFMT_A8R8G8B8 || example.format == D3DFMT_X8R8G8B8 ? 4 : 2;
    EXPECT_EQ(ReadTexels(texture.Get(), bytes, 1, 1), std::vector<std::uint32_t>{example.texel});
}

INSTANTIATE_TEST_SUITE_P(Examples, UploadExampleTest, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& info) { return "Example" + std::to_string(info.index); });

// The format asked of D3DX, by the current screen's depth (not the source's) and mode.
struct FormatChoice {
    int screenDepth;
    D3DFORMAT opaque;
    D3DFORMAT colourKey;
    D3DFORMAT alphaPlane;
};

// A plane on a 15-bit screen asks for A4R4G4B4, where a key asks for A1R5G5B5. The `AlphaPlane`
// examples above that expect A1R5G5B5 therefore have to force it.
constexpr FormatChoice kChoices[] = {
    {15, D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4},
    {16, D3DFMT_R5G6B5, D3DFMT_A4R4G4B4, D3DFMT_A4R4G4B4},
    {24, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8},
    {32, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8, D3DFMT_A8R8G8B8},
};

TEST_F(TransferTest, TheScreensDepthAndTheModeChooseTheFormat)
{
    for (const FormatChoice& choice : kChoices) {
        screen->depth = choice.screenDepth;
        // The opaque case has a plane on purpose, to show that the plane does not change the
        // format. The other two cases differ by the plane alone.
        for (const auto& [opaque, plane, format] : {std::tuple{1, true, choice.opaque},
                                                    std::tuple{0, false, choice.colourKey},
                                                    std::tuple{0, true, choice.alphaPlane}}) {
            SCOPED_TRACE(::testing::Message() << "screen " << choice.screenDepth << " opaque " << opaque << " plane " << plane);
            // The source stays at depth 16 for all four screens, so a format that followed the
            // source instead of the screen would fail at 15, 24 or 32.
            HostSurface source = MakeSurface(2, 2, 16, plane);
            // Limits the creations counted below to this pass; the record still holds those of
            // earlier passes.
            const rig::Mark mark = rig::Now();
            ComReference<api::Texture> texture;
            *texture.Out() = CreateTextureFromSurface(source.get(), 0, 0, 2, 2, opaque, 1);
            ASSERT_NE(texture.Get(), nullptr);
            const std::vector<TextureCreation> creations = TextureCreations(mark);
            ASSERT_EQ(creations.size(), 1u);
            EXPECT_EQ(creations[0].format, format);
            EXPECT_EQ(creations[0].pool, D3DPOOL_MANAGED);
            EXPECT_EQ(LevelOf(texture.Get()).Format, format);
        }
    }
}

// The opaque switch wins: the plane is not read, and a 32-bit screen asks for X8R8G8B8.
TEST_F(TransferTest, TheOpaqueSwitchWinsOverAnAlphaPlane)
{
    HostSurface source = MakeSurface(1, 1, 32, true);
    SetPixel(source.get(), 0, 0, 0x11223344);
    SetPlane(source.get(), 0, 0, 0);
    // An alpha byte in the real texture makes the three possible outcomes distinct. A plane that
    // was read would give 0x00223344, an X byte carried over 0x11223344, and the opaque conversion
    // gives 0xFF223344.
    CreateFirstTextureAs(D3DFMT_A8R8G8B8);
    const rig::Mark mark = rig::Now();
    ComReference<api::Texture> texture;
    *texture.Out() = CreateTextureFromSurface(source.get(), 0, 0, 1, 1, 1, 1);
    ASSERT_NE(texture.Get(), nullptr);
    const std::vector<TextureCreation> creations = TextureCreations(mark);
    ASSERT_EQ(creations.size(), 1u);
    EXPECT_EQ(creations[0].format, D3DFMT_X8R8G8B8);  // as asked, before the rule changed it
    EXPECT_EQ(ReadTexels(texture.Get(), 4, 1, 1), std::vector<std::uint32_t>{0xFF223344});
}

}  // namespace
}  // namespace transfer_test
