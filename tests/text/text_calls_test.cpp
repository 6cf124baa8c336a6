// What reaches the font: the working rectangle moved by the origin, the format masked
// for the build, the colour under each ink and the blend pair; what comes back to the
// caller's rectangle; the line's format from its alignment word.
#include "tests/text/text_test_support.h"

namespace text_test {
namespace {

constexpr std::uint32_t kFontMask = kDirect3D8 ? 0x20D7F : 0x2057F;

class TextCalls : public TextTest {
protected:
    void SetUp() override
    {
        TextTest::SetUp();
        font = NewFont();
        WarmFont(font);
        screen->BeginRender(1, 0);
    }
    HFONT font = nullptr;
};

struct InkCase {
    const char* name;
    std::uint32_t effect;
    std::uint32_t param;
    COLORREF colour;
    std::uint32_t textColour;  // from the colour rule and the ink's colour
    int srcBlend;
    int destBlend;
};

const InkCase kInkCases[] = {
    // No ink: the COLORREF's R, G and B, opaque.
    {"Plain", 0, 0, 0x000000FF, 0xFFFF0000, 5, 6},
    {"PlainBlue", 0, 0, 0x00FF0000, 0xFF0000FF, 5, 6},
    // Semi-transparency 64: alpha (~64 << 25) >> 24.
    {"SemiTransparent", 1, 64, 0x00FFFFFF, 0x7EFFFFFF, 5, 6},
    // White text takes the ink colour exactly; other text is scaled channel by channel.
    {"WhiteUnderAColour", 0x1000, 0x80FF8040, 0x00FFFFFF, 0x80FF8040, 5, 6},
    {"GreyUnderAColour", 0x1000, 0xC0FF8040, 0x00808080, 0xC0804020, 5, 6},
    // Additive: 5 / 2, premultiplied when not opaque.
    {"Additive", 9, 0, 0x00204080, 0xFF804020, 5, 2},
    // Subtractive: 1 / 4, alpha 0xFE.
    {"Subtractive", 11, 0, 0x00FF0000, 0xFE0000FF, 1, 4},
};

// The blend calls through the cache after a draw with the default pair.
std::vector<std::string> BlendCalls(int srcBlend, int destBlend)
{
    std::vector<std::string> calls;
    if (srcBlend != 5) calls.push_back("src=" + std::to_string(srcBlend));
    if (destBlend != 6) calls.push_back("dest=" + std::to_string(destBlend));
    return calls;
}

class TextInk : public TextCalls, public ::testing::WithParamInterface<InkCase> {};

TEST_P(TextInk, RectangleFormatColourAndBlend)
{
    const InkCase& ink = GetParam();
    std::vector<FontDraw>& draws = LogFontDraws();
    // The default pair first, so that the ink's own shows.
    RECT first{0, 0, 10, 10};
    screen->DrawTextRect("x", 1, &first, 0, 0, font, 0, 0, 0, 0, 0, 0, 0);
    draws.clear();
    const rig::Mark mark = rig::Now();
    RECT rect{20, 30, 140, 70};
    // Centre, word break, external leading (0x200), no prefix, RTL reading.
    const unsigned format = DT_CENTER | DT_WORDBREAK | DT_EXTERNALLEADING | DT_NOPREFIX | DT_RTLREADING;
    const int answer = screen->DrawTextRect("Ink", 3, &rect, format, ink.colour, font, 0, ink.effect, ink.param, 0, 0, 0, 0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].text, "Ink");
    EXPECT_EQ(draws[0].count, 3);
    EXPECT_EQ(Text(draws[0].before), "{20, 30, 140, 70}");
    EXPECT_EQ(draws[0].format, format & kFontMask);
    EXPECT_EQ(Hex(draws[0].colour), Hex(ink.textColour));
    if (!kDirect3D8) {
        EXPECT_EQ(draws[0].sprite, rig::Real(screen->sprite));
    }
    EXPECT_EQ(answer, kDirect3D8 ? draws[0].answer : 40);
    // The Direct3D 8 sprite and font set states of their own beside the cache's.
    if (!kDirect3D8) {
        EXPECT_EQ(CachedStateCalls(mark), BlendCalls(ink.srcBlend, ink.destBlend));
    }
    EXPECT_TRUE(screen->spriteOpen);
    EXPECT_TRUE(screen->alphaBlendState);
    EXPECT_EQ(screen->srcBlendState, ink.srcBlend);
    EXPECT_EQ(screen->destBlendState, ink.destBlend);
}

INSTANTIATE_TEST_SUITE_P(Inks, TextInk, ::testing::ValuesIn(kInkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Measuring with origin (10, 20): the font gets the moved rectangle; its top and bottom
// come back moved again, the caller's sides stay.
TEST_F(TextCalls, TheOriginAndTheWriteBack)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    screen->SetOrigin(10, 20);
    RECT rect{0, 0, 100, 0};
    const int answer = screen->DrawTextRect("Measured", -1, &rect, kCalcRect, 0x00FFFFFF, font, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Text(draws[0].before), "{-10, -20, 90, -20}");
    const RECT& measured = draws[0].after;
    EXPECT_GT(measured.bottom - measured.top, 0);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, 100);
    EXPECT_EQ(rect.top, measured.top + 20);
    EXPECT_EQ(rect.bottom, measured.bottom + 20);
    EXPECT_EQ(answer, kDirect3D8 ? draws[0].answer : measured.bottom - measured.top);
}

TEST_F(TextCalls, ADrawHandsBackTheRectangleItWasGiven)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    screen->SetOrigin(5, 7);
    RECT rect{30, 40, 130, 90};
    screen->DrawTextRect("Drawn", -1, &rect, DT_BOTTOM | DT_SINGLELINE, 0x00FFFFFF, font, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Text(draws[0].before), "{25, 33, 125, 83}");
    EXPECT_EQ(Text(rect), "{30, 40, 130, 90}");
}

