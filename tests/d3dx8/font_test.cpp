// The font on the real Direct3D 8 device: GDI's layout and glyphs, drawn as coverage
// modulated by the colour, measured by DT_CALCRECT, cached.
#include <gtest/gtest.h>

#include <cstring>

#include "d3d8_device.h"
#include "d3dx8/d3dx8.h"
#include "device_faults.h"
#include "gdi_text.h"

namespace d3dx8_test {
namespace {

LOGFONTA testFont(LONG height = -14)
{
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(font.lfFaceName, "Arial");
    return font;
}

struct TextCase {
    const char* name;
    const char* text;
    RECT rect;
    DWORD format;
    // This Wine's D3DX9 font neither expands tabs nor turns '&' into an underline,
    // which GDI's DrawText (and so our font) does.
    bool d3dx9Differs = false;
};

const TextCase kTextCases[] = {
    {"LeftTop", "Hello, Wg!", {5, 5, 120, 40}, DT_LEFT | DT_TOP},
    {"Centred", "Hello, Wg!", {5, 5, 120, 40}, DT_CENTER},
    {"RightAligned", "Hello, Wg!", {5, 5, 120, 40}, DT_RIGHT},
    {"CentredBothWays", "Hello, Wg!", {5, 5, 120, 60}, DT_SINGLELINE | DT_CENTER | DT_VCENTER},
    {"BottomRight", "Hello, Wg!", {5, 5, 120, 90}, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT},
    {"RightAndCentred", "Hi", {5, 5, 120, 40}, DT_SINGLELINE | DT_RIGHT | DT_CENTER},
    {"WordBreak", "The quick brown fox jumps over", {4, 4, 70, 92}, DT_WORDBREAK},
    {"WordBreakCentred", "The quick brown fox jumps over", {4, 4, 90, 92}, DT_WORDBREAK | DT_CENTER},
    {"ExpandTabs", "a\tb\tc", {4, 30, 124, 60}, DT_EXPANDTABS, true},
    {"Prefix", "&File &&", {10, 10, 120, 40}, DT_LEFT, true},
    {"NoPrefix", "&File &&", {10, 10, 120, 40}, DT_NOPREFIX},
    {"Clipped", "Overflowing", {40, 40, 70, 50}, DT_LEFT},
    {"NotClipped", "Overflowing", {40, 40, 70, 50}, DT_LEFT | DT_NOCLIP},
    {"CentredOnAPoint", "Point", {64, 48, 64, 48},
     DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOCLIP},
};

class TextLayout : public testing::TestWithParam<TextCase> {
protected:
    TextCall call() const
    {
        const TextCase& c = GetParam();
        return TextCall{testFont(), c.text, c.rect, c.format, 0xFFFFFFFF};
    }
};

TEST_P(TextLayout, DrawsWhatGdiDraws)
{
    // Coverage drawn white over black with alpha blending gives GDI's pixels back,
    // within one level of blending round-off.
    const TextCall text = call();
    const GdiText expected = drawWithGdi(text.font, text.text, text.rect, text.format);
    const TextResult drawn = layer::drawText(text);
    ASSERT_FALSE(litBox(expected.image).empty());
    const Comparison comparison = compareImages(drawn.image, expected.image, 1);
    EXPECT_EQ(comparison.differing, 0u) << "first at " << comparison.firstDifference;
    EXPECT_EQ(drawn.answer, expected.answer);
    EXPECT_TRUE(EqualRect(&drawn.rect, &text.rect)) << "a draw leaves the rectangle alone";
}

TEST_P(TextLayout, PlacesTextWhereTheD3dx9FontDoes)
{
    // This Wine's D3DX9 font rasterises glyph by glyph with GetGlyphOutline, so its
    // pixels are not GDI's: it puts its glyphs about a pixel up and left of GDI's
    // and its smoothing gives about a fifth less ink. Allowed: 2 pixels for each side
    // of the ink box, 1.5 pixels for the ink's centre, 30 % for the amount of ink.
    // Its answer is DrawText's, as ours is.
    if (GetParam().d3dx9Differs) GTEST_SKIP() << "a departure of this Wine's D3DX9 font";
    const TextCall text = call();
    const TextResult expected = platform::drawText(text);
    const TextResult drawn = layer::drawText(text);
    const Box want = litBox(expected.image), got = litBox(drawn.image);
    EXPECT_NEAR(got.left, want.left, 2);
    EXPECT_NEAR(got.top, want.top, 2);
    EXPECT_NEAR(got.right, want.right, 2);
    EXPECT_NEAR(got.bottom, want.bottom, 2);
    const Centre centre = inkCentre(drawn.image), wantedCentre = inkCentre(expected.image);
    EXPECT_NEAR(centre.x, wantedCentre.x, 1.5);
    EXPECT_NEAR(centre.y, wantedCentre.y, 1.5);
    const double ink = double(inkOf(drawn.image)), wantedInk = double(inkOf(expected.image));
    EXPECT_NEAR(ink, wantedInk, wantedInk * 0.3);
    EXPECT_EQ(drawn.answer, expected.answer);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextLayout, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextMeasuring, CalcRectWritesGdisRectangleAndDrawsNothing)
{
    IDirect3DDevice8* device = testDevice();
    ComRef<ID3DXFont> font;
    const LOGFONTA description = testFont();
    ASSERT_EQ(D3DXCreateFontIndirect(device, &description, font.put()), D3D_OK);
    DeviceFaults faults(device);
    for (const TextCase& c : kTextCases) {
        const DWORD format = c.format | DT_CALCRECT;
        const GdiText expected = drawWithGdi(description, c.text, c.rect, format);
        RECT rect = c.rect;
        beginFrame(device);
        const int answer = font->DrawTextA(c.text, -1, &rect, format, 0xFFFFFFFF);
        const Image image = endFrame(device);
        EXPECT_EQ(answer, expected.answer) << c.name;
        EXPECT_TRUE(EqualRect(&rect, &expected.rect)) << c.name;
        EXPECT_TRUE(litBox(image).empty()) << c.name;
    }
    EXPECT_EQ(faults.texturesCreated, 0);
}

TEST(TextMeasuring, CalcRectAgreesWithTheD3dx9FontForOneLineAtTheTopLeft)
{
    // For aligned text this Wine's D3DX9 moves the measured rectangle to where the
    // text would be drawn, and its wrapped lines come out a few pixels narrower than
    // GDI's; GDI (and so our font) keeps the rectangle's top-left corner.
    TextCall call{testFont(), "Hello, Wg!", {5, 5, 6, 6}, DT_LEFT | DT_CALCRECT};
    const TextResult expected = platform::drawText(call);
    const TextResult measured = layer::drawText(call);
    EXPECT_EQ(measured.answer, expected.answer);
    EXPECT_TRUE(EqualRect(&measured.rect, &expected.rect));
}

class FontDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        device = testDevice();
        ASSERT_NE(device, nullptr);
        const LOGFONTA description = testFont(-20);
        ASSERT_EQ(D3DXCreateFontIndirect(device, &description, font.put()), D3D_OK);
    }

