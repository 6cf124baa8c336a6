// Text through the plug-in as the host reaches it: the two operations of the table on
// a screen, the font description read from the HFONT, the font made once, pixels drawn,
// and nothing left referenced once the screen is gone.
#include "tests/screen/screen_test_support.h"
#include "tests/support/alive_objects.h"

namespace {

using screen_test::AttachedScreenTest;
using screen_test::kDirect3D8;
using test_support::AliveBesidesDirect3D;

class TextThroughThePlugin : public AttachedScreenTest {
protected:
    void TearDown() override
    {
        AttachedScreenTest::TearDown();
        if (font != nullptr) DeleteObject(font);
    }

    HFONT font = CreateFontA(22, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial");
};

TEST_F(TextThroughThePlugin, LinesAndRectanglesReachTheFont)
{
    ASSERT_NE(font, nullptr);
    const rig::Mark mark = rig::Now();
    ASSERT_EQ(screen->BeginRender(1, 0x00000000), 1);
    RECT line{10, 10, 150, 40};
    const int lineAnswer = screen->DrawTextLine("Line", -1, 0, 0, 0x04, &line, 0x00FFFFFF, font, 0, 0, 0, 0);
    RECT rect{10, 50, 150, 50};
    const int measured = screen->DrawTextRect("Measured text", -1, &rect, DT_CALCRECT, 0x00FFFFFF, font, 0, 0, 0, 0, 0, 0, 0);
    screen->FlushSprite(1);
    const std::optional<rig::Image> image = rig::ReadBackBuffer(screen_test::InfoOf(screen).device);
    screen->EndRender();

    EXPECT_NE(lineAnswer, 0);
    if (!kDirect3D8) {
        EXPECT_EQ(lineAnswer, 30);
        EXPECT_EQ(measured, rect.bottom - rect.top);
    }
    EXPECT_GT(rect.bottom, 50);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right, 150);
    // Each draw reads the description of the HFONT: 60 bytes.
    const rig::ArgLists reads = rig::CallArgs(rig::Api::Function, "GetObjectA", mark);
    ASSERT_GE(reads.size(), 2u);
    EXPECT_EQ(reads[0][0], reinterpret_cast<std::uint32_t>(font));
    EXPECT_EQ(reads[0][1], 60u);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Function, "D3DXCreateFontA", mark), 1);
        EXPECT_EQ(rig::CountCalls(rig::Api::Font, "DrawTextA", mark), 2);
    }
    ASSERT_TRUE(image.has_value());
    int lit = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 150; ++x)
            if ((image->At(x, y) & 0x00FFFFFF) > 0x00404040) ++lit;
    EXPECT_GT(lit, 20);

    DestroyScreen(screen);
    screen = nullptr;
    EXPECT_EQ(AliveBesidesDirect3D(), "");
}

}  // namespace
