// Lost -> reset -> redraw, over and over, with every kind of resource alive: the loss
// injected (Present and TestCooperativeLevel answering as a lost device does) and real
// (a full-screen device deactivated and activated again). After every cycle the frame's
// pixels, the answers and the references are those of the first frame.
//
// ZOV_SOAK_CYCLES sets the number of cycles of each kind (CI runs a few tens); from 100
// up the memory is measured per cycle (private bytes, the Windows heaps, this program's
// own heap blocks), beside a bare device's with and without the driver's two effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "driver/api/drawing_api.h"
#include "driver/screen/builtin_effect_texts.h"
#include "tests/reliability/heap_ledger.h"
#include "tests/reliability/host_world.h"
#include "tests/reliability/memory_figures.h"
#include "tests/support/alive_objects.h"

namespace reliability {
namespace {

int Cycles()
{
    const char* text = std::getenv("ZOV_SOAK_CYCLES");
    const int cycles = text != nullptr ? std::atoi(text) : 0;
    return cycles > 0 ? cycles : 20;
}

bool Long()
{
    return Cycles() >= 100;
}

// Growth per cycle from the tenth cycle on (what is made once is not growth):
// private bytes printed every cycle; at the end those, the Windows heaps' busy bytes and
// this program's own heap blocks (the callers whose blocks grew most named by their
// offset in the image, for addr2line).
class MemoryLog {
public:
    explicit MemoryLog(const char* kind) : kind_(kind) {}
    void Cycle(int cycle)
    {
        Forget();
        if (!Long()) return;
        const long long now = static_cast<long long>(PrivateBytes());
        std::printf("%s cycle %d: %lld private bytes (%+lld)\n", kind_, cycle, now, now - last_);
        last_ = now;
        if (++cycles_ == kWarmUpCycles) {
            start_ = MeasureMemory();
            startLines_ = TakeLedgerSnapshot(startLedger_);
        }
    }
    ~MemoryLog()
    {
        const int measured = cycles_ - kWarmUpCycles;
        if (measured < 1) return;
        const MemoryFigures end = MeasureMemory();
        std::printf("%s: %d cycles after %d, per cycle: %+.1f private bytes, %+.1f bytes in the Windows heaps, "
                    "of them %+.1f this program's own\n",
                    kind_, measured, kWarmUpCycles, static_cast<double>(end.commit - start_.commit) / measured,
                    static_cast<double>(end.windowsHeaps - start_.windowsHeaps) / measured,
                    static_cast<double>(end.own - start_.own) / measured);
        PrintGrowingCallers();
    }

private:
    // The rig's record of every call, the stand-in host's event log and the rig's proxies
    // of objects long gone are let go first: they are the test's memory, not the driver's.
    static void Forget()
    {
        rig::ClearRecord();
        ZovsClearEvents();
        if (Long()) rig::RecycleReleasedProxies();
    }

    void PrintGrowingCallers() const
    {
        static LedgerSnapshot end;
        const std::size_t endLines = TakeLedgerSnapshot(end);
        std::map<std::uintptr_t, long long> growth;
        for (std::size_t i = 0; i < endLines; ++i) growth[end[i].caller] += end[i].bytes;
        for (std::size_t i = 0; i < startLines_; ++i) growth[startLedger_[i].caller] -= startLedger_[i].bytes;
        std::vector<std::pair<long long, std::uintptr_t>> grown;
        for (const auto& [caller, bytes] : growth)
            if (bytes > 0) grown.push_back({bytes, caller});
        std::sort(grown.rbegin(), grown.rend());
        for (std::size_t i = 0; i < grown.size() && i < 5; ++i)
            std::printf("  %+lld bytes from the caller at image offset 0x%lX\n", grown[i].first,
                        static_cast<unsigned long>(ImageOffset(grown[i].second)));
    }

    // What the first cycles make once (caches, the record's capacity) is not growth.
    static constexpr int kWarmUpCycles = 10;

