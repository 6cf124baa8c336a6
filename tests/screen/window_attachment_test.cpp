// Attaching windows: the same window, a resized one, a lost device, and the hand-over
// of a device between two screens of one window.
#include "tests/screen/screen_test_support.h"

namespace screen_test {
namespace {

using WindowAttachment = AttachedScreenTest;

// Counts every call on the Direct3D object and the device since the mark. Calls on sprites and
// plain functions such as D3DXCreateSprite are not included.
int Direct3DCalls(rig::Mark since)
{
    return rig::CountCalls(rig::Api::Direct3D, nullptr, since) +
           rig::CountCalls(rig::Api::Device, nullptr, since);
}

TEST_F(WindowAttachment, SameWindowAtTheSameSizeChangesNothing)
{
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->AttachWindow(window.handle()), 1);
    // The window and its size match what the screen has stored, so attaching again succeeds
    // without touching the device.
    EXPECT_EQ(Direct3DCalls(mark), 0) << rig::Describe(rig::AllCalls(mark));
}

TEST_F(WindowAttachment, SameWindowAtAnotherSizeResets)
{
    window.ResizeClient(kWidth + 20, kHeight + 10);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->AttachWindow(window.handle()), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", mark), 1);
    RECT outer{};
    GetWindowRect(window.handle(), &outer);
    // The stored size is that of the whole window with its frame, not the client size given to
    // ResizeClient. Later resize checks depend on comparing like with like.
    EXPECT_EQ(Fields(screen).windowWidth, outer.right - outer.left);
}

TEST_F(WindowAttachment, LostDeviceResetsWhateverTheWindow)
{
    // The window and its size stay the same, so the flag alone can account for the reset below. A
    // reset that succeeds clears it.
    Fields(screen).deviceLost = true;
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->AttachWindow(window.handle()), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", mark), 1);
    EXPECT_FALSE(Fields(screen).deviceLost);
}

TEST_F(WindowAttachment, RefusedAttachments)
{
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->AttachWindow(nullptr), 0);
    // The second refusal has a valid window and fails inside the attachment itself. Both refusals
    // must come before any Direct3D call and leave the screen with the window it had.
    ZovsFailCalls(kFaultAttachWindow, 0, 1);
    EXPECT_EQ(screen->AttachWindow(window.handle()), 0);
    EXPECT_EQ(Direct3DCalls(mark), 0);
    EXPECT_EQ(Fields(screen).window, window.handle());
}

