/*
 * One screen with a device is built on first use and shared by the tests, while `SetUp` and
 * `TearDown` isolate them from each other. `SetUp` makes that screen current, notes its depth,
 * limits and the live objects, then clears the rig's rules and record. `TearDown` puts the fields
 * back and compares the live objects with the notes.
 */
#include "tests/pixel_transfer/transfer_fixture.h"

#include "driver/module/direct3d_registry.h"

namespace transfer_test {
namespace {

ScreenSurface* Prototype()
{
    static ScreenSurface* prototype = [] {
        auto* made = new ScreenSurface;
        made->SetDefaultDepth(32);
        return made;
    }();
    return prototype;
}

// Made once: a device is slow to make under Wine.
ScreenSurface* SharedScreen()
{
    static rig::Window* window = new rig::Window(64, 64);
    // A null result is kept as well: the screen is not tried again, and later tests stop at the
    // assertion in `SetUp`.
    static ScreenSurface* shared = [] {
        auto* made = static_cast<ScreenSurface*>(Prototype()->CreateInstance(64, 64));
        if (made != nullptr && made->AttachWindow(window->handle()) != 1) return static_cast<ScreenSurface*>(nullptr);
        return made;
    }();
    return shared;
}

}  // namespace

ScreenSurface* NewCurrentScreen(D3DFORMAT displayFormat, const rig::Window& window)
{
    rig::InjectDisplayFormat(displayFormat);
    auto* made = static_cast<ScreenSurface*>(Prototype()->CreateInstance(64, 64));
    // The device itself is made for the real display.
    rig::ClearRules();
    if (made == nullptr) return nullptr;
    if (made->AttachWindow(window.handle()) != 1) {
        made->Destroy();
        return nullptr;
    }
    made->MakeCurrent();
    return made;
}

void TransferTest::SetUpTestSuite()
{
    // The static makes the patching happen once per process, although this runs again for other
    // suites built on the fixture.
    static const int patched = rig::InterposeModule(GetModuleHandleA(nullptr),
                                                    rig::kDirect3DImports | rig::kD3DXImports | rig::kWindowsImports);
    (void)patched;
    rig::EnableWineCorrections(rig::RunningOnWine());
}

void TransferTest::SetUp()
{
    screen = SharedScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->device, nullptr);
    screen->MakeCurrent();
    depth_ = screen->depth;
    maxTextureWidth_ = screen->maxTextureWidth;
    maxTextureHeight_ = screen->maxTextureHeight;
    liveSurfaces_ = ZovsLiveMemorySurfaces();
    references_ = TextureAndSurfaceReferences();
    rig::ClearRules();
    rig::ClearRecord();
}

void TransferTest::TearDown()
{
    // Rules go first, so that no injected failure reaches the checks below or the next test.
    rig::ClearRules();
    screen->depth = depth_;
    screen->maxTextureWidth = maxTextureWidth_;
    screen->maxTextureHeight = maxTextureHeight_;
    EXPECT_EQ(LiveTexturesAndSurfaces(references_), "");
    EXPECT_EQ(OpenLocks(0), 0) << "a texture or surface was left locked";
    EXPECT_EQ(ZovsLiveMemorySurfaces(), liveSurfaces_) << "a memory surface was left over";
}

}  // namespace transfer_test