    const char* kind_;
    long long last_ = 0;
    int cycles_ = 0;
    MemoryFigures start_;
    static inline LedgerSnapshot startLedger_;
    std::size_t startLines_ = 0;
};

void PrintFirstFrame(const char* whose, const MemoryFigures& before)
{
    const MemoryFigures after = MeasureMemory();
    std::printf("%s first frame: %+lld private bytes, %+lld bytes in the Windows heaps, of them %+lld this "
                "program's own\n",
                whose, after.commit - before.commit, after.windowsHeaps - before.windowsHeaps, after.own - before.own);
}

class DeviceLossSoak : public ::testing::Test {
protected:
    void SetUp() override
    {
        InterposeOnce();
        rig::ClearRules();
        ASSERT_TRUE(world.Build());
    }

    void TearDown() override
    {
        rig::ClearRules();
        world.ReleaseEverything();
        ZovsClearFaults();
        EXPECT_EQ(test_support::AliveBesidesDirect3D(), "");
    }

    // The first frame: its pixels by the rules, then the pixels and references every
    // later frame must give again.
    void TakeBaseline()
    {
        const MemoryFigures before = Long() ? MeasureMemory() : MemoryFigures{};
        const std::optional<rig::Image> image = world.DrawFrame();
        if (Long()) PrintFirstFrame("the driver's", before);
        ASSERT_TRUE(image.has_value());
        ASSERT_EQ(world.CheckFrame(*image), "");
        baseline = *image;
        ASSERT_EQ(world.screen->PresentFrame(), 0);
        references = CountReferences(world.screen->device);
    }

    // What every cycle ends with: a frame as the first, presented, nothing more held.
    void RedrawAsTheFirstFrame(int cycle)
    {
        SCOPED_TRACE(cycle);
        EXPECT_FALSE(world.screen->deviceLost);
        EXPECT_NE(world.screen->sprite, nullptr);
        const std::optional<rig::Image> image = world.DrawFrame();
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(world.CheckFrame(*image), "");
        EXPECT_TRUE(image->pixels == baseline.pixels) << "the frame differs from the first";
        EXPECT_EQ(world.screen->PresentFrame(), 0);
        EXPECT_EQ(Describe(CountReferences(world.screen->device)), Describe(references));
    }

    // The device resources are let go before the reset, the host's callback first.
    void ExpectReleasedForTheReset(int callbacksBefore)
    {
        EXPECT_EQ(world.lostCallbackCalls, callbacksBefore + 1);
        EXPECT_EQ(world.plainSurface, nullptr);
        EXPECT_EQ(world.copySurface, nullptr);
        EXPECT_EQ(world.TargetTexture(), nullptr);
        EXPECT_EQ(world.screen->grayscaleEffect, nullptr);
        EXPECT_EQ(world.screen->invertEffect, nullptr);
        EXPECT_EQ(world.screen->effects.Count(), 0);
        EXPECT_EQ(world.shaderRecord->compiled, nullptr);
        EXPECT_EQ(world.colourRecord->compiled, nullptr);
    }

    HostWorld world;
    rig::Image baseline;
    ReferenceCounts references;
};

TEST_F(DeviceLossSoak, InjectedLossIsRecoveredEveryCycle)
{
    TakeBaseline();
    MemoryLog memory("injected loss");
    for (int cycle = 0; cycle < Cycles() && !HasFatalFailure(); ++cycle) {
        rig::Fail(rig::Api::Device, "Present", D3DERR_DEVICELOST, {0, 1});
        rig::Answer(rig::Api::Device, "TestCooperativeLevel", D3DERR_DEVICENOTRESET, {0, 1});
        const int callbacks = world.lostCallbackCalls;
        ASSERT_EQ(world.screen->PresentFrame(), 1) << cycle;
        ExpectReleasedForTheReset(callbacks);
        rig::ClearRules();
        RedrawAsTheFirstFrame(cycle);
        memory.Cycle(cycle);
    }
}

// Draws into a render target outside a screen's scene keep their textures until the
// screen's next outermost EndRender; a loss before it must still reset the device.
TEST_F(DeviceLossSoak, TexturesKeptOutsideASceneDoNotStopTheReset)
{
    TakeBaseline();
    ASSERT_EQ(world.target->BeginRender(0, 0), 1);
    EXPECT_EQ(world.screen->DrawTexture(0, 0, 8, 8, world.PlainTexture(), 0, 0, 8, 8, 1, 0, 0, 0), 1);
    world.target->EndRender();
    ASSERT_EQ(world.screen->sceneTextures.Count(), 1);
    rig::Fail(rig::Api::Device, "Present", D3DERR_DEVICELOST, {0, 1});
    rig::Answer(rig::Api::Device, "TestCooperativeLevel", D3DERR_DEVICENOTRESET, {0, 1});
    const rig::Mark mark = rig::Now();
    ASSERT_EQ(world.screen->PresentFrame(), 1);
    rig::ClearRules();
    const std::vector<rig::Call> resets = rig::Calls(rig::Api::Device, "Reset", mark);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].result, static_cast<std::uint32_t>(D3D_OK));
    EXPECT_EQ(world.screen->sceneTextures.Count(), 0);
    RedrawAsTheFirstFrame(0);
}

