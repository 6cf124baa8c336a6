// Text on a render-target surface: handed to the current screen, drawn into the texture
// inside a bracket of the surface's own.
#include "driver/module/direct3d_registry.h"
#include "tests/render_target/render_target_support.h"

namespace render_target_test {
namespace {

class Text : public RenderTargetTest {
protected:
    void SetUp() override
    {
        RenderTargetTest::SetUp();
        if (HasFatalFailure()) return;
        font = CreateFontA(24, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        ASSERT_NE(font, nullptr);
    }

    void TearDown() override
    {
        RenderTargetTest::TearDown();
        DeleteObject(font);
    }

    // Pixels of the rectangle that are no longer black.
    static int Lit(const rig::Image& image, const RECT& r)
    {
        int lit = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if ((image.At(x, y) & 0xFFFFFF) != 0) ++lit;
        return lit;
    }

    HFONT font = nullptr;
};

TEST_F(Text, TextIsDrawnByTheCurrentScreenIntoTheTexture)
{
    RECT box{0, 0, kTargetWidth, kTargetHeight / 2};
    EXPECT_NE(target->DrawTextRect("WW", -1, &box, DT_LEFT | DT_TOP, 0x00FFFFFF, font, 0, 0, 0, 0, 0, 0, 0), 0);
    RECT line{0, kTargetHeight / 2, kTargetWidth, kTargetHeight};
    EXPECT_NE(target->DrawTextLine("WW", 2, 0, 0, 0, &line, 0x00FFFFFF, font, 0, 0, 0, 0), 0);
    EXPECT_EQ(target->renderNesting, 0);
    EXPECT_EQ(screen->TopRenderTarget(), nullptr);
    const rig::Image image = Pixels(target);
    EXPECT_GT(Lit(image, box), 20);
    EXPECT_GT(Lit(image, line), 20);
    EXPECT_EQ(Lit(BackBuffer(), RECT{0, 0, kTargetWidth, kTargetHeight}), 0);
}

TEST_F(Text, WithoutACurrentScreenTextAnswers0)
{
    registry::SetThreadScreen(nullptr);
    RECT box{0, 0, kTargetWidth, kTargetHeight};
    EXPECT_EQ(target->DrawTextRect("W", -1, &box, 0, 0x00FFFFFF, font, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(target->DrawTextLine("W", 1, 0, 0, 0, &box, 0x00FFFFFF, font, 0, 0, 0, 0), 0);
    screen->MakeCurrent();
    EXPECT_EQ(Lit(Pixels(target), box), 0);
}

}  // namespace
}  // namespace render_target_test
