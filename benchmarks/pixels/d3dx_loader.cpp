/*
 * Runs a prepared case through D3DXLoadSurfaceFromMemory, on a Direct3D 9 device with a small
 * window of its own. The device is created first and passed to the conversion, which makes the
 * target surface once, so that Run times the load alone.
 */
#include "d3dx_loader.h"

#include <d3dx9.h>

namespace pixel_benchmark {

D3DXDevice::D3DXDevice()
{
    window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
    direct3D_ = Direct3DCreate9(D3D_SDK_VERSION);
    if (window_ == nullptr || direct3D_ == nullptr) return;
    // Zeroed fields leave the back buffer's size and format to be taken from the window and the
    // display mode.
    D3DPRESENT_PARAMETERS parameters{};
    parameters.Windowed = TRUE;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.hDeviceWindow = window_;
    direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                            &parameters, &device_);
}

D3DXDevice::~D3DXDevice()
{
    // Released in reverse order of creation; the window goes last because the device presents to
    // it.
    if (device_ != nullptr) device_->Release();
    if (direct3D_ != nullptr) direct3D_->Release();
    if (window_ != nullptr) DestroyWindow(window_);
}

D3DXConversion::D3DXConversion(IDirect3DDevice9* device, const PreparedCase& prepared) : prepared_(prepared)
{
    const CaseDescription& description = prepared.description();
    if (device == nullptr || description.d3dxSource == D3DFMT_UNKNOWN) return;
    // Scratch memory is the second choice because it accepts formats that the device itself does
    // not support.
    for (const D3DPOOL pool : {D3DPOOL_SYSTEMMEM, D3DPOOL_SCRATCH}) {
        if (SUCCEEDED(device->CreateOffscreenPlainSurface(kSide, kSide, description.d3dxTarget, pool, &surface_,
                                                          nullptr)))
            break;
        surface_ = nullptr;
    }
    ready_ = surface_ != nullptr;
}

D3DXConversion::~D3DXConversion()
{
    if (surface_ != nullptr) surface_->Release();
}

void D3DXConversion::Run()
{
    const CaseDescription& description = prepared_.description();
    const RECT whole{0, 0, kSide, kSide};
    // Needs a surface, so call it only when ready. Source and target are both kSide square, so no
    // filter is needed, and a key of 0 turns colour keying off. A failed load clears ready_ for
    // good.
    if (FAILED(D3DXLoadSurfaceFromMemory(surface_, nullptr, nullptr, prepared_.source(), description.d3dxSource,
                                         static_cast<UINT>(prepared_.sourcePitch()), nullptr, &whole,
                                         D3DX_FILTER_NONE, description.d3dxKey)))
        ready_ = false;
}

}  // namespace pixel_benchmark
