// References counted through the proxies: leaks and over-releases are caught, and the
// same real object always comes back as the same proxy.
// The interface identifiers of the Direct3D headers are defined in this file.
#include <initguid.h>

#include "tests/rig/device_fixture.h"

namespace {

using rig::Api;
using rig_test::DeviceTest;

rig_test::Texture* CreateTexture(rig_test::Device* device)
{
    rig_test::Texture* texture = nullptr;
#if ZOV_D3D_VERSION == 9
    device->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr);
#else
    device->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture);
#endif
    return texture;
}

rig_test::Surface* BackBuffer(rig_test::Device* device)
{
    rig_test::Surface* surface = nullptr;
#if ZOV_D3D_VERSION == 9
    device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface);
#else
    device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &surface);
#endif
    return surface;
}

class References : public DeviceTest {
protected:
    void ReleaseDevice()
    {
        device_->Release();
        device_ = nullptr;
        direct3D_->Release();
        direct3D_ = nullptr;
    }
};

TEST_F(References, NothingIsAliveOnceEverythingIsReleased)
{
    rig_test::Texture* texture = CreateTexture(device_);
    ASSERT_TRUE(rig::IsProxy(texture));
    texture->Release();
    ReleaseDevice();
    EXPECT_EQ(rig::AliveObjects(), "");
}

TEST_F(References, ALeakedTextureIsReported)
{
    rig_test::Texture* texture = CreateTexture(device_);
    ReleaseDevice();
    const std::string alive = rig::AliveObjects();
    EXPECT_NE(alive.find("Texture"), std::string::npos) << alive;
    EXPECT_EQ(alive.find("Device"), std::string::npos) << alive;
    texture->Release();
    EXPECT_EQ(rig::AliveObjects(), "");
}

TEST_F(References, AReleaseTooManyIsReported)
{
    rig_test::Texture* texture = CreateTexture(device_);
    static_cast<IUnknown*>(rig::Real(texture))->AddRef();  // a reference taken past the proxy
    texture->Release();
    texture->Release();
    EXPECT_NE(rig::AliveObjects().find("released more often"), std::string::npos);
}

TEST_F(References, ACallAfterTheRealObjectWasReleasedIsRefusedAndReported)
{
    rig_test::Texture* texture = CreateTexture(device_);
    texture->Release();
    EXPECT_EQ(texture->GetLevelCount(), 0u);
    EXPECT_EQ(texture->AddRef(), 0u);
    const auto calls = rig::Calls(Api::Texture, nullptr);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(calls[1].realCalled);
    EXPECT_NE(rig::AliveObjects().find("called after its real object was released"), std::string::npos);
}

TEST_F(References, TheSameRealObjectComesBackAsTheSameProxy)
{
    rig_test::Surface* first = BackBuffer(device_);
    rig_test::Surface* second = BackBuffer(device_);
    ASSERT_TRUE(rig::IsProxy(first));
    EXPECT_EQ(first, second);
    EXPECT_EQ(rig::ProxyReferences(first), 2);
    rig_test::Device* owner = nullptr;
    ASSERT_EQ(first->GetDevice(&owner), D3D_OK);
    EXPECT_EQ(owner, device_);
    owner->Release();
    first->Release();
    second->Release();
    EXPECT_EQ(rig::ProxyReferences(first), 0);
}

TEST_F(References, QueryInterfaceForItsOwnInterfaceAnswersTheProxy)
{
    rig_test::Texture* texture = CreateTexture(device_);
    void* same = nullptr;
#if ZOV_D3D_VERSION == 9
    ASSERT_EQ(texture->QueryInterface(IID_IDirect3DTexture9, &same), S_OK);
#else
    ASSERT_EQ(texture->QueryInterface(IID_IDirect3DTexture8, &same), S_OK);
#endif
    EXPECT_EQ(same, texture);
    EXPECT_EQ(rig::ProxyReferences(texture), 2);
    texture->Release();
    texture->Release();
}

TEST_F(References, RefCountReadsTheRealObjectsCount)
{
    rig_test::Texture* texture = CreateTexture(device_);
    EXPECT_EQ(rig::RefCount(texture), 1u);
    texture->AddRef();
    EXPECT_EQ(rig::RefCount(texture), 2u);
    EXPECT_EQ(rig::RefCount(rig::Real(texture)), 2u);
    texture->Release();
    texture->Release();
}

TEST_F(References, ARealReleaseToZeroIsSeen)
{
    rig_test::Texture* texture = CreateTexture(device_);
    texture->Release();
    const auto tracked = rig::TrackedObjects();
    const auto found = std::find_if(tracked.begin(), tracked.end(),
                                    [&](const rig::Tracked& object) { return object.proxy == texture; });
    ASSERT_NE(found, tracked.end());
    EXPECT_EQ(found->api, Api::Texture);
    EXPECT_TRUE(found->realReleased);
    EXPECT_EQ(found->references, 0);
}

}  // namespace
