// Screens on several threads at once through the plug-in as the host loads it.
#include <gtest/gtest.h>

#include "rig/rig.h"
#include "tests/threads/screen_workload.h"

namespace threads_test {
namespace {

TEST(ScreensOnThreads, EachThreadDrawsWithItsOwnScreensAndNothingIsLeft)
{
    rig::Plugin plugin;
    ASSERT_TRUE(plugin.loaded());
    const Prototypes prototypes{plugin.Prototype(4), plugin.Prototype(5), plugin.Prototype(6),
                                plugin.Prototype(7)};
    for (SurfaceImpl* prototype : {prototypes.screen, prototypes.target, prototypes.texture, prototypes.managed})
        ASSERT_NE(prototype, nullptr);
    const std::vector<ThreadReport> reports = RunScreensOnThreads(prototypes, kThreads, Rounds(4));
    EXPECT_EQ(Problems(reports), "");
    EXPECT_EQ(AliveBesidesDirect3D(reports), "");
}

}  // namespace
}  // namespace threads_test
