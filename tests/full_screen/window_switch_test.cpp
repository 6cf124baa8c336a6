// Switching a window to full screen and back, seen on real windows: what is saved,
// what the top-level window becomes, which window is hidden and shown again, and the
// refusals that change nothing.
#include "tests/full_screen/full_screen_support.h"

namespace full_screen_test {
namespace {

// Right and bottom are exclusive edges, so this is a window of 200 x 150 at (30, 40).
constexpr RECT kPlace = {30, 40, 230, 190};
// The system adds WS_CLIPSIBLINGS to every top-level window.
constexpr std::uint32_t kOwnStyle = WS_POPUP | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS;

// The window is shared by the whole program, so SetUp gives it a known style and place before each
// test, and `before` holds what leaving full screen has to bring back.
class WindowSwitch : public FullScreenTest {
protected:
    void SetUp() override
    {
        // This must come first: it sets a style and a size of its own, which would overwrite the
        // ones below.
        FullScreenTest::SetUp();
        // A style and a place of its own, so that restoring them shows.
        SetWindowLongA(window.handle(), GWL_STYLE, static_cast<LONG>(kOwnStyle));
        SetWindowPos(window.handle(), nullptr, kPlace.left, kPlace.top, kPlace.right - kPlace.left,
                     kPlace.bottom - kPlace.top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        before = StateOf(window.handle());
        // Fatal on purpose: if the system did not take the style and place as given, the later
        // comparisons with `before` would prove nothing, and the test body is not run.
        ASSERT_EQ(before, (WindowState{kOwnStyle, kPlace}));
    }

    // The ShowWindow commands given to one window, in call order; argument 0 is the window and
    // argument 1 the command. Calls for other windows are left out.
    std::vector<std::uint32_t> ShowWindowArgs(HWND target, rig::Mark since)
    {
        std::vector<std::uint32_t> commands;
        for (const auto& args : rig::CallArgs(rig::Api::Function, "ShowWindow", since))
            if (args[0] == Word(target)) commands.push_back(args[1]);
        return commands;
    }

    WindowState before;
};

TEST_F(WindowSwitch, TopLevelTargetIsSavedTurnedIntoAPopUpAndRestored)
{
    const HWND top = window.handle();
    rig::Mark mark = rig::Now();
    ASSERT_EQ(Enter(top), 1);
    // A reference to the live fields, so the checks after leaving see the new values through it.
    const ScreenSurface& fields = Fields(screen);
    EXPECT_TRUE(fields.fullScreen);
    EXPECT_EQ(fields.topWindow, top);
    EXPECT_EQ(static_cast<std::uint32_t>(fields.savedWindowStyle), kOwnStyle);
    EXPECT_TRUE(EqualRect(&fields.savedWindowRect, &kPlace));
    // Comparing the whole list also proves there was exactly one call, on the top-level window.
    EXPECT_EQ(rig::CallArgs(rig::Api::Function, "SetWindowLongA", mark),
              (rig::ArgLists{{Word(top), kStyleIndex, kPopUpStyle}}));
    EXPECT_EQ(rig::CallArgs(rig::Api::Function, "SetWindowPos", mark),
              (rig::ArgLists{{Word(top), 0, 0, 0, static_cast<std::uint32_t>(DisplayWidth()),
                              static_cast<std::uint32_t>(DisplayHeight()), 0x44}}));
    const RECT fullScreenRect = {0, 0, DisplayWidth(), DisplayHeight()};
    const WindowState fullScreenState = StateOf(top);
    // Just the rectangle is compared here; the style is checked through the argument passed to
    // SetWindowLongA.
    EXPECT_TRUE(EqualRect(&fullScreenState.rect, &fullScreenRect)) << fullScreenState;

    mark = rig::Now();
    EXPECT_NE(screen->LeaveFullScreen(top), 0);
    EXPECT_EQ(StateOf(top), before);
    EXPECT_EQ(rig::CallArgs(rig::Api::Function, "SetWindowLongA", mark),
              (rig::ArgLists{{Word(top), kStyleIndex, kOwnStyle}}));
    // The saved rectangle is turned back into a position and a size: 230 - 30 = 200 wide and 190 -
    // 40 = 150 high.
    EXPECT_EQ(rig::CallArgs(rig::Api::Function, "SetWindowPos", mark),
              (rig::ArgLists{{Word(top), 0, 30, 40, 200, 150, SWP_NOZORDER}}));
    EXPECT_FALSE(fields.fullScreen);
    EXPECT_EQ(fields.topWindow, nullptr);
}

// A top-level target is neither hidden nor shown, and no child style is saved.
TEST_F(WindowSwitch, TopLevelTargetHidesAndShowsNothing)
{
    // A marker value: had the switch saved a child style for this target, it would have been
    // overwritten.
    Fields(screen).savedChildStyle = 0x1234;
    const rig::Mark mark = rig::Now();
    ASSERT_EQ(Enter(window.handle()), 1);
    EXPECT_NE(screen->LeaveFullScreen(window.handle()), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Function, "ShowWindow", mark), 0);
    EXPECT_EQ(Fields(screen).savedChildStyle, 0x1234);
    // One style read for the whole round trip, the one that saves the top-level window's style.
    // Reading a child style would make it two.
    EXPECT_EQ(rig::CountCalls(rig::Api::Function, "GetWindowLongA", mark), 1);
}

TEST_F(WindowSwitch, ChildTargetSwitchesItsTopLevelWindow)
{
    rig::Window child(window.handle(), 10, 10, 50, 40);
    const std::uint32_t childStyle = static_cast<std::uint32_t>(GetWindowLongA(child.handle(), GWL_STYLE));
    // The child has to start out visible, because WS_VISIBLE in its saved style decides whether
    // leaving shows it again; HiddenChildStaysHidden covers the other case.
    ASSERT_TRUE(childStyle & WS_VISIBLE);
    rig::Mark mark = rig::Now();
    ASSERT_EQ(Enter(child.handle()), 1);
    EXPECT_EQ(Fields(screen).topWindow, window.handle());
    EXPECT_EQ(static_cast<std::uint32_t>(Fields(screen).savedChildStyle), childStyle);
    EXPECT_EQ(static_cast<std::uint32_t>(Fields(screen).savedWindowStyle), kOwnStyle);
    EXPECT_EQ(rig::CallArgs(rig::Api::Function, "SetWindowLongA", mark),
              (rig::ArgLists{{Word(window.handle()), kStyleIndex, kPopUpStyle}}));
    EXPECT_FALSE(IsWindowVisible(child.handle()));
    // The number of hide calls is left open, but there must be at least one and none may carry
    // another command.
    const std::vector<std::uint32_t> hidden = ShowWindowArgs(child.handle(), mark);
    ASSERT_FALSE(hidden.empty());
    for (std::uint32_t command : hidden) EXPECT_EQ(command, static_cast<std::uint32_t>(SW_HIDE));

    mark = rig::Now();
    EXPECT_NE(screen->LeaveFullScreen(child.handle()), 0);
    // Showing, by contrast, must happen exactly once.
    EXPECT_EQ(ShowWindowArgs(child.handle(), mark),
              (std::vector<std::uint32_t>{static_cast<std::uint32_t>(SW_SHOWNORMAL)}));
    EXPECT_TRUE(IsWindowVisible(child.handle()));
    EXPECT_EQ(StateOf(window.handle()), before);
}

TEST_F(WindowSwitch, HiddenChildStaysHidden)
{
    rig::Window child(window.handle(), 10, 10, 50, 40);
    // Hidden before the switch, so that the style saved by it lacks WS_VISIBLE.
    ShowWindow(child.handle(), SW_HIDE);
    ASSERT_EQ(Enter(child.handle()), 1);
    EXPECT_FALSE(static_cast<std::uint32_t>(Fields(screen).savedChildStyle) & WS_VISIBLE);
    const rig::Mark mark = rig::Now();
    EXPECT_NE(screen->LeaveFullScreen(child.handle()), 0);
    EXPECT_TRUE(ShowWindowArgs(child.handle(), mark).empty());
    EXPECT_FALSE(IsWindowVisible(child.handle()));
    EXPECT_EQ(StateOf(window.handle()), before);
}

TEST_F(WindowSwitch, SecondEnterAnswers0AndChangesNothing)
{
    ASSERT_EQ(Enter(window.handle()), 1);
    const WindowState fullScreenState = StateOf(window.handle());
    const rig::Mark mark = rig::Now();
    // A second switch that went ahead would save the pop-up's style and rectangle over the
    // window's own, and leaving could no longer restore them. The different size and depth make an
    // overwritten field show.
    EXPECT_EQ(screen->EnterFullScreen(window.handle(), 640, 480, 16), 0);
    EXPECT_TRUE(rig::AllCalls(mark).empty()) << rig::Describe(rig::AllCalls(mark));
    EXPECT_EQ(Fields(screen).fullScreenWidth, DisplayWidth());
    EXPECT_EQ(Fields(screen).fullScreenHeight, DisplayHeight());
    EXPECT_EQ(static_cast<std::uint32_t>(Fields(screen).savedWindowStyle), kOwnStyle);
    EXPECT_EQ(StateOf(window.handle()), fullScreenState);
    EXPECT_NE(screen->LeaveFullScreen(window.handle()), 0);
    EXPECT_EQ(StateOf(window.handle()), before);
}

TEST_F(WindowSwitch, LeaveRefusedOutsideFullScreen)
{
    // Leaving needs both the flag and the saved window. Each row sets the two fields directly to a
    // state that lacks at least one of them, and the refusal must neither make a recorded call nor
    // tidy the fields.
    const struct {
        const char* name;
        bool fullScreen;
        HWND topWindow;
    } cases[] = {
        {"never entered", false, nullptr},
        {"flag without window", true, nullptr},
        {"window without flag", false, window.handle()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fields(screen).fullScreen = c.fullScreen;
        Fields(screen).topWindow = c.topWindow;
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->LeaveFullScreen(window.handle()), 0);
        EXPECT_TRUE(rig::AllCalls(mark).empty()) << rig::Describe(rig::AllCalls(mark));
        EXPECT_EQ(Fields(screen).fullScreen, c.fullScreen);
        EXPECT_EQ(Fields(screen).topWindow, c.topWindow);
    }
    // Cleared by hand because the rows wrote the fields without a real switch, and TearDown tries
    // to leave full screen for a screen whose flag is set.
    Fields(screen).fullScreen = false;
    Fields(screen).topWindow = nullptr;
    EXPECT_EQ(StateOf(window.handle()), before);
}

TEST_F(WindowSwitch, LeaveTwiceAnswers0TheSecondTime)
{
    ASSERT_EQ(Enter(window.handle()), 1);
    EXPECT_NE(screen->LeaveFullScreen(window.handle()), 0);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->LeaveFullScreen(window.handle()), 0);
    EXPECT_TRUE(rig::AllCalls(mark).empty());
}

TEST_F(WindowSwitch, EnterRefusesANullTarget)
{
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->EnterFullScreen(nullptr, DisplayWidth(), DisplayHeight(), 32), 0);
    EXPECT_TRUE(rig::AllCalls(mark).empty());
    EXPECT_FALSE(Fields(screen).fullScreen);
    EXPECT_EQ(Fields(screen).topWindow, nullptr);
}

