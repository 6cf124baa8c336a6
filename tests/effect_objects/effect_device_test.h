// A real windowed device of the version under test, reached through the rig's proxies
// (this program's own Direct3D and D3DX imports are interposed), so that the effect's
// device calls are recorded and can be made to fail.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "d3dx8/com_ref.h"
#include "tests/effect_objects/device_api.h"
#include "tests/effect_objects/effect_api.h"

namespace effect_test {

using d3dx8::ComRef;

class EffectDeviceTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 8;

    void SetUp() override;
    void TearDown() override;

    // Compiles the text, expecting success.
    ComRef<Effect> compile(std::string_view text);
    // Clears the back buffer to `background`, sets the quad states and runs `drawing`
    // inside a scene; answers the back buffer.
    rig::Image frame(const std::function<void()>& drawing, D3DCOLOR background = 0xFF000000);

    rig::Window window_{kWidth, kHeight};
    Direct3D* direct3D_ = nullptr;
    Device* device_ = nullptr;
};

}  // namespace effect_test
