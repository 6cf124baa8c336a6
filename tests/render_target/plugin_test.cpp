// Render-target surfaces through the plug-in as the host loads it: the prototype makes
// working surfaces, and the screen's render-target surface comes through the table.
#include "driver/textures/render_target_surface.h"
#include "tests/screen/screen_test_support.h"

namespace screen_test {
namespace {

// Reaches the surfaces through the loaded plug-in and the SurfaceImpl interface, so nothing here
// relies on the concrete render-target class.
class RenderTargetPlugin : public AttachedScreenTest {
protected:
    void SetUp() override
    {
        AttachedScreenTest::SetUp();
        // A fatal assertion in the base set-up leaves just that function, so the screen may not be
        // there to use.
        if (HasFatalFailure()) return;
        screen->MakeCurrent();
        targetPrototype = plugin.Prototype(5);
        ASSERT_NE(targetPrototype, nullptr);
    }

    SurfaceImpl* targetPrototype = nullptr;
};

TEST_F(RenderTargetPlugin, ThePrototypeMakesSurfacesThatRenderIntoTheirTexture)
{
    SurfaceImpl* target = targetPrototype->CreateInstance(32, 16);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetKindId(), kDirect3D8 ? 14 : 10);
    EXPECT_EQ(target->depth, 32);
    // Taken before Destroy because the texture's address is needed afterwards to look up its count
    // of references.
    const DriverInfo info = InfoOf(target);
    EXPECT_NE(info.texture, nullptr);
    EXPECT_EQ(info.device, DeviceOf(screen));
    EXPECT_EQ(target->BeginRender(1, 0xFF0000FF), 1);
    EXPECT_EQ(target->FillRect(0, 0, 8, 8, 0x0000FF00), 1);
    EXPECT_EQ(target->EndRender(), 0);
    target->Destroy();
    EXPECT_EQ(rig::ProxyReferences(info.texture), 0);
}

TEST_F(RenderTargetPlugin, TheScreensRenderTargetSurfaceIsAWrapperWhileATargetIsPushed)
{
    // With no target pushed the answer is the screen itself, not a new object.
    EXPECT_EQ(screen->GetRenderTargetSurface(), screen);
    SurfaceImpl* target = targetPrototype->CreateInstance(32, 16);
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->BeginRender(0, 0), 1);
    SurfaceImpl* wrapper = screen->GetRenderTargetSurface();
    ASSERT_NE(wrapper, nullptr);
    ASSERT_NE(wrapper, screen);
    EXPECT_EQ(wrapper->GetKindId(), target->GetKindId());
    EXPECT_EQ(wrapper->width, 32);
    EXPECT_EQ(wrapper->height, 16);
    // The wrapper shares the target's texture and does not copy it.
    EXPECT_EQ(InfoOf(wrapper).texture, InfoOf(target).texture);
    wrapper->Destroy();

    // The next allocation, that of the wrapper, fails. The answer is null and the pushed target
    // stays in place.
    rig::FailAllocation(1);
    EXPECT_EQ(screen->GetRenderTargetSurface(), nullptr);
    EXPECT_EQ(Fields(screen).renderTargetCount, 1);
    EXPECT_EQ(target->EndRender(), 0);
    void* texture = InfoOf(target).texture;
    // One reference is left, the target's own: the destroyed wrapper gave its reference back and
    // the failed one kept none.
    EXPECT_EQ(rig::ProxyReferences(texture), 1);
    target->Destroy();
    EXPECT_EQ(rig::ProxyReferences(texture), 0);
}

}  // namespace
}  // namespace screen_test