    Image draw(const char* text, RECT rect, D3DCOLOR colour, std::uint32_t background = 0xFF000000)
    {
        beginFrame(device, background);
        ComRef<ID3DXSprite> sprite;
        D3DXCreateSprite(device, sprite.put());
        sprite->Begin();
        font->DrawTextA(text, -1, &rect, DT_LEFT, colour);
        sprite->End();
        return endFrame(device);
    }

    IDirect3DDevice8* device = nullptr;
    ComRef<ID3DXFont> font;
};

TEST_F(FontDrawing, ColourModulatesTheCoverage)
{
    const Image white = draw("Colour", {4, 4, 120, 40}, 0xFFFFFFFF);
    const Image red = draw("Colour", {4, 4, 120, 40}, 0xFFFF0000);
    const Image faint = draw("Colour", {4, 4, 120, 40}, 0x80FFFFFF);
    EXPECT_EQ(inkOf(red, 16), inkOf(white, 16));
    EXPECT_EQ(inkOf(red, 8), 0);
    EXPECT_EQ(inkOf(red, 0), 0);
    const double half = double(inkOf(white)) / 2;
    EXPECT_NEAR(double(inkOf(faint)), half, half / 50);
}

TEST_F(FontDrawing, DrawingTheSameTextAgainMakesNoTexture)
{
    DeviceFaults faults(device);
    const Image first = draw("Cached text", {10, 10, 120, 40}, 0xFFFFFFFF);
    EXPECT_EQ(faults.texturesCreated, 1);
    const Image again = draw("Cached text", {10, 10, 120, 40}, 0xFF00FF00);
    const Image moved = draw("Cached text", {13, 30, 123, 60}, 0xFFFFFFFF);
    EXPECT_EQ(faults.texturesCreated, 1);
    EXPECT_EQ(inkOf(again, 8), inkOf(first, 8));
    const Box box = litBox(first), movedBox = litBox(moved);
    EXPECT_EQ(movedBox.left, box.left + 3);
    EXPECT_EQ(movedBox.top, box.top + 20);
    EXPECT_EQ(inkOf(moved), inkOf(first));
    draw("Other text", {10, 10, 120, 40}, 0xFFFFFFFF);
    EXPECT_EQ(faults.texturesCreated, 2);
}

