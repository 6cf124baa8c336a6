// The device across a switch: the presentation parameters it is reset with, the order
// of the reset and the window calls, and the thread's current screen taking the state
// and the reset.
#include "tests/full_screen/full_screen_support.h"

namespace full_screen_test {
namespace {

// Enters and leaves full screen while recording each device reset, then compares the parameters
// with what the mode calls for. In the tests that do both, resets[0] is the way in and resets[1]
// the way out.
class DeviceSwitch : public FullScreenTest {
protected:
    void ExpectFullScreen(const D3DPRESENT_PARAMETERS& p, HWND deviceWindow, bool vsync)
    {
        EXPECT_EQ(p.BackBufferWidth, static_cast<UINT>(DisplayWidth()));
        EXPECT_EQ(p.BackBufferHeight, static_cast<UINT>(DisplayHeight()));
        EXPECT_EQ(p.BackBufferFormat, D3DFMT_A8R8G8B8);
        // The one full-screen value that differs by version apart from the interval: two back
        // buffers in Direct3D 8, and 0 in Direct3D 9.
        EXPECT_EQ(p.BackBufferCount, kDirect3D8 ? 2u : 0u);
        EXPECT_FALSE(p.Windowed);
        EXPECT_EQ(p.hDeviceWindow, deviceWindow);
        ExpectInterval(p, vsync);
    }

    void ExpectWindowed(const D3DPRESENT_PARAMETERS& p, HWND deviceWindow, bool vsync)
    {
        // With a zero width and height, Direct3D sizes a windowed back buffer from the client area
        // of the device window.
        EXPECT_EQ(p.BackBufferWidth, 0u);
        EXPECT_EQ(p.BackBufferHeight, 0u);
        // A windowed device follows the desktop's format, while full screen asks for A8R8G8B8
        // whatever the desktop uses.
        EXPECT_EQ(p.BackBufferFormat, CurrentDisplayMode(screen).Format);
        EXPECT_EQ(p.BackBufferCount, 0u);
        EXPECT_TRUE(p.Windowed);
        EXPECT_EQ(p.hDeviceWindow, deviceWindow);
        ExpectInterval(p, vsync);
    }

    // Direct3D 8 keeps the default interval whatever the host asked for.
    static void ExpectInterval(const D3DPRESENT_PARAMETERS& p, bool vsync)
    {
#if ZOV_D3D_VERSION == 9
        EXPECT_EQ(p.PresentationInterval, vsync ? D3DPRESENT_INTERVAL_ONE
                                                : static_cast<UINT>(D3DPRESENT_INTERVAL_IMMEDIATE));
#else
        (void)vsync;
        EXPECT_EQ(p.FullScreen_PresentationInterval, 0u);
        EXPECT_EQ(p.FullScreen_RefreshRateInHz, 0u);
#endif
    }

