// Counts draw calls and texture creations, and fails the Direct3D 8 calls the layer makes, by hooking the method tables
// of the device, its textures and its surfaces for the lifetime of the object.
#pragma once

#include <d3d8.h>

#include <memory>

namespace d3dx8_test {

class VtableHook;

class DeviceFaults {
public:
    explicit DeviceFaults(IDirect3DDevice8* device);
    ~DeviceFaults();
    DeviceFaults(const DeviceFaults&) = delete;
    DeviceFaults& operator=(const DeviceFaults&) = delete;

    int texturesCreated = 0;
    int drawCalls = 0;
    bool failTextureCreation = false;
    bool failImageSurfaceCreation = false;
    bool failTextureLock = false;
    bool failSurfaceLock = false;
    bool failLevelDescription = false;

private:
    friend struct FaultHooks;
    std::unique_ptr<VtableHook> createTexture_, createImageSurface_, textureLock_, surfaceLock_,
        levelDescription_, drawIndexed_, draw_;
};

}  // namespace d3dx8_test
