// The three exports as the host uses them.
#include <gtest/gtest.h>

#include "host/standin/standin_api.h"
#include "tests/support/plugin_under_test.h"

namespace {

class PluginEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        plugin_ = test::LoadPluginByName();
        ASSERT_NE(plugin_.module, nullptr);
    }
    void TearDown() override { FreeLibrary(plugin_.module); }

    test::LoadedPlugin plugin_;
};

TEST_F(PluginEntry, InitializeFindsTheRuntimeEveryTime)
{
    EXPECT_EQ(plugin_.initialize(), 1);
    EXPECT_EQ(plugin_.initialize(), 1);
    plugin_.free();
}

TEST_F(PluginEntry, PrototypesExistOnlyForTheFourSurfaceTypes)
{
    for (int type : {-1, 0, 3, 8, 100}) EXPECT_EQ(plugin_.prototype(type), nullptr) << type;
    for (int type = 4; type <= 7; ++type) {
        SurfaceImpl* prototype = plugin_.prototype(type);
        ASSERT_NE(prototype, nullptr);
        EXPECT_EQ(prototype->depth, 32);
        EXPECT_EQ(prototype->GetKindId(), test::kFirstKind + type - 4);
    }
}

TEST_F(PluginEntry, TheSameTypeGivesTheSameObjectAndSetsItsDepthOnce)
{
    SurfaceImpl* first = plugin_.prototype(6);
    ASSERT_NE(first, nullptr);
    first->depth = 15;
    EXPECT_EQ(plugin_.prototype(6), first);
    EXPECT_EQ(first->depth, 15);
    EXPECT_NE(plugin_.prototype(7), first);
}

TEST_F(PluginEntry, UnloadDestroysTheFourHolders)
{
    for (int type = 4; type <= 7; ++type) plugin_.prototype(type);
    ZovsClearEvents();
    FreeLibrary(plugin_.module);
    plugin_.module = LoadLibraryA(test::kPluginName);
    int holders = 0;
    for (int i = 0; i < ZovsEventCount(); ++i)
        holders += std::string(ZovsEvent(i)) == "~PrototypeHolder";
    EXPECT_EQ(holders, 4);
}

}  // namespace