    std::vector<DeviceReset> resets;
};

TEST_F(DeviceSwitch, FullScreenIsA8R8G8B8AtTheAskedSizeWhateverTheDepth)
{
    // Covers the usual depths, an odd one and 0; none of them may change the format.
    for (int depth : {8, 15, 16, 24, 32, 0}) {
        SCOPED_TRACE(depth);
        // Each depth starts with an empty list, so that index 0 is its own entry and index 1 its
        // own exit.
        resets.clear();
        CaptureResets(resets);
        ASSERT_EQ(Enter(window.handle(), depth), 1);
        ASSERT_EQ(resets.size(), 1u);
        EXPECT_EQ(resets[0].device, DeviceOf(screen));
        ExpectFullScreen(resets[0].parameters, window.handle(), false);
        EXPECT_EQ(Fields(screen).fullScreenFormat, D3DFMT_A8R8G8B8);
        // The screen must have a sprite once the device has been reset.
        EXPECT_NE(Fields(screen).sprite, nullptr);

        EXPECT_NE(screen->LeaveFullScreen(window.handle()), 0);
        ASSERT_EQ(resets.size(), 2u);
        ExpectWindowed(resets[1].parameters, window.handle(), false);
        rig::ClearRules();
    }
}

TEST_F(DeviceSwitch, VSyncSetsTheIntervalOfBothModes)
{
    // Direct3D 8 answers 0 and ignores the request; Direct3D 9 answers 1. The checks below
    // therefore expect vsync only in Direct3D 9, and in both directions, since the setting has to
    // survive the switch back.
    EXPECT_EQ(screen->SetVSync(1), kDirect3D8 ? 0 : 1);
    CaptureResets(resets);
    ASSERT_EQ(Enter(window.handle()), 1);
    EXPECT_NE(screen->LeaveFullScreen(window.handle()), 0);
    ASSERT_EQ(resets.size(), 2u);
    ExpectFullScreen(resets[0].parameters, window.handle(), !kDirect3D8);
    ExpectWindowed(resets[1].parameters, window.handle(), !kDirect3D8);
}

// The window never gets its old style and rectangle around a full-screen device.
TEST_F(DeviceSwitch, LeavingResetsTheDeviceBeforeRestoringStyleThenRectangle)
{
    rig::Window child(window.handle(), 0, 0, 40, 30);
    // Taken after the child window is made, so that the calls of its creation stay out of the
    // sequence.
    rig::Mark mark = rig::Now();
    ASSERT_EQ(Enter(child.handle()), 1);
    // On the way in the windows are made ready first and the reset comes last; on the way out the
    // reset comes first.
    EXPECT_EQ(SwitchSequence(mark), (std::vector<std::string>{"SetWindowLongA", "SetWindowPos",
                                                              "ShowWindow", "ShowWindow", "Reset"}));
    mark = rig::Now();
    EXPECT_NE(screen->LeaveFullScreen(child.handle()), 0);
    EXPECT_EQ(SwitchSequence(mark), (std::vector<std::string>{"Reset", "ShowWindow",
                                                              "SetWindowLongA", "SetWindowPos"}));
}

// A full-screen device presents through the top-level window; the child target is
// where the device goes back to.
TEST_F(DeviceSwitch, ChildTargetPresentsThroughItsTopLevelWindow)
{
    rig::Window child(window.handle(), 0, 0, 40, 30);
    CaptureResets(resets);
    ASSERT_EQ(Enter(child.handle()), 1);
    EXPECT_NE(screen->LeaveFullScreen(child.handle()), 0);
    ASSERT_EQ(resets.size(), 2u);
    ExpectFullScreen(resets[0].parameters, window.handle(), false);
    ExpectWindowed(resets[1].parameters, child.handle(), false);
    // After leaving, the screen belongs to the child again, although the full-screen device used
    // the parent.
    EXPECT_EQ(Fields(screen).window, child.handle());
}

// Without a current screen leaving resets for the screen's own window, not the target.
TEST_F(DeviceSwitch, WithoutCurrentScreenLeavingResetsForTheScreensWindow)
{
    rig::Window other(kWidth, kHeight);
    CaptureResets(resets);
    ASSERT_EQ(Enter(window.handle()), 1);
    // The target given here differs from the window used to enter, which shows that it is not the
    // one the reset uses.
    EXPECT_NE(screen->LeaveFullScreen(other.handle()), 0);
    ASSERT_EQ(resets.size(), 2u);
    ExpectWindowed(resets[1].parameters, window.handle(), false);
    EXPECT_EQ(Fields(screen).window, window.handle());
}

// The thread's current screen draws the frames: it receives the state and its device
// is the one reset, both ways. Its resets are answered here: its device was made for
// another window.
TEST_F(DeviceSwitch, CurrentScreenReceivesTheStateAndIsReset)
{
    rig::Window otherWindow(kWidth, kHeight);
    SurfaceImpl* current = AttachedScreen(otherWindow);
    ASSERT_NE(current, nullptr);
    // Has to happen before Enter, since the switch looks up the thread's current screen to choose
    // the device it resets.
    current->MakeCurrent();
    // A marker: the saved child style is not part of what a switch hands over, so it must still be
    // 0x55 afterwards.
    Fields(current).savedChildStyle = 0x55;
    CaptureResets(resets, false);

    ASSERT_EQ(Enter(window.handle()), 1);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].device, DeviceOf(current));
    ExpectFullScreen(resets[0].parameters, window.handle(), false);
    // References and not copies, so the checks after leaving read the fields as they are by then.
    const ScreenSurface& mine = Fields(screen);
    const ScreenSurface& theirs = Fields(current);
    EXPECT_TRUE(theirs.fullScreen);
    EXPECT_EQ(theirs.topWindow, window.handle());
    EXPECT_EQ(theirs.savedWindowStyle, mine.savedWindowStyle);
    EXPECT_TRUE(EqualRect(&theirs.savedWindowRect, &mine.savedWindowRect));
    EXPECT_EQ(theirs.fullScreenWidth, DisplayWidth());
    EXPECT_EQ(theirs.fullScreenHeight, DisplayHeight());
    EXPECT_EQ(theirs.fullScreenFormat, D3DFMT_A8R8G8B8);
    EXPECT_EQ(theirs.savedChildStyle, 0x55);
    // The current screen was attached to otherWindow; entering moves it to the window that was
    // switched.
    EXPECT_EQ(theirs.window, window.handle());
    EXPECT_TRUE(mine.fullScreen);

