// A real windowed device reached through the rig's proxies: this program's own imports of
// Direct3D (and D3DX) are interposed, as white-box tests do.
#pragma once

#include <gtest/gtest.h>

#include "rig/rig.h"

#if ZOV_D3D_VERSION == 9
#include <d3dx9.h>
#endif

namespace rig_test {

#if ZOV_D3D_VERSION == 9
using Direct3D = IDirect3D9;
using Device = IDirect3DDevice9;
using Texture = IDirect3DTexture9;
using Surface = IDirect3DSurface9;
inline Direct3D* CreateDirect3D()
{
    return Direct3DCreate9(D3D_SDK_VERSION);
}
#else
using Direct3D = IDirect3D8;
using Device = IDirect3DDevice8;
using Texture = IDirect3DTexture8;
using Surface = IDirect3DSurface8;
inline Direct3D* CreateDirect3D()
{
    return Direct3DCreate8(D3D_SDK_VERSION);
}
#endif

inline void InterposeThisProgram()
{
    static const int patched =
        rig::InterposeModule(GetModuleHandleA(nullptr), rig::kDirect3DImports | rig::kD3DXImports);
    (void)patched;
}

inline D3DPRESENT_PARAMETERS WindowedParameters(Direct3D* direct3D, HWND window)
{
    D3DDISPLAYMODE mode{};
    direct3D->GetAdapterDisplayMode(0, &mode);
    D3DPRESENT_PARAMETERS parameters{};
    parameters.Windowed = TRUE;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.BackBufferFormat = mode.Format;
    parameters.hDeviceWindow = window;
    return parameters;
}

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InterposeThisProgram();
        rig::Reset();
        rig::EnableWineCorrections(rig::RunningOnWine());
        direct3D_ = CreateDirect3D();
        ASSERT_NE(direct3D_, nullptr);
        ASSERT_TRUE(rig::IsProxy(direct3D_));
        parameters_ = WindowedParameters(direct3D_, window_.handle());
        ASSERT_EQ(direct3D_->CreateDevice(0, D3DDEVTYPE_HAL, window_.handle(), D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                          &parameters_, &device_),
                  D3D_OK);
        ASSERT_TRUE(rig::IsProxy(device_));
        rig::ClearRecord();
    }

    void TearDown() override
    {
        rig::ClearRules();
        if (device_ != nullptr) device_->Release();
        if (direct3D_ != nullptr) direct3D_->Release();
    }

    rig::Window window_{64, 48};
    D3DPRESENT_PARAMETERS parameters_{};
    Direct3D* direct3D_ = nullptr;
    Device* device_ = nullptr;
};

}  // namespace rig_test
