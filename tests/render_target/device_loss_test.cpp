// Device loss with a render-target surface alive: its texture lives in the default pool,
// so the device can be reset only once the host's device-lost callback has let it go;
// the next BeginRender makes it again. A loss injected through the rig, and a real one
// of a full-screen device at the display's size.
#include "tests/render_target/render_target_support.h"

namespace render_target_test {
namespace {

constexpr COLORREF kGreen = 0x0000FF00;
constexpr COLORREF kRed = 0x000000FF;

// The host's callback: the surface's texture goes before the reset.
void ReleaseTarget(std::uint32_t surface, std::uint32_t)
{
    reinterpret_cast<RenderTargetSurface*>(static_cast<std::uintptr_t>(surface))->ReleaseTexture();
}

class DeviceLoss : public RenderTargetTest {
protected:
    void RegisterCallback()
    {
        target->AddDeviceLostCallback(ReleaseTarget, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(target)), 0);
    }

    // What the last Reset answered.
    static HRESULT LastReset(rig::Mark mark)
    {
        const std::vector<rig::Call> resets = rig::Calls(rig::Api::Device, "Reset", mark);
        return resets.empty() ? E_FAIL : static_cast<HRESULT>(resets.back().result);
    }

    HRESULT CooperativeLevel()
    {
        rig::QuietScope quiet;
        return screen->device->TestCooperativeLevel();
    }

    // A red texture with a green square, drawn onto a black frame at (20, 10), then read back.
    void ExpectTargetDrawnOnTheScreen()
    {
        ASSERT_EQ(target->BeginRender(1, 0xFF000000 | kRed), 1);
        EXPECT_EQ(target->FillRect(8, 8, 8, 8, kGreen), 1);
        EXPECT_EQ(target->EndRender(), 0);
        ASSERT_NE(target->texture, nullptr);
        Frame(0x000000, [&] {
            EXPECT_EQ(screen->DrawTexture(20, 10, kTargetWidth, kTargetHeight, target->texture, 0, 0, kTargetWidth,
                                          kTargetHeight, 1, 0, 0, 0),
                      1);
        });
        const rig::Image image = BackBuffer();
        EXPECT_EQ(image.At(20, 10) & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(image.At(20 + 10, 10 + 10) & 0xFFFFFF, 0x00FF00u);
        EXPECT_EQ(image.At(19, 10) & 0xFFFFFF, 0x000000u);
    }
};

TEST_F(DeviceLoss, AResetSucceedsOnlyOnceTheCallbackLetTheTextureGo)
{
    rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->ResetDevice(), 0);
    EXPECT_NE(LastReset(mark), D3D_OK);
    EXPECT_NE(target->texture, nullptr);
    // The failed reset is mended the way the host would: the texture goes, the reset runs again.
    target->ReleaseTexture();
    ASSERT_EQ(screen->ResetDevice(), 1);

    ASSERT_EQ(target->BeginRender(0, 0), 1);  // made again
    target->EndRender();
    RegisterCallback();
    mark = rig::Now();
    EXPECT_EQ(screen->ResetDevice(), 1);
    EXPECT_EQ(LastReset(mark), D3D_OK);
    EXPECT_EQ(target->texture, nullptr);
    ExpectTargetDrawnOnTheScreen();
}

TEST_F(DeviceLoss, AnInjectedLossIsRecoveredByPresentFrame)
{
    RegisterCallback();
    ExpectTargetDrawnOnTheScreen();
    rig::Answer(rig::Api::Device, "Present", static_cast<std::uint32_t>(D3DERR_DEVICELOST), {0, 1});
    rig::Answer(rig::Api::Device, "TestCooperativeLevel", static_cast<std::uint32_t>(D3DERR_DEVICENOTRESET), {0, 1});
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->PresentFrame(), 1);
    EXPECT_EQ(LastReset(mark), D3D_OK);
    EXPECT_NE(screen->sprite, nullptr);
    EXPECT_EQ(target->texture, nullptr);
    ExpectTargetDrawnOnTheScreen();
}

TEST_F(DeviceLoss, ARealLossInFullScreenIsRecoveredWithTheTextureMadeAgain)
{
    RegisterCallback();
    screen->fullScreen = true;
    screen->fullScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    screen->fullScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_EQ(screen->ResetDevice(), 1) << "full screen at the display's size";
    ASSERT_EQ(CooperativeLevel(), D3D_OK);
    ExpectTargetDrawnOnTheScreen();

    SendMessageA(window.handle(), WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(CooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(screen->PresentFrame(), 0);
    SendMessageA(window.handle(), WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_EQ(CooperativeLevel(), D3DERR_DEVICENOTRESET);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->PresentFrame(), 1);
    EXPECT_EQ(LastReset(mark), D3D_OK);
    EXPECT_EQ(CooperativeLevel(), D3D_OK);
    EXPECT_EQ(target->texture, nullptr);
    ExpectTargetDrawnOnTheScreen();

    // The deactivation minimised the window; back in it (in front of any other program's
    // window, which would keep the device lost), the reset needs its client size.
    ShowWindow(window.handle(), SW_RESTORE);
    SetForegroundWindow(window.handle());
    screen->fullScreen = false;
    EXPECT_EQ(screen->ResetDevice(), 1);
    ExpectTargetDrawnOnTheScreen();
}

}  // namespace
}  // namespace render_target_test