// Either dimension alone is a resize.
TEST_F(WindowAttachment, ResizeOfOneDimensionIsNoticed)
{
    // The sizes build on each other. The client area starts at 160 by 120; the first case makes it
    // 160 by 130, the second 170 by 130. The height is already 130 by then, so the second case
    // changes the width alone. Swapping the cases would spoil this.
    const struct {
        const char* what;
        int clientWidth, clientHeight;
    } cases[] = {{"height only", kWidth, kHeight + 10}, {"width only", kWidth + 10, kHeight + 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.ResizeClient(c.clientWidth, c.clientHeight);
        const rig::Mark mark = rig::Now();
        screen->ResetIfWindowResized();
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", mark), 1);
        RECT outer{};
        GetWindowRect(window.handle(), &outer);
        // Both stored dimensions must follow the window, or the next case would be compared with
        // an outdated size.
        EXPECT_EQ(Fields(screen).windowWidth, outer.right - outer.left);
        EXPECT_EQ(Fields(screen).windowHeight, outer.bottom - outer.top);
    }
}

TEST_F(WindowAttachment, ResizeIsNoticedOnRequest)
{
    rig::Mark mark = rig::Now();
    // Nothing has changed since the fixture attached the window, so the request ends without a
    // Direct3D call.
    screen->ResetIfWindowResized();
    EXPECT_EQ(Direct3DCalls(mark), 0);
    window.ResizeClient(kWidth / 2, kHeight / 2);
    mark = rig::Now();
    screen->ResetIfWindowResized();
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", mark), 1);
    mark = rig::Now();
    // The reset stored the new window size, so asking again finds no difference. Without that
    // update each request would reset the device again.
    screen->ResetIfWindowResized();
    EXPECT_EQ(Direct3DCalls(mark), 0);
}

TEST_F(WindowAttachment, TakeOverAtTheSameSizeMovesTheDeviceWithoutACall)
{
    ScreenSurface& from = Fields(screen);
    void* device = DeviceOf(screen);
    api::Sprite* sprite = from.sprite;
    // These three are set on the fields alone, with no device call. Finding the same values on the
    // other screen shows that the record of the device's state travels with the device.
    from.textureFilter = 3;
    from.filterState = 1;
    from.alphaBlendState = false;
    // Same size as the screen that holds the device, so the device can change hands without a
    // reset.
    SurfaceImpl* other = NewScreen();
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(other->AttachWindow(window.handle()), 1);
    EXPECT_EQ(Direct3DCalls(mark), 0) << rig::Describe(rig::AllCalls(mark));

    ScreenSurface& to = Fields(other);
    EXPECT_EQ(DeviceOf(other), device);
    EXPECT_EQ(to.sprite, sprite);
    EXPECT_EQ(to.window, window.handle());
    EXPECT_EQ(to.textureFilter, 3);
    EXPECT_EQ(to.filterState, 1);
    EXPECT_FALSE(to.alphaBlendState);
    RECT outer{};
    GetWindowRect(window.handle(), &outer);
    // The new owner also needs the window's outer size, or its next resize check would see a
    // change that did not happen.
    EXPECT_EQ(to.windowWidth, outer.right - outer.left);
    EXPECT_EQ(to.windowHeight, outer.bottom - outer.top);

    // The old screen must be left with neither device, sprite nor window. If both screens kept the
    // pointers, both would release the same objects when TearDown destroys them.
    EXPECT_EQ(DeviceOf(screen), nullptr);
    EXPECT_EQ(from.sprite, nullptr);
    EXPECT_EQ(from.window, nullptr);
    EXPECT_EQ(from.windowWidth, 0);
    EXPECT_EQ(from.windowHeight, 0);
}

TEST_F(WindowAttachment, TakeOverAtAnotherSizeResetsTheMovedDevice)
{
    void* device = DeviceOf(screen);
    // A width of 168 against 160 forces a reset, but on the device that exists: no CreateDevice
    // call may appear and the address must stay the same.
    SurfaceImpl* other = NewScreen(kWidth + 8, kHeight);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(other->AttachWindow(window.handle()), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", mark), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Direct3D, "CreateDevice", mark), 0);
    EXPECT_EQ(DeviceOf(other), device);
    EXPECT_EQ(DeviceOf(screen), nullptr);
}

// A screen in full screen takes the device over as it is, whatever the two sizes.
TEST_F(WindowAttachment, TakeOverInFullScreenNeedsNoReset)
{
    void* device = DeviceOf(screen);
    SurfaceImpl* other = NewScreen(kWidth + 8, kHeight + 4);
    // Set by hand, so that the size difference which caused a reset in the test above is ignored.
    Fields(other).fullScreen = true;
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(other->AttachWindow(window.handle()), 1);
    EXPECT_EQ(Direct3DCalls(mark), 0) << rig::Describe(rig::AllCalls(mark));
    EXPECT_EQ(DeviceOf(other), device);
    EXPECT_EQ(DeviceOf(screen), nullptr);
    RECT outer{};
    GetWindowRect(window.handle(), &outer);
    // The stored size comes from the real window, not from the 168 by 124 of the screen.
    EXPECT_EQ(Fields(other).windowWidth, outer.right - outer.left);
    EXPECT_EQ(Fields(other).windowHeight, outer.bottom - outer.top);
    // The window never went full screen: nothing is to be restored when the screen goes.
    Fields(other).fullScreen = false;
}

// The screen that takes over lets go of the device it had, with what was made on it.
TEST_F(WindowAttachment, TakeOverReleasesTheDeviceHeldBefore)
{
    // The second window gives the other screen a device of its own, which the take-over then has
    // to replace.
    rig::Window second(kWidth, kHeight);
    SurfaceImpl* other = AttachedScreen(second);
    ASSERT_NE(other, nullptr);
    // Both addresses are read before the attachment, because afterwards DeviceOf gives different
    // answers for both screens.
    void* replaced = DeviceOf(other);
    void* moved = DeviceOf(screen);
    EXPECT_EQ(other->AttachWindow(window.handle()), 1);
    EXPECT_EQ(DeviceOf(other), moved);
    // Zero references means that the replaced device was released in full at the take-over, not
    // left until the screen is destroyed.
    EXPECT_EQ(rig::ProxyReferences(replaced), 0);
}

}  // namespace
}  // namespace screen_test
