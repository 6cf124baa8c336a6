// White-box screen tests: the driver's code linked into the test program, whose own
// Direct3D imports the rig interposes, and stand-ins for the objects a screen releases.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/screen/screen_surface.h"
#include "host/standin/standin_api.h"
#include "rig/rig.h"

namespace white_box {

inline constexpr bool kDirect3D8 = ZOV_D3D_VERSION == 8;
inline constexpr int kWidth = 96;
inline constexpr int kHeight = 64;

// An object that only counts its references and notes each Release in a shared log.
class FakeObject : public IUnknown {
public:
    FakeObject(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    virtual ~FakeObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        log_.push_back(name_);
        return --references;
    }

    // The screen only ever calls Release on the objects these stand in for.
    template <typename T>
    T* As()
    {
        return reinterpret_cast<T*>(static_cast<IUnknown*>(this));
    }

    ULONG references = 1;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class ScreenCodeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        rig::InterposeModule(GetModuleHandleA(nullptr),
                             rig::kDirect3DImports | rig::kD3DXImports | rig::kWindowsImports);
        rig::EnableWineCorrections(true);
    }

    void SetUp() override
    {
        prototype = new ScreenSurface;
        prototype->SetDefaultDepth(32);
    }

    void TearDown() override
    {
        for (ScreenSurface* screen : screens) screen->Destroy();
        prototype->Destroy();
        ZovsClearFaults();
        rig::ClearRules();
        rig::ClearRecord();
    }

    ScreenSurface* NewScreen()
    {
        auto* screen = static_cast<ScreenSurface*>(prototype->CreateInstance(kWidth, kHeight));
        if (screen != nullptr) screens.push_back(screen);
        return screen;
    }

    ScreenSurface* AttachedScreen()
    {
        ScreenSurface* screen = NewScreen();
        if (screen == nullptr || screen->AttachWindow(window.handle()) != 1) return nullptr;
        return screen;
    }

    rig::Window window{kWidth, kHeight};
    ScreenSurface* prototype = nullptr;
    std::vector<ScreenSurface*> screens;
};

}  // namespace white_box