// A full-screen device at the display's size, lost when its application is deactivated.
class RealLoss : public DeviceLossSoak {
protected:
    void SetUp() override
    {
        DeviceLossSoak::SetUp();
        world.screen->fullScreen = true;
        world.screen->fullScreenWidth = GetSystemMetrics(SM_CXSCREEN);
        world.screen->fullScreenHeight = GetSystemMetrics(SM_CYSCREEN);
        ASSERT_EQ(world.screen->ResetDevice(), 1);
    }
    void TearDown() override
    {
        // Another test program's window taking the focus deactivates this one, which
        // loses the full-screen device until the user comes back: so the user comes back.
        Activate(true);
        world.screen->fullScreen = false;
        EXPECT_EQ(world.screen->ResetDevice(), 1);
        DeviceLossSoak::TearDown();
    }
    // Deactivated, the full-screen window is minimised; the user coming back restores it
    // and brings it to the front (while another program's window is in front, the
    // device stays lost).
    void Activate(bool active)
    {
        if (active) {
            ShowWindow(world.window.handle(), SW_RESTORE);
            SetForegroundWindow(world.window.handle());
        }
        SendMessageA(world.window.handle(), WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
        rig::PumpMessages();
    }
};

TEST_F(RealLoss, DeactivatedFullScreenIsRecoveredEveryCycle)
{
    TakeBaseline();
    MemoryLog memory("real loss");
    for (int cycle = 0; cycle < Cycles() && !HasFatalFailure(); ++cycle) {
        SCOPED_TRACE(cycle);
        Activate(false);
        // Lost and not yet ready: nothing is reset, and a frame drawn meanwhile harms nothing.
        const int callbacks = world.lostCallbackCalls;
        EXPECT_EQ(world.screen->PresentFrame(), 0);
        EXPECT_EQ(world.lostCallbackCalls, callbacks);
        EXPECT_EQ(world.Run(FrameSteps()), "");
        EXPECT_EQ(world.screen->PresentFrame(), 0);
        Activate(true);
        ASSERT_EQ(world.screen->PresentFrame(), 1);
        ExpectReleasedForTheReset(callbacks);
        RedrawAsTheFirstFrame(cycle);
        memory.Cycle(cycle);
    }
}

// For the long runs only: the same cycles on a bare device of this thread's Direct3D
// object, with nothing of the driver, so that both growths are measured in one run.
class BareDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Long()) GTEST_SKIP() << "measured beside the driver in long runs only";
        InterposeOnce();
        direct3D = api::CreateDirect3D();
        ASSERT_NE(direct3D, nullptr);
    }
    void TearDown() override
    {
        if (device != nullptr) device->Release();
        if (direct3D != nullptr) direct3D->Release();
    }
    api::PresentParameters Parameters(bool fullScreen)
    {
        api::PresentSettings settings;
        settings.fullScreen = fullScreen;
        settings.deviceWindow = window.handle();
        settings.format = fullScreen ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8;
        if (fullScreen) {
            settings.width = GetSystemMetrics(SM_CXSCREEN);
            settings.height = GetSystemMetrics(SM_CYSCREEN);
        }
        return api::MakePresentParameters(settings);
    }
    bool Create(bool fullScreen)
    {
        api::PresentParameters parameters = Parameters(fullScreen);
        return SUCCEEDED(direct3D->CreateDevice(0, D3DDEVTYPE_HAL, window.handle(),
                                                D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED,
                                                &parameters, &device));
    }
    // What a bare application does after a reset: a sprite, a frame with one textured
    // sprite draw, presented; with effects, the driver's two built-in effects made and
    // drawn through as well, as the driver makes them again after every reset.
    void Frame(bool withEffects = false)
    {
        api::Sprite* sprite = nullptr;
        api::CreateSprite(device, &sprite);
        api::Texture* texture = nullptr;
        api::CreateRenderTargetTexture(device, kPicture, kPicture, &texture);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF203060, 1.0f, 0);
        device->BeginScene();
        if (sprite != nullptr && texture != nullptr) {
            api::BeginSprite(sprite);
            api::DrawAtOrigin(sprite, texture, RECT{0, 0, kPicture, kPicture}, 0xFFFFFFFF);
            sprite->End();
            if (withEffects)
                for (std::string_view text : {builtin_effects::kGrayscaleText, builtin_effects::kInvertText})
                    DrawThroughEffect(sprite, texture, text);
        }
        device->EndScene();
        device->Present(nullptr, nullptr, nullptr, nullptr);
        if (texture != nullptr) texture->Release();
        if (sprite != nullptr) sprite->Release();
    }

    void DrawThroughEffect(api::Sprite* sprite, api::Texture* texture, std::string_view text)
    {
        api::Effect* effect = nullptr;
        if (FAILED(api::CreateEffect(device, text.data(), static_cast<UINT>(text.size()), &effect, nullptr))) return;
        effect->SetTechnique("tech_main");
        UINT passes = 0;
        if (SUCCEEDED(effect->Begin(&passes, 0))) {
            for (UINT pass = 0; pass < passes; ++pass) {
                api::BeginEffectPass(effect, pass);
                api::BeginSprite(sprite);
                api::DrawAtOrigin(sprite, texture, RECT{0, 0, kPicture, kPicture}, 0xFFFFFFFF);
                sprite->End();
                api::EndEffectPass(effect);
            }
            effect->End();
        }
        effect->Release();
    }

    void ResetCycles(const char* kind, bool withEffects)
    {
        ASSERT_TRUE(Create(false));
        const MemoryFigures before = MeasureMemory();
        Frame(withEffects);
        PrintFirstFrame("a bare device's", before);
        MemoryLog memory(kind);
        for (int cycle = 0; cycle < Cycles(); ++cycle) {
            api::PresentParameters parameters = Parameters(false);
            ASSERT_EQ(device->Reset(&parameters), D3D_OK);
            Frame(withEffects);
            memory.Cycle(cycle);
        }
    }

    rig::Window window{kWidth, kHeight};
    api::Direct3D* direct3D = nullptr;
    api::Device* device = nullptr;
};

TEST_F(BareDevice, ResetCycles)
{
    ResetCycles("bare device, reset", false);
}

TEST_F(BareDevice, ResetCyclesWithTheBuiltInEffects)
{
    ResetCycles("bare device, reset, two effects made each cycle", true);
}

TEST_F(BareDevice, DeactivatedFullScreenCycles)
{
    ASSERT_TRUE(Create(true));
    Frame();
    MemoryLog memory("bare device, real loss");
    for (int cycle = 0; cycle < Cycles(); ++cycle) {
        SendMessageA(window.handle(), WM_ACTIVATEAPP, FALSE, 0);
        rig::PumpMessages();
        ShowWindow(window.handle(), SW_RESTORE);
        SendMessageA(window.handle(), WM_ACTIVATEAPP, TRUE, 0);
        rig::PumpMessages();
        ASSERT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
        api::PresentParameters parameters = Parameters(true);
        ASSERT_EQ(device->Reset(&parameters), D3D_OK);
        Frame();
        memory.Cycle(cycle);
    }
    api::PresentParameters windowed = Parameters(false);
    EXPECT_EQ(device->Reset(&windowed), D3D_OK);
}

}  // namespace
}  // namespace reliability