TEST_F(FontDrawing, QueuedSpritesAreDrawnFirst)
{
    // A red quad queued under the text: drawn after it, it would hide the text.
    ComRef<ID3DXSprite> sprite;
    ASSERT_EQ(D3DXCreateSprite(device, sprite.put()), D3D_OK);
    ComRef<IDirect3DTexture8> red = makeTexture(device, solidTexture(120, 40, 0xFFFF0000));
    const D3DXVECTOR2 corner{0, 0};
    RECT rect{4, 4, 120, 40};
    beginFrame(device);
    sprite->Begin();
    sprite->Draw(red.get(), nullptr, nullptr, nullptr, 0, &corner, 0xFFFFFFFF);
    font->DrawTextA("On top", -1, &rect, DT_LEFT, 0xFF00FF00);
    sprite->End();
    const Image image = endFrame(device);
    EXPECT_GT(inkOf(image, 8), 0) << "green text over the red quad";
    EXPECT_EQ(image.at(119, 39), 0xFF0000u);
}

TEST_F(FontDrawing, DrawsWithTheCurrentBlendStates)
{
    // Additive ink, as the driver sets it after opening its batch: the text adds to
    // the grey and the grey around it stays.
    RECT rect{4, 4, 120, 40};
    beginFrame(device, 0xFF404040);
    ComRef<ID3DXSprite> sprite;
    D3DXCreateSprite(device, sprite.put());
    sprite->Begin();
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    font->DrawTextA("Added", -1, &rect, DT_LEFT, 0xFF404040);
    sprite->End();
    const Image image = endFrame(device);
    const Box box = litBox(image, 0x404040);
    ASSERT_FALSE(box.empty());
    std::uint32_t brightest = 0;
    for (const std::uint32_t pixel : image.pixels) brightest = std::max(brightest, (pixel >> 8) & 0xFF);
    EXPECT_GE(brightest, 0x7Fu);
    EXPECT_EQ(image.at(2, 2), 0x404040u);
}

TEST_F(FontDrawing, KeepsTheFilterStateOfTheCaller)
{
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_ANISOTROPIC);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_LINEAR);
    draw("Filters", {4, 4, 120, 40}, 0xFFFFFFFF);
    DWORD magnification = 0, minification = 0;
    device->GetTextureStageState(0, D3DTSS_MAGFILTER, &magnification);
    device->GetTextureStageState(0, D3DTSS_MINFILTER, &minification);
    EXPECT_EQ(magnification, DWORD(D3DTEXF_LINEAR)) << "the sprite's Begin set it";
    EXPECT_EQ(minification, DWORD(D3DTEXF_LINEAR));
    RECT rect{4, 4, 120, 40};
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_ANISOTROPIC);
    beginFrame(device);
    font->DrawTextA("Filters", -1, &rect, DT_LEFT, 0xFFFFFFFF);
    endFrame(device);
    device->GetTextureStageState(0, D3DTSS_MAGFILTER, &magnification);
    EXPECT_EQ(magnification, DWORD(D3DTEXF_ANISOTROPIC));
}

TEST(FontCreation, RefusesMissingArguments)
{
    const LOGFONTA description = testFont();
    ID3DXFont* font = reinterpret_cast<ID3DXFont*>(1);
    EXPECT_EQ(D3DXCreateFontIndirect(nullptr, &description, &font), D3DERR_INVALIDCALL);
    EXPECT_EQ(font, nullptr);
    EXPECT_EQ(D3DXCreateFontIndirect(testDevice(), nullptr, &font), D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXCreateFontIndirect(testDevice(), &description, nullptr), D3DERR_INVALIDCALL);
}

}  // namespace
}  // namespace d3dx8_test
