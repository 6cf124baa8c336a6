// The corrections of this Wine's departures, on the real device.
#include <algorithm>
#include <string>

#include "tests/rig/device_fixture.h"

namespace {

using rig::Api;
using rig_test::DeviceTest;

class WineCorrections : public DeviceTest {
protected:
    void SetUp() override
    {
        if (!rig::RunningOnWine()) GTEST_SKIP() << "corrections only run on Wine";
        DeviceTest::SetUp();
    }

    rig_test::Device* real() const { return static_cast<rig_test::Device*>(rig::Real(device_)); }

    // A default-pool texture kept alive, and a Reset that it made fail; null when either
    // did not happen.
    rig_test::Texture* ResetFailedByADefaultPoolTexture()
    {
        rig_test::Texture* texture = nullptr;
#if ZOV_D3D_VERSION == 9
        const HRESULT made = device_->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT,
                                                    &texture, nullptr);
#else
        const HRESULT made =
            device_->CreateTexture(16, 16, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture);
#endif
        if (FAILED(made)) return nullptr;
        D3DPRESENT_PARAMETERS parameters = parameters_;
        if (SUCCEEDED(device_->Reset(&parameters))) {
            texture->Release();
            return nullptr;
        }
        return texture;
    }
};

TEST_F(WineCorrections, ClearAfterAFailedResetDoesNothingUntilAResetSucceeds)
{
    ASSERT_TRUE(rig::WineCorrectionsActive());
    rig_test::Texture* texture = ResetFailedByADefaultPoolTexture();
    ASSERT_NE(texture, nullptr);
    const rig::Mark failed = rig::Now();
    EXPECT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), D3D_OK);
    const auto ignored = rig::Calls(Api::Device, "Clear", failed);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_FALSE(ignored[0].realCalled);

    texture->Release();
    D3DPRESENT_PARAMETERS parameters = parameters_;
    ASSERT_EQ(device_->Reset(&parameters), D3D_OK);
    const rig::Mark recovered = rig::Now();
    EXPECT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), D3D_OK);
    EXPECT_TRUE(rig::Calls(Api::Device, "Clear", recovered).at(0).realCalled);
}

