// White-box tests of text: GDI fonts of chosen descriptions, the font draws a screen
// makes (rectangle before and after, format, colour) and a way to make font creation
// fail in either build.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/drawing/drawing_test_support.h"

namespace text_test {

using namespace drawing_test;

struct FontDraw {
    void* font;  // the real font
    void* sprite;  // the real sprite given (null in the Direct3D 8 build)
    std::string text;
    int count;
    RECT before;
    RECT after;
    std::uint32_t format;
    std::uint32_t colour;
    int answer;  // what the font answered
};

// DT_CALCRECT, and flags the fonts of both builds take.
inline constexpr unsigned kCalcRect = DT_CALCRECT;

LOGFONTA Description(const char* face = "Arial", int height = 20);

bool Equal(const RECT& a, const RECT& b);
std::string Text(const RECT& rect);  // "{l, t, r, b}"

class TextTest : public DrawingTest {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    HFONT NewFont(const LOGFONTA& description);
    HFONT NewFont(const char* face = "Arial", int height = 20) { return NewFont(Description(face, height)); }

    // Makes (or finds) the D3DX font of `font` on the screen and lets the rig see its
    // draws: the Direct3D 8 build's fonts are our own D3DX8 layer's, made where the rig
    // cannot see, so each cached font is handed to the rig.
    api::Font* WarmFont(HFONT font);
    void ProxyCachedFonts();

    // Every font draw from now until the test ends.
    std::vector<FontDraw>& LogFontDraws();

    // Font creation fails from now until the test ends.
    void FailFontCreation();

    // Real fonts held by the screen's cache.
    std::vector<void*> CachedFonts() const;

    std::vector<HFONT> fonts;
    std::vector<FontDraw> fontDraws;
    bool loggingFonts = false;

private:
    struct CreationFailure;
    std::shared_ptr<CreationFailure> failure_;
};

}  // namespace text_test
