/*
 * Gives the text tests their GDI fonts, a screen font cache the rig can watch, and a record of
 * each font draw. NewFont keeps the handles it makes in the fixture, and TearDown deletes them.
 * WarmFont puts a font in the screen's cache and wraps the cached fonts in proxies, so that the
 * override set by LogFontDraws sees their draws.
 */
#include "tests/text/text_test_support.h"

#include <cstdio>

namespace text_test {

LOGFONTA Description(const char* face, int height)
{
    LOGFONTA description{};
    description.lfHeight = height;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = NONANTIALIASED_QUALITY;
    // A face name longer than the field is cut to 31 characters and still ends in a null.
    std::snprintf(description.lfFaceName, sizeof description.lfFaceName, "%s", face);
    return description;
}

bool Equal(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const RECT& rect)
{
    char text[64];
    // Four LONGs of at most 11 characters, 8 of punctuation and the null make 53, so 64 is enough.
    std::snprintf(text, sizeof text, "{%ld, %ld, %ld, %ld}", rect.left, rect.top, rect.right, rect.bottom);
    return text;
}

namespace {

HFONT WINAPI NoFont(const LOGFONTA*)
{
    return nullptr;
}

}  // namespace

// The Direct3D 9 build's D3DXCreateFontA fails through the rig; our D3DX8 font cannot
// be made without its GDI font.
struct TextTest::CreationFailure {
#if ZOV_D3D_VERSION == 9
    CreationFailure() { rig::Fail(rig::Api::Function, "D3DXCreateFontA", E_FAIL); }
#else
    rig::ScopedImportPatch patch{GetModuleHandleA(nullptr), "gdi32.dll", "CreateFontIndirectA",
                                 reinterpret_cast<const void*>(&NoFont)};
#endif
};

void TextTest::SetUpTestSuite()
{
    DrawingTest::SetUpTestSuite();
    rig::InterposeModule(GetModuleHandleA(nullptr), rig::kTextImports);
}

void TextTest::SetUp()
{
    DrawingTest::SetUp();
}

void TextTest::TearDown()
{
    failure_.reset();
    DrawingTest::TearDown();
    // Deleted last, so the handles stay valid while the base class tears down.
    for (HFONT font : fonts) DeleteObject(font);
}

HFONT TextTest::NewFont(const LOGFONTA& description)
{
    HFONT font = CreateFontIndirectA(&description);
    EXPECT_NE(font, nullptr);
    fonts.push_back(font);
    return font;
}

api::Font* TextTest::WarmFont(HFONT font)
{
    LOGFONTA description{};
    {
        rig::QuietScope quiet;
        EXPECT_NE(GetObjectA(font, sizeof description, &description), 0);
    }
    api::Font* made = screen->GetCachedFont(&description);
    ProxyCachedFonts();
    return made;
}

void TextTest::ProxyCachedFonts()
{
    for (int i = 0; i < screen->fontCache.Count(); ++i) {
        FontCacheEntry& entry = *screen->fontCache.Cell(i);
        // Entries already wrapped are skipped, so a second call does not put a proxy around a
        // proxy.
        if (!rig::IsProxy(entry.font))
            entry.font = static_cast<api::Font*>(rig::ProxyFor(rig::Api::Font, entry.font));
    }
}

std::vector<FontDraw>& TextTest::LogFontDraws()
{
    // A second call installs no second override and keeps the draws logged so far; a test clears
    // the vector itself.
    if (loggingFonts) return fontDraws;
    loggingFonts = true;
    rig::Override(rig::Api::Font, "DrawTextA", [this](rig::Invocation& call) {
        constexpr int first = kDirect3D8 ? 0 : 1;  // the Direct3D 9 font takes the sprite first
        FontDraw draw{};
        draw.font = call.real();
        draw.sprite = kDirect3D8 ? nullptr : call.arg<void*>(0);
        const char* text = call.arg<const char*>(first);
        draw.count = call.arg<int>(first + 1);
        if (text != nullptr) draw.text = draw.count < 0 ? std::string(text) : std::string(text, draw.count);
        auto* rect = call.arg<RECT*>(first + 2);
        if (rect != nullptr) draw.before = *rect;
        draw.format = call.arg<std::uint32_t>(first + 3);
        draw.colour = call.arg<std::uint32_t>(first + 4);
        // The font may rewrite the rectangle in place, as DT_CALCRECT does, so it is copied on
        // both sides of the real call.
        const std::uint32_t answer = call.CallReal();
        if (rect != nullptr) draw.after = *rect;
        draw.answer = static_cast<int>(answer);
        fontDraws.push_back(draw);
        return answer;
    });
    return fontDraws;
}

void TextTest::FailFontCreation()
{
    // The header only declares CreationFailure; shared_ptr stores the deleter made here, where the
    // type is complete.
    failure_ = std::make_shared<CreationFailure>();
}

std::vector<void*> TextTest::CachedFonts() const
{
    std::vector<void*> cached;
    // Unwrapped, so a font compares equal before and after it gets a proxy.
    for (int i = 0; i < screen->fontCache.Count(); ++i) cached.push_back(rig::Real(screen->fontCache.Cell(i)->font));
    return cached;
}

}  // namespace text_test
