// References: what the plug-in made is released when the screens go, whatever others
// still hold on the device.
#include <array>
#include <string>

#include "tests/screen/screen_test_support.h"
#include "tests/support/alive_objects.h"

namespace screen_test {
namespace {

using References = PluginTest;
using test_support::AliveBesidesDirect3D;

// Finds the rig's record of an object by its proxy address, or returns null if there is none. The
// result points into a static vector that the next call overwrites, so use one result before
// asking for another.
const rig::Tracked* TrackedFor(const void* proxy)
{
    static std::vector<rig::Tracked> objects;
    objects = rig::TrackedObjects();
    for (const rig::Tracked& object : objects)
        if (object.proxy == proxy) return &object;
    return nullptr;
}

TEST_F(References, DeviceWithExtraReferencesIsReleasedToZero)
{
    rig::Window window(kWidth, kHeight);
    SurfaceImpl* screen = AttachedScreen(window);
    ASSERT_NE(screen, nullptr);
    // The address is read while the screen still exists. After DestroyScreen it serves as a key
    // for the lookup.
    auto* device = static_cast<api::Device*>(DeviceOf(screen));
    // These two references stand for other holders that do not let go. Destroying the screen must
    // bring the count down to zero all the same, and not below it.
    device->AddRef();
    device->AddRef();
    DestroyScreen(screen);
    const rig::Tracked* tracked = TrackedFor(device);
    ASSERT_NE(tracked, nullptr);
    EXPECT_TRUE(tracked->realReleased);
    EXPECT_EQ(tracked->references, 0);
    EXPECT_FALSE(tracked->overReleased);
}

TEST_F(References, NothingIsAliveAfterEveryScreenIsDestroyed)
{
    rig::Window first(kWidth, kHeight);
    rig::Window second(kWidth, kHeight);
    SurfaceImpl* a = AttachedScreen(first);
    SurfaceImpl* b = AttachedScreen(second);
    // Four pixels wider than the window, so that the take-over goes through a reset and not a
    // plain move.
    SurfaceImpl* c = NewScreen(kWidth + 4, kHeight);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(c->AttachWindow(first.handle()), 1);  // takes a's device over and resets it
    // By now a has lost its device to c, so these calls exercise drawing on a screen without one.
    a->BeginRender(1, 0);
    a->FillRect(0, 0, 4, 4, 0);
    a->EndRender();
    c->BeginRender(1, 0);
    c->FillGradient(0, 0, 4, 4, std::array<COLORREF, 4>{}.data(), 0);
    c->DrawLine(0, 0, 4, 4, 0, 0);
    c->EndRender();
    c->PresentFrame();
    b->EnableDepthBuffer(0);
    b->PresentFrame();
    // DestroyScreen also takes each screen off the fixture's list; otherwise TearDown would
    // destroy it a second time.
    for (SurfaceImpl* screen : {a, b, c}) DestroyScreen(screen);
    EXPECT_EQ(AliveBesidesDirect3D(), "");
}

}  // namespace
}  // namespace screen_test
