/*
 * Sets up a window, a Direct3D 9 device and a system-memory surface that receives each finished
 * frame. The surface is created last, so its presence tells ready() that the whole chain
 * succeeded.
 */
#include "d3d9_frame_device.h"

#include "tests/d3dx8/framed_window.h"
#include "tests/d3dx8/windowed_parameters.h"

namespace d3dx_benchmark {

namespace {

// Accepts null, so the destructor also works after a constructor that returned early.
template <typename T>
void release(T*& object)
{
    if (object) object->Release();
    object = nullptr;
}

}  // namespace

D3d9FrameDevice::D3d9FrameDevice(const char* title, unsigned width, unsigned height)
{
    window_ = d3dx8_test::createFramedWindow(title, width, height, true);
    direct3D_ = Direct3DCreate9(D3D_SDK_VERSION);
    if (!direct3D_) return;
    D3DPRESENT_PARAMETERS parameters =
        d3dx8_test::windowedParameters<D3DPRESENT_PARAMETERS>(window_, width, height);
    // Present then does not wait for the vertical blank, which would otherwise set the pace of the
    // frames.
    parameters.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    if (FAILED(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                       D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, &device_)))
        return;
    device_->CreateOffscreenPlainSurface(width, height, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM, &frameCopy_,
                                         nullptr);
}

D3d9FrameDevice::~D3d9FrameDevice()
{
    // Children go before the device, and the window last, since the device presents to it.
    release(frameCopy_);
    release(device_);
    release(direct3D_);
    if (window_) DestroyWindow(window_);
}

void D3d9FrameDevice::readBackAndPresent()
{
    IDirect3DSurface9* backBuffer = nullptr;
    if (SUCCEEDED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer))) {
        // Needs a system-memory target of the back buffer's size and format, as the data is copied
        // without conversion.
        device_->GetRenderTargetData(backBuffer, frameCopy_);
        // GetBackBuffer added a reference; kept, it would hold the device alive.
        backBuffer->Release();
        D3DLOCKED_RECT locked;
        // Locking waits until the copy is complete; the contents are not looked at.
        if (SUCCEEDED(frameCopy_->LockRect(&locked, nullptr, D3DLOCK_READONLY))) frameCopy_->UnlockRect();
    }
    device_->Present(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace d3dx_benchmark
