// The D3DX functions of the Direct3D 9 build: recorded, with the objects they make proxied.
#include "tests/rig/device_fixture.h"

#if ZOV_D3D_VERSION == 9

namespace {

using rig::Api;
using rig_test::DeviceTest;

TEST_F(DeviceTest, D3DXTexturesAndFontsComeBackAsProxiesOfThisDevice)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(D3DXCreateTexture(device_, 32, 32, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture), D3D_OK);
    EXPECT_TRUE(rig::IsProxy(texture));
    const auto created = rig::Calls(Api::Function, "D3DXCreateTexture");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].args[0], reinterpret_cast<std::uint32_t>(device_));

    ID3DXFont* font = nullptr;
    ASSERT_EQ(D3DXCreateFontA(device_, 12, 0, FW_NORMAL, 1, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              DEFAULT_QUALITY, DEFAULT_PITCH, "Arial", &font),
              D3D_OK);
    ASSERT_TRUE(rig::IsProxy(font));
    IDirect3DDevice9* owner = nullptr;
    ASSERT_EQ(font->GetDevice(&owner), D3D_OK);
    EXPECT_EQ(owner, device_);
    owner->Release();
    font->Release();
    texture->Release();
    // The test's own two calls: what D3DX does inside the font is not seen.
    std::vector<std::string> methods;
    for (const auto& call : rig::Calls(Api::Font)) methods.push_back(call.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"GetDevice", "Release"}));
}

}  // namespace

#endif