TEST_F(WindowSwitch, ThreadWithoutDirect3DIsRefusedBothWays)
{
    const rig::Mark mark = rig::Now();
    // Starts at -1 so that a body that never ran cannot pass for a refusal, which answers 0.
    int entered = -1;
    OnThreadWithoutDirect3D([&] { entered = Enter(window.handle()); });
    EXPECT_EQ(entered, 0);
    EXPECT_FALSE(Fields(screen).fullScreen);
    EXPECT_TRUE(rig::AllCalls(mark).empty()) << rig::Describe(rig::AllCalls(mark));

    ASSERT_EQ(Enter(window.handle()), 1);
    const rig::Mark inFullScreen = rig::Now();
    int left = -1;
    // The refused call must keep the flag and the saved window, since the leave on the test's own
    // thread further down still depends on them.
    OnThreadWithoutDirect3D([&] { left = screen->LeaveFullScreen(window.handle()); });
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(Fields(screen).fullScreen);
    EXPECT_EQ(Fields(screen).topWindow, window.handle());
    EXPECT_TRUE(rig::AllCalls(inFullScreen).empty());
    EXPECT_NE(screen->LeaveFullScreen(window.handle()), 0);
    EXPECT_EQ(StateOf(window.handle()), before);
}

// Past the refusals the switch answers 1 even when the device cannot follow; the
// window stays a pop-up and leaving still restores it.
TEST_F(WindowSwitch, FailedDeviceResetStillSwitches)
{
    // The failure is meant for the reset made on entering; the one made on leaving has to succeed,
    // as the sprite is expected back at the end.
    rig::Fail(rig::Api::Device, "Reset", D3DERR_INVALIDCALL, {0, 1});
    ASSERT_EQ(Enter(window.handle()), 1);
    EXPECT_TRUE(Fields(screen).fullScreen);
    // The answer 1 does not tell that the reset failed; the missing sprite does.
    EXPECT_EQ(Fields(screen).sprite, nullptr);
    EXPECT_NE(screen->LeaveFullScreen(window.handle()), 0);
    EXPECT_EQ(StateOf(window.handle()), before);
    EXPECT_NE(Fields(screen).sprite, nullptr);
}

TEST_F(WindowSwitch, LeaveAnswersTheFinalWindowPlacement)
{
    ASSERT_EQ(Enter(window.handle()), 1);
    // Injected after Enter, so the switch to full screen placed the window for real. On leaving,
    // the 0 becomes the method's answer, yet the flag and the saved window are cleared all the
    // same.
    rig::Answer(rig::Api::Function, "SetWindowPos", 0, {0, 1});
    EXPECT_EQ(screen->LeaveFullScreen(window.handle()), 0);
    EXPECT_FALSE(Fields(screen).fullScreen);
    EXPECT_EQ(Fields(screen).topWindow, nullptr);
    // The placement on leaving was answered by the rig, so the shared window is put back here.
    SetWindowPos(window.handle(), nullptr, kPlace.left, kPlace.top, kPlace.right - kPlace.left,
                 kPlace.bottom - kPlace.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace
}  // namespace full_screen_test
