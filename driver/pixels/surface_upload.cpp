// The host side of an upload: the limits, the transparent colour, the copy of a surface
// that must be read through one, and the lock around the conversion.
#include <memory>

#include "driver/pixels/core/upload_conversion.h"
#include "driver/pixels/host_pixel_lock.h"
#include "driver/pixels/texture_upload.h"
#include "driver/pixels/transfer_device.h"

namespace {

// BlitFlags of the copy: copy without blending.
constexpr unsigned kCopyBlitFlags = 0x02;

struct DestroySurface {
    void operator()(SurfaceImpl* surface) const { surface->Destroy(); }
};
using SurfaceCopy = std::unique_ptr<SurfaceImpl, DestroySurface>;

// An empty rectangle reads nothing, wherever it lies.
bool RectangleInside(const SurfaceImpl& surface, int x, int y, int width, int height)
{
    pixels::HostImageSource extent;
    extent.width = surface.width;
    extent.height = surface.height;
    return pixels::UploadRectangleFits(extent, {x, y, width, height});
}

}  // namespace

api::Texture* CreateTextureFromSurface(SurfaceImpl* source, int x, int y, int width, int height,
                                       int opaque, int managed)
{
    if (source == nullptr) return nullptr;
    const std::optional<TransferDevice> screen = CurrentTransferDevice();
    if (!screen) return nullptr;
    if (width > screen->maxTextureWidth || height > screen->maxTextureHeight) return nullptr;
    // Pixels outside the surface are never read: such a rectangle is refused before the
    // source is asked anything.
    if (!RectangleInside(*source, x, y, width, height)) return nullptr;

    const COLORREF transparent = source->GetTransparentColor();
    SurfaceCopy copy;
    SurfaceImpl* surfaceRead = source;
    if (source->NeedsCopyToRead() != 0) {
        copy.reset(source->CreateInstance(source->width, source->height));
        if (copy == nullptr) return nullptr;
        // The whole surface, so that x and y mean the same on the copy.
        source->Blit(copy.get(), 0, 0, 0, 0, source->width, source->height, 0, 0, 0, kCopyBlitFlags);
        surfaceRead = copy.get();
        // The host made the copy; it is read only where it really has pixels.
        if (!RectangleInside(*surfaceRead, x, y, width, height)) return nullptr;
    }

    const int depth = surfaceRead->depth;
    const HostPixelLock lock(*surfaceRead);
    const std::uint8_t* pixels = lock.HasPixels() ? surfaceRead->pixels : nullptr;
    const int pitch = lock.HasPixels() ? surfaceRead->pitch : 0;
    const std::uint8_t* alpha = lock.HasPixels() ? surfaceRead->alpha : nullptr;
    const int alphaPitch = alpha != nullptr ? surfaceRead->alphaPitch : 0;
    return ConvertPixelsToTexture(pixels, pitch, depth, transparent, alpha, alphaPitch, x, y, width,
                                  height, opaque, managed);
}
