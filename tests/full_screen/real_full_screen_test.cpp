// A real full-screen device at the display's size: frames drawn in it and after it,
// and a real loss in full screen (the application deactivated) that PresentFrame
// recovers from.
#include "tests/full_screen/full_screen_support.h"

namespace full_screen_test {
namespace {

constexpr COLORREF kBlue = 0x00FF0000;
constexpr COLORREF kYellow = 0x0000FFFF;
constexpr std::uint32_t kBlueRgb = 0x0000FF;
constexpr std::uint32_t kYellowRgb = 0xFFFF00;

class RealFullScreen : public FullScreenTest {
protected:
    // The host's screen has the size it draws at in full screen.
    void SetUp() override
    {
        FullScreenTest::SetUp();
        DestroyScreen(screen);
        screen = AttachedScreen(window, DisplayWidth(), DisplayHeight());
        ASSERT_NE(screen, nullptr);
    }

    // A blue frame with a yellow square at (x, y).
    void DrawFrame(int x, int y)
    {
        ASSERT_EQ(screen->BeginRender(1, kBlue), 1);
        screen->FillRect(x, y, 20, 20, kYellow);
        screen->EndRender();
    }

    void ExpectFrame(int width, int height, int x, int y)
    {
        const auto image = rig::ReadBackBuffer(DeviceOf(screen));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, width);
        EXPECT_EQ(image->height, height);
        EXPECT_EQ(image->At(0, 0) & 0xFFFFFF, kBlueRgb);
        EXPECT_EQ(image->At(width - 1, height - 1) & 0xFFFFFF, kBlueRgb);
        EXPECT_EQ(image->At(x, y) & 0xFFFFFF, kYellowRgb);
        EXPECT_EQ(image->At(x + 19, y + 19) & 0xFFFFFF, kYellowRgb);
        EXPECT_EQ(image->At(x + 20, y + 20) & 0xFFFFFF, kBlueRgb);
    }

    HRESULT CooperativeLevel()
    {
        rig::QuietScope quiet;
        return static_cast<api::Device*>(DeviceOf(screen))->TestCooperativeLevel();
    }
};

TEST_F(RealFullScreen, FramesAtTheDisplaySizeThenInTheWindowAgain)
{
    const WindowState before = StateOf(window.handle());
    ASSERT_EQ(Enter(window.handle()), 1);
    ASSERT_NE(Fields(screen).sprite, nullptr) << "the full-screen reset failed";
    EXPECT_EQ(CooperativeLevel(), D3D_OK);
    DrawFrame(DisplayWidth() - 100, DisplayHeight() - 50);
    ExpectFrame(DisplayWidth(), DisplayHeight(), DisplayWidth() - 100, DisplayHeight() - 50);
    EXPECT_EQ(screen->PresentFrame(), 0);

    // The device went back to windowed mode before the window got its rectangle back,
    // so its back buffer follows the window at the host's next resize check.
    EXPECT_NE(screen->LeaveFullScreen(window.handle()), 0);
    EXPECT_EQ(StateOf(window.handle()), before);
    screen->ResetIfWindowResized();
    DrawFrame(30, 40);
    ExpectFrame(kWidth, kHeight, 30, 40);
    EXPECT_EQ(screen->PresentFrame(), 0);
}

TEST_F(RealFullScreen, LostDeviceIsRecoveredByPresentFrame)
{
    ASSERT_EQ(Enter(window.handle()), 1);
    ASSERT_NE(Fields(screen).sprite, nullptr) << "the full-screen reset failed";
    DrawFrame(10, 10);

    SendMessageA(window.handle(), WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(CooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(screen->PresentFrame(), 0);
    EXPECT_FALSE(Fields(screen).deviceLost);

    SendMessageA(window.handle(), WM_ACTIVATEAPP, TRUE, 0);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->PresentFrame(), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", mark), 1);
    EXPECT_FALSE(Fields(screen).deviceLost);
    EXPECT_EQ(CooperativeLevel(), D3D_OK);

    DrawFrame(200, 100);
    ExpectFrame(DisplayWidth(), DisplayHeight(), 200, 100);
    EXPECT_EQ(screen->PresentFrame(), 0);
    EXPECT_NE(screen->LeaveFullScreen(window.handle()), 0);
}

}  // namespace
}  // namespace full_screen_test
