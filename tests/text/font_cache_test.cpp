// The screen's font cache: one font per description, found again by every field before
// the face name and the face name without case; made with the arguments of its build;
// emptied with the device's resources; nothing cached when the font or the entry
// cannot be made.
#include <cstring>

#include "host/standin/standin_api.h"
#include "tests/text/text_test_support.h"

namespace text_test {
namespace {

class FontCache : public TextTest {
protected:
    int DrawLine(HFONT font)
    {
        RECT rect{10, 10, 150, 40};
        return screen->DrawTextLine("Text", -1, 0, 0, 0, &rect, 0x00FFFFFF, font, 0, 0, 0, 0);
    }

    void InScene(const std::function<void()>& draw)
    {
        screen->BeginRender(1, 0);
        draw();
        screen->EndRender();
    }
};

#if ZOV_D3D_VERSION == 9
// Mip levels 0; escapement, orientation, underline, strike-out and clip precision left
// out of the call.
TEST_F(FontCache, TheD3DX9FontIsMadeFromTheListedFields)
{
    LOGFONTA description = Description("Arial", -17);
    description.lfWidth = 7;
    description.lfEscapement = 90;
    description.lfOrientation = 90;
    description.lfWeight = FW_BOLD;
    description.lfItalic = 1;
    description.lfUnderline = 1;
    description.lfStrikeOut = 1;
    description.lfCharSet = ANSI_CHARSET;
    description.lfOutPrecision = OUT_TT_PRECIS;
    description.lfClipPrecision = CLIP_STROKE_PRECIS;
    description.lfQuality = ANTIALIASED_QUALITY;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    HFONT font = NewFont(description);
    std::string face;
    rig::Override(rig::Api::Function, "D3DXCreateFontA", [&face](rig::Invocation& call) {
        face = call.arg<const char*>(10);
        return call.CallReal();
    });
    const rig::Mark mark = rig::Now();
    InScene([&] { EXPECT_EQ(DrawLine(font), 30); });
    const rig::ArgLists made = rig::CallArgs(rig::Api::Function, "D3DXCreateFontA", mark);
    ASSERT_EQ(made.size(), 1u);
    const std::vector<std::uint32_t>& a = made[0];
    EXPECT_EQ(rig::Real(reinterpret_cast<void*>(a[0])), rig::Real(screen->device));
    EXPECT_EQ(static_cast<int>(a[1]), -17);
    EXPECT_EQ(a[2], 7u);
    EXPECT_EQ(a[3], static_cast<std::uint32_t>(FW_BOLD));
    EXPECT_EQ(a[4], 0u);
    EXPECT_EQ(a[5], 1u);
    EXPECT_EQ(a[6], static_cast<std::uint32_t>(ANSI_CHARSET));
    EXPECT_EQ(a[7], static_cast<std::uint32_t>(OUT_TT_PRECIS));
    EXPECT_EQ(a[8], static_cast<std::uint32_t>(ANTIALIASED_QUALITY));
    EXPECT_EQ(a[9], static_cast<std::uint32_t>(VARIABLE_PITCH | FF_SWISS));
    EXPECT_EQ(face, "Arial");
}
#endif

// The whole description is the key, as GetObjectA gives it.
TEST_F(FontCache, AnEntryKeepsTheWholeDescription)
{
    LOGFONTA description = Description("Arial", 18);
    description.lfUnderline = 1;
    description.lfEscapement = 30;
    HFONT font = NewFont(description);
    InScene([&] { DrawLine(font); });
    ASSERT_EQ(screen->fontCache.Count(), 1);
    LOGFONTA expected{};
    ASSERT_EQ(GetObjectA(font, sizeof expected, &expected), static_cast<int>(sizeof expected));
    EXPECT_EQ(std::memcmp(&screen->fontCache.Cell(0)->logFont, &expected, sizeof expected), 0);
    EXPECT_NE(screen->fontCache.Cell(0)->font, nullptr);
}

// The Direct3D 8 build makes its font from the whole description, underline included;
// the Direct3D 9 build's font has no underline to take.
TEST_F(FontCache, UnderlineReachesOnlyTheD3DX8Font)
{
    LOGFONTA underlined = Description("Arial", 24);
    underlined.lfUnderline = 1;
    HFONT plain = NewFont("Arial", 24);
    HFONT withLine = NewFont(underlined);
    auto draw = [&](HFONT font) {
        Frame(0x000000, [&] {
            RECT rect{10, 10, 150, 60};
            screen->DrawTextLine("ace", -1, 0, 0, 0, &rect, 0x00FFFFFF, font, 0, 0, 0, 0);
        });
        return BackBuffer();
    };
    const rig::Image first = draw(plain);
    const rig::Image second = draw(withLine);
    EXPECT_EQ(first.pixels == second.pixels, !kDirect3D8);
}

struct KeyCase {
    const char* name;
    void (*change)(LOGFONTA&);
    int fonts;  // cache entries after drawing with both descriptions
};

// Case-blind face names share one entry; every field before the face name tells two
// descriptions apart, even those the Direct3D 9 build's font is not made from.
const KeyCase kKeyCases[] = {
    {"FaceNameCase", [](LOGFONTA& d) { std::strcpy(d.lfFaceName, "ARIAL"); }, 1},
    {"FaceNameAfterItsEnd", [](LOGFONTA& d) { d.lfFaceName[7] = 'x'; }, 1},
    {"OtherFace", [](LOGFONTA& d) { std::strcpy(d.lfFaceName, "Arial Black"); }, 2},
    {"Escapement", [](LOGFONTA& d) { d.lfEscapement = 10; }, 2},
    {"Underline", [](LOGFONTA& d) { d.lfUnderline = 1; }, 2},
    {"Height", [](LOGFONTA& d) { d.lfHeight = 21; }, 2},
};

class FontKey : public FontCache, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FontKey, EntriesPerDescription)
{
    const LOGFONTA first = Description("Arial", 20);
    LOGFONTA second = first;
    GetParam().change(second);
    const rig::Mark mark = rig::Now();
    // The cache is asked directly: GetObjectA keeps no bytes after a face name's NUL.
    api::Font* a = screen->GetCachedFont(&first);
    api::Font* b = screen->GetCachedFont(&second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(screen->fontCache.Count(), GetParam().fonts);
    EXPECT_EQ(a == b, GetParam().fonts == 1);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Function, "D3DXCreateFontA", mark), GetParam().fonts);
    }
    // Found again, first match first.
    EXPECT_EQ(screen->GetCachedFont(&second), b);
    EXPECT_EQ(screen->fontCache.Count(), GetParam().fonts);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, FontKey, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FontCache, ArialAndARIALShareOneFontThroughTheOperations)
{
    HFONT lower = NewFont("Arial", 20);
    HFONT upper = NewFont("ARIAL", 20);
    const rig::Mark mark = rig::Now();
    InScene([&] {
        DrawLine(lower);
        DrawLine(upper);
        RECT rect{0, 0, 100, 30};
        screen->DrawTextRect("Text", -1, &rect, 0, 0x00FFFFFF, upper, 0, 0, 0, 0, 0, 0, 0);
    });
    EXPECT_EQ(screen->fontCache.Count(), 1);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Function, "D3DXCreateFontA", mark), 1);
    }
}

