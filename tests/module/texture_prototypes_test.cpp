// The road a host takes to textured drawing: texture surfaces made from the prototypes
// of types 6 and 7, loaded from a memory surface and blitted onto a screen through the
// operation table, with nothing the plug-in made left alive afterwards but the thread's
// Direct3D object.
#include <gtest/gtest.h>

#include <cstring>

#include "host/records.h"
#include "host/standin/standin_api.h"
#include "rig/rig.h"
#include "tests/support/plugin_constants.h"

namespace {

constexpr int kSize = 64;

TEST(TexturePrototypes, InstancesLoadAndDrawThroughTheTable)
{
    rig::Plugin plugin;
    ASSERT_TRUE(plugin.loaded());
    {
        rig::Window window(kSize, kSize);
        SurfaceImpl* screen = plugin.Prototype(4)->CreateInstance(kSize, kSize);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->AttachWindow(window.handle()), 1);
        screen->MakeCurrent();
        SurfaceImpl* source = ZovsCreateMemorySurface(8, 8, 32, 0);
        ASSERT_NE(source, nullptr);
        for (int y = 0; y < 8; ++y) {
            const std::uint32_t bgrx = 0x00C08040;
            for (int x = 0; x < 8; ++x) std::memcpy(ZovsSurfaceRow(source, y) + x * 4, &bgrx, 4);
        }
        for (int type : {6, 7}) {
            SCOPED_TRACE(type);
            SurfaceImpl* surface = plugin.Prototype(type)->CreateInstance(8, 8);
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(surface->GetKindId(), test::kFirstKind + type - 4);
            EXPECT_EQ(surface->LoadFromSurface(source), 1);
            screen->BeginRender(1, 0);
            EXPECT_EQ(surface->Blit(screen, 4, 4, 0, 0, 8, 8, 0, 0, 0, 0), 1);
            screen->EndRender();
            DriverInfo info{};
            info.size = sizeof info;
            screen->GetDriverInfo(&info);
            const std::optional<rig::Image> image = rig::ReadBackBuffer(info.device);
            ASSERT_TRUE(image.has_value());
            EXPECT_EQ(image->At(4, 4) & 0xFFFFFF, 0xC08040u);
            EXPECT_EQ(image->At(12, 12) & 0xFFFFFF, 0u);
            surface->Destroy();
        }
        source->Destroy();
        screen->Destroy();
    }
    // The thread's Direct3D object lives on by design; nothing else may.
    for (const rig::Tracked& object : rig::TrackedObjects()) {
        if (object.api == rig::Api::Direct3D) continue;
        EXPECT_LE(object.references, 0) << rig::ApiName(object.api);
        EXPECT_FALSE(object.overReleased) << rig::ApiName(object.api);
    }
}

TEST(TexturePrototypes, AnAllocationThatFailsAnswersNull)
{
    rig::Plugin plugin;
    ASSERT_TRUE(plugin.loaded());
    for (int type : {6, 7}) {
        SurfaceImpl* prototype = plugin.Prototype(type);
        ASSERT_NE(prototype, nullptr);
        rig::FailAllocation(1);
        EXPECT_EQ(prototype->CreateInstance(8, 8), nullptr) << type;
        SurfaceImpl* made = prototype->CreateInstance(8, 8);
        ASSERT_NE(made, nullptr) << type;
        made->Destroy();
    }
}

}  // namespace
