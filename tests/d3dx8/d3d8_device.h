// The Direct3D 8 device of the tests: a small window, a lockable back buffer of the
// scene size, read back as pixels.
#pragma once

#include <d3d8.h>

#include <cstdint>
#include <vector>

#include "d3dx8/com_ref.h"
#include "scenes.h"

namespace d3dx8_test {

using ::d3dx8::ComRef;

IDirect3DDevice8* testDevice();

Image readBackBuffer(IDirect3DDevice8* device);
// Clears to the colour and begins a scene.
void beginFrame(IDirect3DDevice8* device, std::uint32_t background = 0xFF000000);
Image endFrame(IDirect3DDevice8* device);

ComRef<IDirect3DTexture8> makeTexture(IDirect3DDevice8* device, const TexturePixels& pixels);
TexturePixels solidTexture(unsigned width, unsigned height, std::uint32_t argb);
// Every texel different: red from x, green from y, opaque.
TexturePixels gradientTexture(unsigned width, unsigned height);

// The device's reference count, without changing it.
ULONG referenceCount(IUnknown* object);

}  // namespace d3dx8_test
