#include "tests/blits/blit_test_support.h"

#include <algorithm>
#include <cstring>

#include "driver/api/pixels_api.h"

namespace blit_test {

int TextureCreations(rig::Mark mark)
{
    if constexpr (kDirect3D8) return rig::CountCalls(rig::Api::Device, "CreateTexture", mark);
    return rig::CountCalls(rig::Api::Function, "D3DXCreateTexture", mark);
}

void FailTextureCreation()
{
    if constexpr (kDirect3D8)
        rig::Fail(rig::Api::Device, "CreateTexture", D3DERR_OUTOFVIDEOMEMORY);
    else
        rig::Fail(rig::Api::Function, "D3DXCreateTexture", D3DERR_OUTOFVIDEOMEMORY);
}

std::uint32_t Texels::At(int x, int y) const
{
    std::uint32_t value = 0;
    // Copying into a zeroed value leaves the upper bytes 0 for texels of 2 or 3 bytes. The
    // coordinates must lie inside the level, and the rows must have been filled by a successful
    // lock.
    std::memcpy(&value, rows[static_cast<std::size_t>(y)].data() + x * pixelSize, static_cast<std::size_t>(pixelSize));
    return value;
}

void BlitTest::SetUp()
{
    DrawingTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the lines below could use a screen that was never made.
    if (HasFatalFailure()) return;
    screen->MakeCurrent();
    texturePrototype = new TextureSurface;
    managedPrototype = new ManagedTextureSurface;
    texturePrototype->SetDefaultDepth(32);
    managedPrototype->SetDefaultDepth(32);
}

void BlitTest::TearDown()
{
    for (SurfaceImpl* surface : hostSurfaces) surface->Destroy();
    hostSurfaces.clear();
    // TearDown runs even when SetUp stopped early, so the prototypes can still be null here.
    if (texturePrototype != nullptr) texturePrototype->Destroy();
    if (managedPrototype != nullptr) managedPrototype->Destroy();
    EXPECT_EQ(ZovsLiveMemorySurfaces(), 0);
    DrawingTest::TearDown();
}

TextureSurfaceBase* BlitTest::NewTextureSurface(bool managed, int width, int height)
{
    SurfaceImpl* made = managed ? managedPrototype->CreateInstance(width, height)
                                : texturePrototype->CreateInstance(width, height);
    // Recorded at once, so a test that stops at a failed ASSERT still has its surface destroyed.
    if (made != nullptr) hostSurfaces.push_back(made);
    return static_cast<TextureSurfaceBase*>(made);
}

SurfaceImpl* BlitTest::NewMemorySurface(int width, int height, const PixelFunction& argb, bool withPlane, int depth)
{
    SurfaceImpl* surface = ZovsCreateMemorySurface(width, height, depth, withPlane ? 1 : 0);
    if (surface == nullptr) return nullptr;
    hostSurfaces.push_back(surface);
    // Other depths come back unpainted, and argb is never called for them.
    if (depth != 32) return surface;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = ZovsSurfaceRow(surface, y);
        std::uint8_t* plane = ZovsSurfaceAlphaRow(surface, y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = argb(x, y);
            // The fourth byte is written as 0 and alpha goes to the plane: 0x80FF0000 stores the
            // bytes 00 00 FF 00 and the plane byte 0x80.
            const std::uint32_t bgrx = value & 0x00FFFFFF;
            std::memcpy(row + x * 4, &bgrx, 4);
            if (plane != nullptr) plane[x] = static_cast<std::uint8_t>(value >> 24);
        }
    }
    return surface;
}

TextureSurfaceBase* BlitTest::LoadedSurface(bool managed, int width, int height, const PixelFunction& argb)
{
    SurfaceImpl* source = NewMemorySurface(width, height, argb, true);
    TextureSurfaceBase* surface = NewTextureSurface(managed, width, height);
    if (source == nullptr || surface == nullptr) return nullptr;
    // A failed load fails the test but still hands the surface back, so a non-null result alone
    // does not prove that it was loaded.
    EXPECT_EQ(surface->LoadFromSurface(source), 1);
    return surface;
}

void BlitTest::DestroySurface(SurfaceImpl* surface)
{
    // Taken off the list first, or TearDown would destroy it a second time.
    std::erase(hostSurfaces, surface);
    surface->Destroy();
}

Texels BlitTest::LockedTexels(api::Texture* texture)
{
    rig::QuietScope quiet;
    Texels texels;
    api::SurfaceDescription level{};
    EXPECT_EQ(texture->GetLevelDesc(0, &level), D3D_OK);
    texels.width = static_cast<int>(level.Width);
    texels.height = static_cast<int>(level.Height);
    texels.format = level.Format;
    texels.pixelSize = level.Format == D3DFMT_A8R8G8B8 || level.Format == D3DFMT_X8R8G8B8 ? 4
                       : level.Format == D3DFMT_R8G8B8                                    ? 3
                                                                                          : 2;
    api::LockedRect locked{};
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // A failed lock leaves the size and format set but no rows.
    if (locked.pBits == nullptr) return texels;
    for (int y = 0; y < texels.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(locked.pBits) + static_cast<std::ptrdiff_t>(y) * locked.Pitch;
        // Pitch can exceed the texels' own bytes; cutting the padding off lets rows from two locks
        // be compared directly.
        texels.rows.emplace_back(row, row + texels.width * texels.pixelSize);
    }
    texture->UnlockRect(0);
    return texels;
}

std::uint32_t BlitTest::MemoryPixel(SurfaceImpl* surface, int x, int y)
{
    std::uint32_t bgrx = 0;
    std::memcpy(&bgrx, ZovsSurfaceRow(surface, y) + x * 4, 4);
    const std::uint8_t* plane = ZovsSurfaceAlphaRow(surface, y);
    const std::uint32_t alpha = plane != nullptr ? plane[x] : 0xFF;
    return alpha << 24 | (bgrx & 0x00FFFFFF);
}

}  // namespace blit_test