// Until a Reset succeeds the device answers as a lost device on Windows does, and
// nothing but Reset and reference counting reaches this Wine's half torn-down device.
TEST_F(WineCorrections, ADeviceWhoseResetFailedAnswersAsALostDevice)
{
    rig_test::Texture* texture = ResetFailedByADefaultPoolTexture();
    ASSERT_NE(texture, nullptr);
    const rig::Mark failed = rig::Now();
    EXPECT_EQ(device_->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    rig_test::Surface* target = reinterpret_cast<rig_test::Surface*>(1);
#if ZOV_D3D_VERSION == 9
    EXPECT_EQ(device_->GetRenderTarget(0, &target), D3DERR_DEVICELOST);
#else
    EXPECT_EQ(device_->GetRenderTarget(&target), D3DERR_DEVICELOST);
#endif
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(device_->BeginScene(), D3D_OK);
    EXPECT_EQ(device_->EndScene(), D3D_OK);
    for (const rig::Call& call : rig::AllCalls(failed)) EXPECT_FALSE(call.realCalled) << rig::Describe(call);

    texture->Release();
    D3DPRESENT_PARAMETERS parameters = parameters_;
    ASSERT_EQ(device_->Reset(&parameters), D3D_OK);
    const rig::Mark recovered = rig::Now();
    EXPECT_EQ(device_->TestCooperativeLevel(), D3D_OK);
    EXPECT_TRUE(rig::Calls(Api::Device, "TestCooperativeLevel", recovered).at(0).realCalled);
}

#if ZOV_D3D_VERSION == 9
struct StateValue {
    D3DRENDERSTATETYPE state;
    DWORD value;
};
constexpr StateValue kStatesSet[] = {
    {D3DRS_ALPHABLENDENABLE, FALSE}, {D3DRS_ALPHATESTENABLE, FALSE}, {D3DRS_CULLMODE, D3DCULL_CW},
    {D3DRS_LIGHTING, TRUE},          {D3DRS_SRCBLEND, D3DBLEND_ONE}, {D3DRS_DESTBLEND, D3DBLEND_ZERO},
};

class SpriteBegin : public WineCorrections {
protected:
    void SetUp() override
    {
        WineCorrections::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(D3DXCreateSprite(device_, &sprite_), D3D_OK);
        ASSERT_TRUE(rig::IsProxy(sprite_));
        for (const auto& set : kStatesSet) real()->SetRenderState(set.state, set.value);
        real()->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
        real()->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        ASSERT_EQ(device_->BeginScene(), D3D_OK);
    }

    void TearDown() override
    {
        if (sprite_ != nullptr) {
            device_->EndScene();
            sprite_->Release();
        }
        WineCorrections::TearDown();
    }

    int StatesKept() const
    {
        int kept = 0;
        DWORD value = 0;
        for (const auto& set : kStatesSet) {
            real()->GetRenderState(set.state, &value);
            kept += value == set.value ? 1 : 0;
        }
        real()->GetTextureStageState(0, D3DTSS_COLOROP, &value);
        kept += value == D3DTOP_SELECTARG2 ? 1 : 0;
        real()->GetSamplerState(0, D3DSAMP_MAGFILTER, &value);
        kept += value == D3DTEXF_POINT ? 1 : 0;
        return kept;
    }

    static constexpr int kAllStates = static_cast<int>(std::size(kStatesSet)) + 2;
    ID3DXSprite* sprite_ = nullptr;
};

TEST_F(SpriteBegin, KeepsTheStatesItFoundWhenAskedNotToModifyThem)
{
    ASSERT_EQ(sprite_->Begin(D3DXSPRITE_DONOTMODIFY_RENDERSTATE), D3D_OK);
    EXPECT_EQ(StatesKept(), kAllStates);
    EXPECT_EQ(sprite_->End(), D3D_OK);
}

TEST_F(SpriteBegin, WithoutTheCorrectionThisWineSetsItsOwnStates)
{
    rig::EnableWineCorrections(false);
    ASSERT_EQ(sprite_->Begin(D3DXSPRITE_DONOTMODIFY_RENDERSTATE), D3D_OK);
    EXPECT_LT(StatesKept(), kAllStates);
    EXPECT_EQ(sprite_->End(), D3D_OK);
}

TEST_F(SpriteBegin, SetsItsStatesWhenAllowedTo)
{
    ASSERT_EQ(sprite_->Begin(0), D3D_OK);
    EXPECT_LT(StatesKept(), kAllStates);
    EXPECT_EQ(sprite_->End(), D3D_OK);
}

// Word-broken text with a character wider than its rectangle: this Wine's font lays
// empty lines down to the rectangle's bottom, for ever when measuring or unclipped. The
// correction lays it in the rectangle widened to the widest character, as the font lays
// it in that rectangle itself; rectangles wide enough reach the font as they are.
TEST_F(WineCorrections, TextWiderThanItsRectangleIsLaidOutInItsWidestCharacter)
{
    ID3DXFont* font = nullptr;
    ASSERT_EQ(D3DXCreateFontA(device_, 16, 0, FW_NORMAL, 1, FALSE, DEFAULT_CHARSET, 0, 0, 0, "Arial", &font), D3D_OK);
    ASSERT_TRUE(rig::IsProxy(font));
    SIZE widest{};
    HDC dc = static_cast<ID3DXFont*>(rig::Real(font))->GetDC();
    for (const char c : std::string("Hostile")) {
        SIZE size{};
        ASSERT_TRUE(GetTextExtentPoint32A(dc, &c, 1, &size));
        widest.cx = std::max(widest.cx, size.cx);
    }
    constexpr DWORD kMeasure = DT_CALCRECT | DT_WORDBREAK;
    RECT expected{0, 0, widest.cx, 100};
    const int expectedHeight = font->DrawTextA(nullptr, "Hostile", -1, &expected, kMeasure, 0xFFFFFFFF);
    ASSERT_GT(expectedHeight, 0);

    const rig::Mark mark = rig::Now();
    RECT narrow{0, 0, 4, 100};
    EXPECT_EQ(font->DrawTextA(nullptr, "Hostile", -1, &narrow, kMeasure, 0xFFFFFFFF), expectedHeight);
    EXPECT_TRUE(EqualRect(&narrow, &expected));
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    for (const DWORD format : {DWORD{DT_WORDBREAK | DT_NOCLIP}, DWORD{DT_WORDBREAK}}) {
        RECT tall{0, -0x7FFFFFFF, 4, 100};
        EXPECT_EQ(font->DrawTextA(nullptr, "Hostile", -1, &tall, format, 0xFFFFFFFF), expectedHeight) << format;
        EXPECT_EQ(tall.right, 4);
    }
    ASSERT_EQ(device_->EndScene(), D3D_OK);
    for (const rig::Call& call : rig::Calls(Api::Font, "DrawTextA", mark)) EXPECT_TRUE(call.realCalled);
    font->Release();
}
#endif

}  // namespace