// The fonts go with the device's other resources; the next draw makes its font anew.
TEST_F(FontCache, AResetEmptiesTheCache)
{
    HFONT font = NewFont();
    InScene([&] { DrawLine(font); });
    ASSERT_EQ(screen->fontCache.Count(), 1);
    ProxyCachedFonts();
    void* before = screen->fontCache.Cell(0)->font;
    ASSERT_EQ(screen->ResetDevice(), 1);
    EXPECT_EQ(screen->fontCache.Count(), 0);
    EXPECT_LE(rig::ProxyReferences(before), 0);
    const rig::Mark mark = rig::Now();
    InScene([&] { EXPECT_NE(DrawLine(font), 0); });
    EXPECT_EQ(screen->fontCache.Count(), 1);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Function, "D3DXCreateFontA", mark), 1);
    }
}

TEST_F(FontCache, AFontThatCannotBeMadeIsNotCached)
{
    FailFontCreation();
    const LOGFONTA description = Description();
    EXPECT_EQ(screen->GetCachedFont(&description), nullptr);
    EXPECT_EQ(screen->fontCache.Count(), 0);
}

// A font made but not cacheable is let go at once and the draw fails: nothing would
// own it after the draw. The device's count shows nothing holds it.
TEST_F(FontCache, AFontTheCacheCannotTakeIsReleased)
{
    HFONT font = NewFont();
    const ULONG deviceReferences = rig::RefCount(screen->device);
    screen->BeginRender(1, 0);
    ZovsFailCalls(kFaultGrowPointerArray, 0, 1);
    RECT rect{10, 10, 150, 40};
    const RECT given = rect;
    EXPECT_EQ(screen->DrawTextLine("Text", -1, 0, 0, 0, &rect, 0x00FFFFFF, font, 0, 0, 0, 0), 0);
    EXPECT_TRUE(Equal(rect, given));
    EXPECT_EQ(screen->fontCache.Count(), 0);
    if (!kDirect3D8) {
        for (void* proxy : rig::Proxies(rig::Api::Font)) EXPECT_LE(rig::ProxyReferences(proxy), 0);
    }
    screen->EndSpriteBatch();
    EXPECT_EQ(rig::RefCount(screen->device), deviceReferences);
    // The list grows again: the font is made and kept.
    EXPECT_NE(DrawLine(font), 0);
    EXPECT_EQ(screen->fontCache.Count(), 1);
    screen->EndRender();
}

}  // namespace
}  // namespace text_test
