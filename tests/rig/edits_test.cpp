// Out-parameters edited after the real call: display formats and capabilities.
#include "tests/rig/device_fixture.h"

namespace {

using rig::Api;
using rig_test::DeviceTest;

class DisplayFormat : public DeviceTest, public ::testing::WithParamInterface<D3DFORMAT> {};

TEST_P(DisplayFormat, IsSeenByGetAdapterDisplayMode)
{
    D3DDISPLAYMODE real{};
    direct3D_->GetAdapterDisplayMode(0, &real);
    rig::InjectDisplayFormat(GetParam());
    D3DDISPLAYMODE mode{};
    ASSERT_EQ(direct3D_->GetAdapterDisplayMode(0, &mode), D3D_OK);
    EXPECT_EQ(mode.Format, GetParam());
    EXPECT_EQ(mode.Width, real.Width);
    EXPECT_EQ(mode.Height, real.Height);
}

INSTANTIATE_TEST_SUITE_P(Formats, DisplayFormat,
                         ::testing::Values(D3DFMT_R8G8B8, D3DFMT_R5G6B5, D3DFMT_X1R5G5B5, D3DFMT_X8R8G8B8));

void LimitCaps(rig::Caps& caps)
{
    caps.MaxTextureWidth = 512;
    caps.MaxTextureHeight = 512;
    caps.AlphaCmpCaps &= ~D3DPCMPCAPS_GREATEREQUAL;
    caps.TextureFilterCaps |= D3DPTFILTERCAPS_MAGFANISOTROPIC;
}

void ExpectLimited(const rig::Caps& caps)
{
    EXPECT_EQ(caps.MaxTextureWidth, 512u);
    EXPECT_EQ(caps.MaxTextureHeight, 512u);
    EXPECT_EQ(caps.AlphaCmpCaps & D3DPCMPCAPS_GREATEREQUAL, 0u);
    EXPECT_NE(caps.TextureFilterCaps & D3DPTFILTERCAPS_MAGFANISOTROPIC, 0u);
}

TEST_F(DeviceTest, CapsEditsAreSeenFromTheDirect3DObjectAndTheDevice)
{
    rig::Caps real{};
    direct3D_->GetDeviceCaps(0, D3DDEVTYPE_HAL, &real);
    ASSERT_GT(real.MaxTextureWidth, 512u);
    ASSERT_NE(real.AlphaCmpCaps & D3DPCMPCAPS_GREATEREQUAL, 0u);
    rig::EditCaps(LimitCaps);
    rig::Caps caps{};
    ASSERT_EQ(direct3D_->GetDeviceCaps(0, D3DDEVTYPE_HAL, &caps), D3D_OK);
    ExpectLimited(caps);
    caps = {};
    ASSERT_EQ(device_->GetDeviceCaps(&caps), D3D_OK);
    ExpectLimited(caps);
    EXPECT_EQ(caps.MaxTextureBlendStages, real.MaxTextureBlendStages);
}

TEST_F(DeviceTest, NoEditAfterAFailedCall)
{
    int edits = 0;
    rig::EditAfter(Api::Direct3D, "GetAdapterDisplayMode", [&](rig::Invocation&) { ++edits; });
    D3DDISPLAYMODE mode{};
    EXPECT_NE(direct3D_->GetAdapterDisplayMode(99, &mode), D3D_OK);
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(direct3D_->GetAdapterDisplayMode(0, &mode), D3D_OK);
    EXPECT_EQ(edits, 1);
}

}  // namespace
