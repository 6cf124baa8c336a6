// The plug-in's own allocations failing, and the order in which unloading ends the
// module's static objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/standin/standin_api.h"
#include "rig/rig.h"

namespace {

std::vector<std::string> HostEvents()
{
    std::vector<std::string> events;
    for (int i = 0; i < ZovsEventCount(); ++i) events.emplace_back(ZovsEvent(i));
    return events;
}

TEST(PluginLifetime, AFailedPrototypeAllocationAnswersNullAndTheNextCallTriesAgain)
{
    rig::Plugin plugin;
    ASSERT_TRUE(plugin.loaded());
    for (int type = 4; type <= 7; ++type) {
        rig::FailAllocation(1);
        EXPECT_EQ(plugin.Prototype(type), nullptr) << type;
        SurfaceImpl* prototype = plugin.Prototype(type);
        ASSERT_NE(prototype, nullptr) << type;
        EXPECT_EQ(plugin.Prototype(type), prototype);
    }
}

TEST(PluginLifetime, UnloadEndsTheHoldersBeforeTheTablesAndTheLock)
{
    rig::Plugin plugin;
    ASSERT_TRUE(plugin.loaded());
    SurfaceImpl* prototype = plugin.Prototype(4);
    ASSERT_NE(prototype, nullptr);
    // A screen leaves this thread's entry behind, so the thread table has storage.
    SurfaceImpl* screen = prototype->CreateInstance(8, 8);
    ASSERT_NE(screen, nullptr);
    screen->Destroy();
    rig::Override(rig::Api::Function, "DeleteCriticalSection", [](rig::Invocation& call) {
        ZovsLogEvent("DeleteCriticalSection");
        return call.CallReal();
    });
    ZovsClearEvents();
    ASSERT_TRUE(plugin.Unload());
    // The C runtime ends locks of its own before the module's objects; those go first.
    std::vector<std::string> events = HostEvents();
    const auto first = std::find(events.begin(), events.end(), "~PrototypeHolder");
    events.erase(events.begin(), first);
    const std::vector<std::string> expected = {"~PrototypeHolder", "~PrototypeHolder",
                                               "~PrototypeHolder", "~PrototypeHolder",
                                               "FreePointerArray", "DeleteCriticalSection"};
    EXPECT_EQ(events, expected);
}

}  // namespace
