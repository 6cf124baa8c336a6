// Screens on several threads at once through the driver's code linked into the test
// program, whose own imports the rig interposes: the registry's tables read directly.
#include <gtest/gtest.h>

#include "driver/module/module_state.h"
#include "driver/screen/screen_surface.h"
#include "driver/textures/render_target_surface.h"
#include "driver/textures/texture_surface_base.h"
#include "rig/rig.h"
#include "tests/threads/screen_workload.h"

namespace threads_test {
namespace {

TEST(ScreensOnThreads, TheRegistryEndsWithNoScreenListedAndNoneCurrent)
{
    rig::InterposeModule(GetModuleHandleA(nullptr), rig::kDirect3DImports | rig::kD3DXImports | rig::kWindowsImports);
    rig::EnableWineCorrections(rig::RunningOnWine());
    const Prototypes prototypes{new ScreenSurface, new RenderTargetSurface, new TextureSurface,
                                new ManagedTextureSurface};
    for (SurfaceImpl* prototype : {prototypes.screen, prototypes.target, prototypes.texture, prototypes.managed})
        prototype->SetDefaultDepth(32);

    const std::vector<ThreadReport> reports = RunScreensOnThreads(prototypes, kThreads, Rounds(4));
    EXPECT_EQ(Problems(reports), "");
    EXPECT_EQ(module::screenTable.Count(), 0);
    EXPECT_EQ(module::screenTable.Array().items, nullptr);
    // Each thread keeps its entry and Direct3D object; none has a current screen left.
    ASSERT_EQ(module::threadTable.Count(), kThreads);
    for (const ThreadReport& report : reports) {
        const module::ThreadEntry* entry = nullptr;
        for (int i = 0; i < module::threadTable.Count(); ++i)
            if (module::threadTable.Cell(i)->threadId == report.threadId) entry = module::threadTable.Cell(i);
        ASSERT_NE(entry, nullptr) << report.threadId;
        EXPECT_EQ(static_cast<void*>(entry->direct3D), report.direct3D);
        EXPECT_EQ(entry->currentScreen, nullptr);
    }
    for (SurfaceImpl* prototype : {prototypes.managed, prototypes.texture, prototypes.target, prototypes.screen})
        prototype->Destroy();
    EXPECT_EQ(AliveBesidesDirect3D(reports), "");
}

}  // namespace
}  // namespace threads_test