struct AlignCase {
    std::uint32_t align;
    std::uint32_t format;
};

// 0x830 with the centre test on either bit 0x02 or 0x04.
const AlignCase kAlignCases[] = {
    {0x00, 0x830}, {0x02, 0x833}, {0x04, 0x831}, {0x06, 0x833}, {0x08, 0x838},
    {0x0A, 0x83B}, {0x0C, 0x839}, {0x01, 0x830}, {0x10, 0x830}, {0xFFFFFFF1, 0x830},
};

class LineAlign : public TextCalls, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LineAlign, FormatOfTheAlignWord)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    RECT rect{10, 10, 150, 40};
    screen->DrawTextLine("Line", -1, 0, 0, GetParam().align, &rect, 0x00FFFFFF, font, 0, 0, 0, 0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Hex(draws[0].format), Hex(GetParam().format));
}

INSTANTIATE_TEST_SUITE_P(Table, LineAlign, ::testing::ValuesIn(kAlignCases),
                         [](const auto& info) { return "Align" + std::to_string(info.index); });

TEST_F(TextCalls, ALineIsMovedByTheOriginAndNeverWrittenBack)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    screen->SetOrigin(10, 20);
    RECT rect{100, 100, 200, 120};
    const int answer = screen->DrawTextLine("Line", 4, 0, 0, 0, &rect, 0x00336699, font, 0, 0, 0, 0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Text(draws[0].before), "{90, 80, 190, 100}");
    EXPECT_EQ(Hex(draws[0].colour), "0xFF996633");
    EXPECT_EQ(draws[0].count, 4);
    EXPECT_EQ(answer, kDirect3D8 ? draws[0].answer : 20);
    EXPECT_EQ(Text(rect), "{100, 100, 200, 120}");
}

#if ZOV_D3D_VERSION == 9
// Text and sprites with the same pair share one batch; another pair flushes first.
TEST_F(TextCalls, PlainTextJoinsTheOpenBatchWhenTheCacheMatches)
{
    RECT rect{10, 10, 150, 40};
    screen->DrawTextLine("One", -1, 0, 0, 0, &rect, 0x00FFFFFF, font, 0, 0, 0, 0);
    rig::Mark mark = rig::Now();
    screen->DrawTextLine("Two", -1, 0, 0, 0, &rect, 0x00FFFFFF, font, 0, 0, 0, 0);
    screen->DrawTextRect("Three", -1, &rect, 0, 0x00FFFFFF, font, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "Flush", mark), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "Begin", mark), 0);
    EXPECT_EQ(CachedStateCalls(mark), std::vector<std::string>{});

    screen->DrawTextRect("Additive", -1, &rect, 0, 0x00FFFFFF, font, 0, 9, 0, 0, 0, 0, 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "Flush", mark), 1);
    mark = rig::Now();
    screen->DrawTextLine("Back", -1, 0, 0, 0, &rect, 0x00FFFFFF, font, 0, 0, 0, 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "Flush", mark), 1);
    EXPECT_EQ(CachedStateCalls(mark), (std::vector<std::string>{"dest=6"}));

    // Blending off in the cache also flushes.
    screen->SetAlphaBlendThroughCache(false);
    mark = rig::Now();
    screen->DrawTextLine("On", -1, 0, 0, 0, &rect, 0x00FFFFFF, font, 0, 0, 0, 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "Flush", mark), 1);
    EXPECT_EQ(CachedStateCalls(mark), (std::vector<std::string>{"blend=1"}));
}

TEST_F(TextCalls, AClosedBatchIsOpened)
{
    screen->EndSpriteBatch();
    const rig::Mark mark = rig::Now();
    RECT rect{10, 10, 150, 40};
    screen->DrawTextLine("Line", -1, 0, 0, 0, &rect, 0x00FFFFFF, font, 0, 0, 0, 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "Begin", mark), 1);
    EXPECT_TRUE(screen->spriteOpen);
}
#endif

}  // namespace
}  // namespace text_test
