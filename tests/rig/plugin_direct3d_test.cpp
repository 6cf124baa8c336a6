// SEInitialize through the interposed Direct3DCreate: one Direct3D object made and
// released per call, or none when the runtime answers null.
#include <gtest/gtest.h>

#include "rig/rig.h"

namespace {

using rig::Api;

struct InitializeCase {
    bool runtimeAnswersNull;
    int expected;
};

class PluginInitialize : public ::testing::TestWithParam<InitializeCase> {};

TEST_P(PluginInitialize, CreatesAndReleasesOneDirect3DObjectPerCall)
{
    rig::Plugin plugin;
    ASSERT_TRUE(plugin.loaded());
    if (GetParam().runtimeAnswersNull) rig::Answer(Api::Function, rig::kDirect3DCreate, 0);
    for (int call = 0; call < 2; ++call) {
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(plugin.Initialize(), GetParam().expected);
        const auto creations = rig::Calls(Api::Function, rig::kDirect3DCreate, mark);
        ASSERT_EQ(creations.size(), 1u);
        EXPECT_EQ(creations[0].args, (std::vector<std::uint32_t>{D3D_SDK_VERSION}));
        if (GetParam().runtimeAnswersNull) {
            EXPECT_EQ(creations[0].result, 0u);
            EXPECT_EQ(rig::CountCalls(Api::Direct3D, nullptr, mark), 0);
        } else {
            const auto releases = rig::Calls(Api::Direct3D, "Release", mark);
            ASSERT_EQ(releases.size(), 1u);
            EXPECT_EQ(releases[0].object, reinterpret_cast<const void*>(creations[0].result));
            EXPECT_EQ(releases[0].result, 0u);
        }
    }
    EXPECT_EQ(rig::AliveObjects(), "");
}

INSTANTIATE_TEST_SUITE_P(Runtime, PluginInitialize,
                         ::testing::Values(InitializeCase{false, 1}, InitializeCase{true, 0}));

}  // namespace
