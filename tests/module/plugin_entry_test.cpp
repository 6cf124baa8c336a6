// The three exports as the host uses them.
#include <gtest/gtest.h>

#include "host/standin/standin_api.h"
#include "host/surface_impl.h"
#include "rig/rig.h"
#include "tests/support/plugin_constants.h"

namespace {

class PluginEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(plugin_.loaded());
    }

    // Not interposed: the tables and imports are exactly the plug-in's own.
    rig::Plugin plugin_{rig::LoadOptions{0, false, true}};
};

TEST_F(PluginEntry, InitializeFindsTheRuntimeEveryTime)
{
    // The second call comes with no Free in between, so it must succeed on a runtime that has
    // already been found.
    EXPECT_EQ(plugin_.Initialize(), 1);
    EXPECT_EQ(plugin_.Initialize(), 1);
    plugin_.Free();
}

TEST_F(PluginEntry, PrototypesExistOnlyForTheFourSurfaceTypes)
{
    // 3 and 8 lie directly outside the accepted range of 4 to 7.
    for (int type : {-1, 0, 3, 8, 100}) EXPECT_EQ(plugin_.Prototype(type), nullptr) << type;
    for (int type = 4; type <= 7; ++type) {
        SurfaceImpl* prototype = plugin_.Prototype(type);
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->depth, 32);
        EXPECT_EQ(prototype->GetKindId(), test::kFirstKind + type - 4);
    }
}

TEST_F(PluginEntry, TheSameTypeGivesTheSameObjectAndSetsItsDepthOnce)
{
    SurfaceImpl* first = plugin_.Prototype(6);
    ASSERT_NE(first, nullptr);
    // 15 differs from the 32 that a new prototype starts with, so a second request that set the
    // depth again would show.
    first->depth = 15;
    EXPECT_EQ(plugin_.Prototype(6), first);
    EXPECT_EQ(first->depth, 15);
    EXPECT_NE(plugin_.Prototype(7), first);
}

TEST_F(PluginEntry, UnloadDestroysTheFourHolders)
{
    for (int type = 4; type <= 7; ++type) plugin_.Prototype(type);
    // Clearing the log after the prototypes were requested leaves only what Unload itself records,
    // so the count below is of destructions during unloading.
    ZovsClearEvents();
    ASSERT_TRUE(plugin_.Unload());
    int holders = 0;
    for (int i = 0; i < ZovsEventCount(); ++i)
        holders += std::string(ZovsEvent(i)) == "~PrototypeHolder";
    EXPECT_EQ(holders, 4);
}

}  // namespace