    // A third window, used neither to enter nor to attach. With a current screen, leaving does
    // reset for the target it is given.
    rig::Window target(kWidth, kHeight);
    EXPECT_NE(screen->LeaveFullScreen(target.handle()), 0);
    ASSERT_EQ(resets.size(), 2u);
    EXPECT_EQ(resets[1].device, DeviceOf(current));
    ExpectWindowed(resets[1].parameters, target.handle(), false);
    EXPECT_FALSE(theirs.fullScreen);
    // Leaving clears topWindow on the screen that was switched, but the current screen keeps its
    // value; only its full-screen flag is dropped.
    EXPECT_EQ(theirs.topWindow, window.handle());
    EXPECT_FALSE(mine.fullScreen);
    EXPECT_EQ(mine.topWindow, nullptr);
    // Destroyed here, while otherWindow, to which it was attached, still exists.
    DestroyScreen(current);
}

// Each number is different, so a field copied into the wrong place would show. The saved child
// style and vsync belong to each screen and must not travel: the target keeps 0 and false although
// the source holds 6 and true.
TEST_F(DeviceSwitch, CopyFullScreenStateTakesTheSwitchFieldsOnly)
{
    SurfaceImpl* other = NewScreen();
    ASSERT_NE(other, nullptr);
    ScreenSurface& from = Fields(screen);
    from.topWindow = window.handle();
    from.fullScreen = true;
    from.savedWindowRect = {1, 2, 3, 4};
    from.savedWindowStyle = 5;
    from.savedChildStyle = 6;
    from.fullScreenWidth = 7;
    from.fullScreenHeight = 8;
    from.fullScreenFormat = 9;
    from.vsync = true;

    other->CopyFullScreenState(&from);
    // A reference, so the checks after the two calls that change nothing still read the live
    // fields.
    const ScreenSurface& to = Fields(other);
    EXPECT_EQ(to.topWindow, window.handle());
    EXPECT_TRUE(to.fullScreen);
    const RECT rect = {1, 2, 3, 4};
    EXPECT_TRUE(EqualRect(&to.savedWindowRect, &rect));
    EXPECT_EQ(to.savedWindowStyle, 5);
    EXPECT_EQ(to.fullScreenWidth, 7);
    EXPECT_EQ(to.fullScreenHeight, 8);
    EXPECT_EQ(to.fullScreenFormat, 9);
    EXPECT_EQ(to.savedChildStyle, 0);
    EXPECT_FALSE(to.vsync);

    // From itself, or from nobody, nothing changes.
    screen->CopyFullScreenState(&from);
    other->CopyFullScreenState(nullptr);
    EXPECT_EQ(from.fullScreenWidth, 7);
    EXPECT_EQ(to.fullScreenWidth, 7);
    EXPECT_TRUE(to.fullScreen);
    // No real switch took place, so the made-up flags and windows are cleared on both screens
    // before teardown can take them for a full-screen state to undo.
    from.fullScreen = false;
    from.topWindow = nullptr;
    Fields(other).fullScreen = false;
    Fields(other).topWindow = nullptr;
}

}  // namespace
}  // namespace full_screen_test
