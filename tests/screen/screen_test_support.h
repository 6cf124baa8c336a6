// What the screen tests share: the plug-in loaded as the host loads it, screens made
// from its prototype and destroyed after each test, and a look at a screen's fields.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "driver/screen/screen_surface.h"
#include "host/records.h"
#include "host/standin/standin_api.h"
#include "rig/rig.h"

namespace screen_test {

inline constexpr bool kDirect3D8 = ZOV_D3D_VERSION == 8;
inline constexpr int kWidth = 160;
inline constexpr int kHeight = 120;

// The plug-in's screens are built from the same declarations as these tests.
inline ScreenSurface& Fields(SurfaceImpl* screen)
{
    return *static_cast<ScreenSurface*>(screen);
}

inline DriverInfo InfoOf(SurfaceImpl* surface)
{
    DriverInfo info{};
    info.size = sizeof info;
    surface->GetDriverInfo(&info);
    return info;
}

// One load for the whole program: a Direct3D object is slow to make under Wine, and the
// plug-in keeps each thread's for good. Tests start with a fresh record and no rules.
inline rig::Plugin& SharedPlugin()
{
    static rig::Plugin* plugin = new rig::Plugin;
    return *plugin;
}

class PluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(plugin.loaded());
        rig::ClearRecord();
        rig::ClearRules();
        prototype = plugin.Prototype(4);
        ASSERT_NE(prototype, nullptr);
    }

    void TearDown() override
    {
        for (SurfaceImpl* screen : screens) screen->Destroy();
        screens.clear();
        ZovsClearFaults();
        rig::ClearRules();
    }

    SurfaceImpl* NewScreen(int width = kWidth, int height = kHeight)
    {
        SurfaceImpl* screen = prototype->CreateInstance(width, height);
        if (screen != nullptr) screens.push_back(screen);
        return screen;
    }

    // A screen of the window's client size with its device.
    SurfaceImpl* AttachedScreen(const rig::Window& window, int width = kWidth, int height = kHeight)
    {
        SurfaceImpl* screen = NewScreen(width, height);
        if (screen == nullptr || screen->AttachWindow(window.handle()) != 1) return nullptr;
        return screen;
    }

    void DestroyScreen(SurfaceImpl* screen)
    {
        std::erase(screens, screen);
        screen->Destroy();
    }

    void* DeviceOf(SurfaceImpl* screen) { return InfoOf(screen).device; }

    rig::Plugin& plugin = SharedPlugin();
    SurfaceImpl* prototype = nullptr;
    std::vector<SurfaceImpl*> screens;
};

// A plug-in test with one window and its attached screen.
class AttachedScreenTest : public PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        screen = AttachedScreen(window);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(DeviceOf(screen), nullptr);
    }

    rig::Window window{kWidth, kHeight};
    SurfaceImpl* screen = nullptr;
};

}  // namespace screen_test
