// What texture surfaces and managed texture surfaces share: a Direct3D texture that
// holds a picture of the host, drawn by the screen the destination names.
#pragma once

#include <windows.h>

#include <cstdint>
#include <new>

#include "driver/api/d3d_api.h"
#include "driver/module/driver_surface.h"
#include "driver/module/surface_kinds.h"
#include "host/records.h"

// Each object holds its own reference to a texture that several objects may show. New pictures are
// built as a new texture that replaces the old one in this object alone, while mirroring changes
// the shared pixels themselves.
class TextureSurfaceBase : public DriverSurface {
public:
    ~TextureSurfaceBase() override;

    SurfaceImpl* CreateInstance(int width, int height) override = 0;
    int GetDriverInfo(DriverInfo* info) override;
    int Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h, int transparent,
             unsigned effect, unsigned param, unsigned flags) override;
    int BlitTransformed(SurfaceImpl* dest, float x, float y, float scaleX, float scaleY, int sx,
                        int sy, int sw, int sh, POINT* hotspot, float angle, int transparent,
                        unsigned effect, unsigned param, unsigned flags) override;
    int BlitStretched(SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                      int sh, int transparent, unsigned effect, unsigned param,
                      unsigned flags) override;
    // Works in the locked texture, so every surface sharing it shows the mirrored picture. Answers
    // 0 when the clipped rectangle is empty, but 1 with the pixels unchanged for a format it
    // cannot mirror.
    int MirrorHorizontal(int x, int y, int w, int h) override;
    int MirrorVertical(int x, int y, int w, int h) override;
    // Only remembers the choice and answers the flag as given; the present texture stays, and the
    // next upload uses the new setting.
    int SetOpaque(int flag) override;
    // Answers 0 and keeps the old texture when the source is null or no new texture can be built.
    int LoadFromSurface(SurfaceImpl* source) override;

    // Builds the texture from this object's own host pixel image.
    void UploadOwnPixels() override;
    api::Texture* PictureTexture() override { return texture; }

    api::Texture* texture = nullptr;
    // True when one reference to the texture is this object's to release, even if other surfaces
    // show the same texture.
    bool ownsTexture = false;
    // Set from the class's kManagedPool when an instance is made, and passed to each later upload.
    bool managedPool = false;
    bool opaque = false;

protected:
    // A new object of the model's class showing the model's texture, or null.
    template <typename Surface>
    static SurfaceImpl* MakeInstance(const Surface& model, int width, int height);

private:
    // Fails only if InitSurface does, before the texture is taken over, so a failed object has no
    // reference to release.
    static bool SetUpInstance(TextureSurfaceBase& made, const TextureSurfaceBase& model, int width,
                              int height, bool managed);
    // Mirrors in place inside the level: horizontal or vertical.
    int Mirror(int x, int y, int w, int h, bool vertical);
    // Releases the old reference, if owned, and takes over the one that comes with the new
    // texture, without an AddRef.
    void ReplaceTexture(api::Texture* built);
};

class TextureSurface final : public TextureSurfaceBase {
public:
    static constexpr int kKindNumber = surface_kinds::kTexture;
    static constexpr bool kManagedPool = false;

    ~TextureSurface() override = default;
    SurfaceImpl* CreateInstance(int width, int height) override;
    int GetKindId() override;
};

class ManagedTextureSurface final : public TextureSurfaceBase {
public:
    static constexpr int kKindNumber = surface_kinds::kManagedTexture;
    static constexpr bool kManagedPool = true;

    ~ManagedTextureSurface() override = default;
    SurfaceImpl* CreateInstance(int width, int height) override;
    int GetKindId() override;
};

// Surface is the concrete class, which supplies both the type to allocate and its pool setting.
// The template is defined in the header because each class instantiates it from its own source
// file.
template <typename Surface>
SurfaceImpl* TextureSurfaceBase::MakeInstance(const Surface& model, int width, int height)
{
    Surface* made = new (std::nothrow) Surface;
    if (made == nullptr) return nullptr;
    if (!SetUpInstance(*made, model, width, height, Surface::kManagedPool)) {
        // Destroyed through the object's own DeletingDestructor; its texture is still null here,
        // so the model's reference count is unaffected.
        made->DeletingDestructor(1);
        return nullptr;
    }
    return made;
}
