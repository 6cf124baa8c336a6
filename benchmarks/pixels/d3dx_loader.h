// The platform's D3DXLoadSurfaceFromMemory doing a case's conversion into a
// system-memory surface of a real Direct3D 9 device.
#pragma once

#include <d3d9.h>

#include "benchmark_cases.h"

namespace pixel_benchmark {

// A windowed device on a hidden window, for the surfaces D3DX converts into.
class D3DXDevice {
public:
    D3DXDevice();
    ~D3DXDevice();
    D3DXDevice(const D3DXDevice&) = delete;
    D3DXDevice& operator=(const D3DXDevice&) = delete;

    IDirect3DDevice9* device() const { return device_; }

private:
    HWND window_ = nullptr;
    IDirect3D9* direct3D_ = nullptr;
    IDirect3DDevice9* device_ = nullptr;
};

class D3DXConversion {
public:
    D3DXConversion(IDirect3DDevice9* device, const PreparedCase& prepared);
    ~D3DXConversion();
    D3DXConversion(const D3DXConversion&) = delete;
    D3DXConversion& operator=(const D3DXConversion&) = delete;

    // False when D3DX has no such conversion or the device cannot make its surface.
    bool ready() const { return ready_; }
    void Run();

private:
    const PreparedCase& prepared_;
    IDirect3DSurface9* surface_ = nullptr;
    bool ready_ = false;
};

}  // namespace pixel_benchmark
