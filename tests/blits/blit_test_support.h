// What the blit and texture-surface tests share: the drawing tests' screen with its
// device, made current, texture surfaces made from prototypes as the host makes them,
// memory surfaces of the stand-in host, and the texels of a texture's level 0.
#pragma once

#include <cstdint>
#include <vector>

#include "driver/api/pixels_api.h"
#include "driver/textures/texture_surface_base.h"
#include "tests/drawing/drawing_test_support.h"

namespace blit_test {

using drawing_test::Argb;
using drawing_test::kDirect3D8;
using drawing_test::Near;
using drawing_test::PixelFunction;
using drawing_test::Uniform;

// Opaque texels that differ everywhere in a picture up to 16 x 16.
constexpr std::uint32_t Pattern(int x, int y)
{
    return 0xFF000000u | static_cast<std::uint32_t>(x * 16 & 0xFF) << 16 | static_cast<std::uint32_t>(y * 16 & 0xFF) << 8 |
           0x80u;
}

// The fast path's surface copy: the draw reached the render target without the sprite.
inline const char* const kCopyMethod = kDirect3D8 ? "CopyRects" : "StretchRect";

// Textures made since `mark`: through D3DX in the Direct3D 9 build (which hands D3DX
// the real device), through the device in the other.
int TextureCreations(rig::Mark mark);
// The next texture creations fail.
void FailTextureCreation();

// The texels of one level, as the lock gives them (rows cut to width x pixel size).
struct Texels {
    int width = 0;
    int height = 0;
    int format = 0;
    int pixelSize = 0;
    std::vector<std::vector<std::uint8_t>> rows;

    std::uint32_t At(int x, int y) const;  // little-endian, pixelSize bytes
};

class BlitTest : public drawing_test::DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // From the type's prototype; destroyed after the test unless the test does it.
    TextureSurfaceBase* NewTextureSurface(bool managed, int width, int height);
    // A 32-bit memory surface (with an alpha plane when asked) painted with ARGB pixels;
    // without a plane the alpha is dropped.
    SurfaceImpl* NewMemorySurface(int width, int height, const PixelFunction& argb, bool withPlane = false,
                                  int depth = 32);
    // A texture surface that loaded these pixels.
    TextureSurfaceBase* LoadedSurface(bool managed, int width, int height, const PixelFunction& argb);
    void DestroySurface(SurfaceImpl* surface);

    // Level 0 of a lockable (managed or system-memory) texture, read quietly.
    static Texels LockedTexels(api::Texture* texture);
    // ARGB of a 32-bit memory surface's pixel with its plane's alpha (0xFF without one).
    static std::uint32_t MemoryPixel(SurfaceImpl* surface, int x, int y);

    TextureSurface* texturePrototype = nullptr;
    ManagedTextureSurface* managedPrototype = nullptr;
    std::vector<SurfaceImpl*> hostSurfaces;
};

}  // namespace blit_test
