// Calls through the proxies reach the real device and are recorded with their arguments.
#include "tests/rig/device_fixture.h"

namespace {

using rig::Api;
using rig_test::DeviceTest;

TEST_F(DeviceTest, RecordsACallWithItsArgumentsAndResult)
{
    ASSERT_EQ(device_->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE), D3D_OK);
    const auto calls = rig::Calls(Api::Device, "SetRenderState");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::uint32_t>{27, 1}));
    EXPECT_EQ(calls[0].object, device_);
    EXPECT_TRUE(calls[0].realCalled);
    EXPECT_EQ(rig::Describe(calls[0]), "Device.SetRenderState(27, 1) = 0");
    DWORD value = 0;
    auto* real = static_cast<rig_test::Device*>(rig::Real(device_));
    real->GetRenderState(D3DRS_ALPHABLENDENABLE, &value);
    EXPECT_EQ(value, 1u);
}

TEST_F(DeviceTest, FiltersAndCountsSinceAMark)
{
    device_->SetRenderState(D3DRS_LIGHTING, FALSE);
    const rig::Mark mark = rig::Now();
    device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device_->TestCooperativeLevel();
    device_->SetRenderState(D3DRS_ZENABLE, FALSE);
    EXPECT_EQ(rig::CallArgs(Api::Device, "SetRenderState", mark), (rig::ArgLists{{22, 1}, {7, 0}}));
    EXPECT_EQ(rig::CountCalls(Api::Device, nullptr, mark), 3);
    EXPECT_EQ(rig::CountCalls(Api::Device, "SetRenderState"), 3);
    EXPECT_EQ(rig::Describe(rig::Calls(Api::Texture)), "");
    rig::ClearRecord();
    EXPECT_EQ(rig::CountCalls(Api::Device), 0);
    EXPECT_EQ(rig::CountCalls(Api::Device, nullptr, mark), 0);
}

TEST_F(DeviceTest, KeepsTheOrderAcrossSeveralMethods)
{
    device_->SetRenderState(D3DRS_LIGHTING, FALSE);
    device_->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device_->TestCooperativeLevel();
    device_->SetRenderState(D3DRS_ZENABLE, FALSE);
    const auto calls = rig::Calls(Api::Device, {"SetRenderState", "SetTextureStageState"});
    EXPECT_EQ(rig::Describe(calls), "Device.SetRenderState(137, 0) = 0\n"
                                    "Device.SetTextureStageState(0, 1, 4) = 0\n"
                                    "Device.SetRenderState(7, 0) = 0\n");
}

TEST_F(DeviceTest, QuietCallsAreNotRecorded)
{
    {
        rig::QuietScope quiet;
        device_->SetRenderState(D3DRS_LIGHTING, FALSE);
    }
    device_->SetRenderState(D3DRS_LIGHTING, TRUE);
    EXPECT_EQ(rig::CallArgs(Api::Device, "SetRenderState"), (rig::ArgLists{{137, 1}}));
}

TEST_F(DeviceTest, ProxiesPassedAsArgumentsReachTheRealMethodAsRealObjects)
{
    rig_test::Texture* texture = nullptr;
#if ZOV_D3D_VERSION == 9
    ASSERT_EQ(device_->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), D3D_OK);
#else
    ASSERT_EQ(device_->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
#endif
    ASSERT_TRUE(rig::IsProxy(texture));
    void* seen = nullptr;
    rig::Override(Api::Device, "SetTexture", [&](rig::Invocation& call) {
        seen = call.arg<void*>(1);
        return call.CallReal();
    });
    EXPECT_EQ(device_->SetTexture(0, texture), D3D_OK);
    EXPECT_EQ(seen, rig::Real(texture));
    EXPECT_EQ(rig::Calls(Api::Device, "SetTexture").at(0).args.at(1), reinterpret_cast<std::uint32_t>(texture));
    device_->SetTexture(0, nullptr);
    texture->Release();
}

}  // namespace
