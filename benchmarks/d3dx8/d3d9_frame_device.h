// A Direct3D 9 device on a window of its own, and the read-back that ends each of its
// frames: the D3DX9 side of a benchmark that sets our D3DX8 layer against D3DX9.
#pragma once

#include <d3d9.h>

namespace d3dx_benchmark {

class D3d9FrameDevice {
public:
    D3d9FrameDevice(const char* title, unsigned width, unsigned height);
    ~D3d9FrameDevice();
    D3d9FrameDevice(const D3d9FrameDevice&) = delete;
    D3d9FrameDevice& operator=(const D3d9FrameDevice&) = delete;

    bool ready() const { return frameCopy_ != nullptr; }
    IDirect3DDevice9* device() const { return device_; }
    // Waits until the device has drawn the frame, then presents it.
    void readBackAndPresent();

private:
    HWND window_ = nullptr;
    IDirect3D9* direct3D_ = nullptr;
    IDirect3DDevice9* device_ = nullptr;
    IDirect3DSurface9* frameCopy_ = nullptr;
};

}  // namespace d3dx_benchmark
