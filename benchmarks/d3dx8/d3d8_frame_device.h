// A Direct3D 8 device on a window of its own, and the read-back that ends each of its
// frames: one side of a benchmark that sets our D3DX8 layer against D3DX9.
#pragma once

#include <d3d8.h>

#include "d3dx8/com_ref.h"

namespace d3dx_benchmark {

class D3d8FrameDevice {
public:
    D3d8FrameDevice(const char* title, unsigned width, unsigned height);
    ~D3d8FrameDevice();
    D3d8FrameDevice(const D3d8FrameDevice&) = delete;
    D3d8FrameDevice& operator=(const D3d8FrameDevice&) = delete;

    bool ready() const { return frameCopy_.get() != nullptr; }
    IDirect3DDevice8* device() const { return device_.get(); }
    // Waits until the device has drawn the frame, then presents it.
    void readBackAndPresent();

private:
    HWND window_ = nullptr;
    d3dx8::ComRef<IDirect3D8> direct3D_;
    d3dx8::ComRef<IDirect3DDevice8> device_;
    d3dx8::ComRef<IDirect3DSurface8> frameCopy_;
};

}  // namespace d3dx_benchmark
