#include "d3d8_device.h"

#include <cstring>

#include "framed_window.h"
#include "windowed_parameters.h"

namespace d3dx8_test {

namespace {

struct Device8 {
    HWND window = nullptr;
    IDirect3D8* direct3D = nullptr;
    IDirect3DDevice8* device = nullptr;

    Device8()
    {
        window = createFramedWindow("d3dx8 tests", kSceneWidth, kSceneHeight);
        direct3D = Direct3DCreate8(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS parameters =
            windowedParameters<D3DPRESENT_PARAMETERS>(window, kSceneWidth, kSceneHeight);
        parameters.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
        if (direct3D)
            direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window,
                                   D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, &device);
    }
    ~Device8()
    {
        if (device) device->Release();
        if (direct3D) direct3D->Release();
        if (window) DestroyWindow(window);
    }
};

}  // namespace

IDirect3DDevice8* testDevice()
{
    static Device8 shared;
    return shared.device;
}

Image readBackBuffer(IDirect3DDevice8* device)
{
    Image image{kSceneWidth, kSceneHeight, std::vector<std::uint32_t>(kSceneWidth * kSceneHeight)};
    ComRef<IDirect3DSurface8> backBuffer;
    if (FAILED(device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, backBuffer.put()))) return image;
    D3DLOCKED_RECT locked;
    if (FAILED(backBuffer->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return image;
    for (unsigned y = 0; y < kSceneHeight; ++y)
        std::memcpy(&image.pixels[y * kSceneWidth], static_cast<char*>(locked.pBits) + y * locked.Pitch,
                    kSceneWidth * 4);
    backBuffer->UnlockRect();
    return image;
}

void beginFrame(IDirect3DDevice8* device, std::uint32_t background)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET, background, 1.0f, 0);
    device->BeginScene();
}

Image endFrame(IDirect3DDevice8* device)
{
    device->EndScene();
    return readBackBuffer(device);
}

ComRef<IDirect3DTexture8> makeTexture(IDirect3DDevice8* device, const TexturePixels& pixels)
{
    ComRef<IDirect3DTexture8> texture;
    if (FAILED(device->CreateTexture(pixels.width, pixels.height, 1, 0, D3DFMT_A8R8G8B8,
                                     D3DPOOL_MANAGED, texture.put())))
        return texture;
    D3DLOCKED_RECT locked;
    texture->LockRect(0, &locked, nullptr, 0);
    for (unsigned y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<char*>(locked.pBits) + y * locked.Pitch, &pixels.argb[y * pixels.width],
                    pixels.width * 4);
    texture->UnlockRect(0);
    return texture;
}

TexturePixels solidTexture(unsigned width, unsigned height, std::uint32_t argb)
{
    return TexturePixels{width, height, std::vector<std::uint32_t>(width * height, argb)};
}

TexturePixels gradientTexture(unsigned width, unsigned height)
{
    TexturePixels pixels{width, height, std::vector<std::uint32_t>(width * height)};
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            pixels.argb[y * width + x] =
                0xFF000000 | ((x * 255 / (width - 1)) << 16) | ((y * 255 / (height - 1)) << 8) | 0x40;
    return pixels;
}

ULONG referenceCount(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}

}  // namespace d3dx8_test
