// What the text operations answer, and that a draw that cannot happen leaves the
// caller's rectangle as it was.
#include "driver/screen/screen_surface.h"
#include "tests/text/text_test_support.h"

namespace text_test {
namespace {

class TextAnswers : public TextTest {
protected:
    void SetUp() override
    {
        TextTest::SetUp();
        font = NewFont();
        WarmFont(font);
    }

    int Rect(HFONT with, unsigned format = 0, unsigned effect = 0, unsigned param = 0)
    {
        rect = given;
        return screen->DrawTextRect("Answer", -1, &rect, format, 0x00FFFFFF, with, 0, effect, param, 0, 0, 0, 0);
    }
    int Line(HFONT with)
    {
        rect = given;
        return screen->DrawTextLine("Answer", -1, 0, 0, 0, &rect, 0x00FFFFFF, with, 0, 0, 0, 0);
    }

    HFONT font = nullptr;
    const RECT given{20, 30, 140, 70};
    RECT rect{};
};

TEST_F(TextAnswers, ADrawAnswersTheHeightOrTheFontsAnswer)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    screen->BeginRender(1, 0);
    const int inRect = Rect(font);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(inRect, kDirect3D8 ? draws.back().answer : 40);
    const int inLine = Line(font);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(inLine, kDirect3D8 ? draws.back().answer : 40);
    if (kDirect3D8) {
        EXPECT_GT(draws.back().answer, 0);
    }
}

// Semi-transparency 128 draws nothing and answers 1, but still measures.
TEST_F(TextAnswers, InvisibleInkAnswersOneExceptWhenMeasuring)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    screen->BeginRender(1, 0);
    EXPECT_EQ(Rect(font, 0, 1, 128), 1);
    EXPECT_TRUE(draws.empty());
    EXPECT_TRUE(Equal(rect, given));
    const int measured = Rect(font, kCalcRect, 1, 128);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Hex(draws[0].colour), "0xFEFFFFFF");
    EXPECT_EQ(measured, kDirect3D8 ? draws[0].answer : draws[0].after.bottom - draws[0].after.top);
}

// A transparent ink colour answers 0 for text where textured drawing answers 1.
TEST_F(TextAnswers, TransparentInkAnswersZeroExceptWhenMeasuring)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    api::Texture* texture = MakeTexture(8, 8, Uniform(0xFFFFFFFF));
    screen->BeginRender(1, 0);
    EXPECT_EQ(screen->DrawTexture(0, 0, 8, 8, texture, 0, 0, 8, 8, 0, 0x1000, 0x00FFFFFF, 0), 1);
    EXPECT_EQ(Rect(font, 0, 0x1000, 0x00FFFFFF), 0);
    EXPECT_TRUE(draws.empty());
    EXPECT_TRUE(Equal(rect, given));
    EXPECT_NE(Rect(font, kCalcRect, 0x1000, 0x00FFFFFF), 0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].colour >> 24, 0u);
}

// Outside a scene with no pushed target nothing is drawn.
TEST_F(TextAnswers, OutsideASceneARectangleAnswersZero)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(Rect(font), 0);
    EXPECT_TRUE(Equal(rect, given));
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(rig::CountCalls(rig::Api::Function, "GetDC", mark), 0);
}

// A pushed render target is drawn into outside a scene as well.
TEST_F(TextAnswers, APushedTargetIsDrawnIntoOutsideAScene)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    PushTarget(MakeRenderTargetTexture(64, 64));
    EXPECT_NE(Rect(font), 0);
    EXPECT_EQ(draws.size(), 1u);
    screen->EndSpriteBatch();
    PopTarget();
}

struct Unable {
    const char* name;
    void (*prepare)(ScreenSurface& screen, HFONT& font);
};

// The operations cannot draw: each answers 0 and writes nothing.
const Unable kUnable[] = {
    {"NullFont", [](ScreenSurface&, HFONT& font) { font = nullptr; }},
    {"InvalidFont", [](ScreenSurface&, HFONT& font) { font = reinterpret_cast<HFONT>(0x7A5A1234); }},
    {"NoSprite", [](ScreenSurface& screen, HFONT&) { screen.sprite = nullptr; }},
};

class CannotDraw : public TextAnswers, public ::testing::WithParamInterface<Unable> {};

TEST_P(CannotDraw, AnswersZeroAndLeavesTheRectangle)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    screen->BeginRender(1, 0);
    api::Sprite* sprite = screen->sprite;
    HFONT used = font;
    GetParam().prepare(*screen, used);
    for (unsigned format : {0u, kCalcRect}) {
        EXPECT_EQ(Rect(used, format), 0);
        EXPECT_TRUE(Equal(rect, given)) << Text(rect);
    }
    EXPECT_EQ(Line(used), 0);
    EXPECT_TRUE(Equal(rect, given));
    EXPECT_TRUE(draws.empty());
    screen->sprite = sprite;
}

INSTANTIATE_TEST_SUITE_P(Cases, CannotDraw, ::testing::ValuesIn(kUnable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextAnswers, AFontThatCannotBeMadeAnswersZero)
{
    HFONT other = NewFont("Arial", 31);
    FailFontCreation();
    screen->BeginRender(1, 0);
    EXPECT_EQ(Rect(other), 0);
    EXPECT_TRUE(Equal(rect, given));
    EXPECT_EQ(Rect(other, kCalcRect), 0);
    EXPECT_TRUE(Equal(rect, given));
    EXPECT_EQ(Line(other), 0);
    EXPECT_TRUE(Equal(rect, given));
    EXPECT_EQ(screen->fontCache.Count(), 1);  // the warm one only
}

// A screen in a scene without a device: the rectangle answers 0; a line needs only the
// sprite, which such a screen has not either.
TEST_F(TextAnswers, NoDevice)
{
    ScreenSurface* bare = NewScreen();
    ASSERT_NE(bare, nullptr);
    ASSERT_EQ(bare->device, nullptr);
    bare->sceneNesting = 1;
    RECT r = given;
    EXPECT_EQ(bare->DrawTextRect("x", -1, &r, 0, 0, font, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(bare->DrawTextRect("x", -1, &r, kCalcRect, 0, font, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(bare->DrawTextLine("x", -1, 0, 0, 0, &r, 0, font, 0, 0, 0, 0), 0);
    EXPECT_TRUE(Equal(r, given));
    bare->sceneNesting = 0;
}

}  // namespace
}  // namespace text_test
