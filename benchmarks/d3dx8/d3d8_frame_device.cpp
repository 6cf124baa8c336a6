/*
 * Builds a window, a Direct3D 8 device on it and a lockable surface that frames are copied into.
 * Each step needs the one before, so a failure leaves frameCopy_ empty, and readBackAndPresent is
 * for a device that is ready.
 */
#include "d3d8_frame_device.h"

#include "tests/d3dx8/framed_window.h"
#include "tests/d3dx8/windowed_parameters.h"

namespace d3dx_benchmark {

using d3dx8::ComRef;

D3d8FrameDevice::D3d8FrameDevice(const char* title, unsigned width, unsigned height)
{
    window_ = d3dx8_test::createFramedWindow(title, width, height, true);
    direct3D_ = ComRef<IDirect3D8>::adopt(Direct3DCreate8(D3D_SDK_VERSION));
    if (!direct3D_) return;
    D3DPRESENT_PARAMETERS parameters =
        d3dx8_test::windowedParameters<D3DPRESENT_PARAMETERS>(window_, width, height);
    if (FAILED(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                       D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, device_.put())))
        return;
    device_->CreateImageSurface(width, height, D3DFMT_X8R8G8B8, frameCopy_.put());
}

D3d8FrameDevice::~D3d8FrameDevice()
{
    // Reset here and not left to the members' own destructors, which run after this body and so
    // after the window is gone.
    frameCopy_.reset();
    device_.reset();
    direct3D_.reset();
    if (window_) DestroyWindow(window_);
}

// This Wine's back buffers are not lockable: the frame is copied out first.
void D3d8FrameDevice::readBackAndPresent()
{
    ComRef<IDirect3DSurface8> backBuffer;
    if (SUCCEEDED(device_->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, backBuffer.put()))) {
        // No rectangles means the whole surface. CopyRects neither converts nor stretches, so size
        // and format must match the back buffer's.
        device_->CopyRects(backBuffer.get(), nullptr, 0, frameCopy_.get(), nullptr);
        D3DLOCKED_RECT locked;
        // No pixel is read: the lock itself waits for the copy to finish.
        if (SUCCEEDED(frameCopy_->LockRect(&locked, nullptr, D3DLOCK_READONLY))) frameCopy_->UnlockRect();
    }
    device_->Present(nullptr, nullptr, nullptr, nullptr);
}

}  // namespace d3dx_benchmark
