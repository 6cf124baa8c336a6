// What every transfer test shares: the driver's code linked into this program, whose
// own Direct3D and D3DX imports the rig interposes, and one screen with a real device
// that is current on the test thread. Each test starts with no rules and an empty
// record, and ends with no texture or surface alive that it made or took a reference
// to, nothing locked and no memory surface left over: a test that leaks fails alone.
#pragma once

#include <gtest/gtest.h>

#include "driver/screen/screen_surface.h"
#include "tests/pixel_transfer/device_seams.h"
#include "tests/pixel_transfer/host_surfaces.h"

namespace transfer_test {

// A new screen, its depth taken from `displayFormat` as the display's, then given a
// device on `window` and made current. Null when any step fails.
ScreenSurface* NewCurrentScreen(D3DFORMAT displayFormat, const rig::Window& window);

class TransferTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    api::Device* device() const { return screen->device; }

    ScreenSurface* screen = nullptr;  // current; its depth and limits are put back after each test

private:
    int depth_ = 0;
    int maxTextureWidth_ = 0;
    int maxTextureHeight_ = 0;
    int liveSurfaces_ = 0;
    ReferenceSnapshot references_;
};

}  // namespace transfer_test
