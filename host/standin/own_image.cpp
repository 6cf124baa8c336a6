// The pixel image the host keeps for a surface of a driver class (texture surfaces
// upload from it): made on first lock at the size InitSurface and the depth give.
#include <map>
#include <mutex>
#include <vector>

#include "host/standin/standin_state.h"

namespace {

struct OwnImage {
    int initPitch = 0;
    int pitch = 0;
    int lockCount = 0;
    std::vector<std::uint8_t> bytes;
};

std::mutex guard;
std::map<const SurfaceImpl*, OwnImage> images;

// The rows as the current depth needs them, never shorter than InitSurface's pitch.
OwnImage& ImageOf(const SurfaceImpl& surface)
{
    OwnImage& image = images[&surface];
    const int rowBytes = ((surface.depth * surface.width + 31) / 32) * 4;
    const int pitch = rowBytes > image.initPitch ? rowBytes : image.initPitch;
    const std::size_t size = static_cast<std::size_t>(pitch) * (surface.height > 0 ? surface.height : 0);
    if (image.pitch != pitch || image.bytes.size() != size) {
        image.pitch = pitch;
        image.bytes.assign(size, 0);
    }
    return image;
}

}  // namespace

namespace standin {

void RecordInitPitch(const SurfaceImpl* surface, int pitch)
{
    std::lock_guard lock(guard);
    OwnImage image;
    image.initPitch = pitch;
    images[surface] = std::move(image);
}

void ForgetOwnImage(const SurfaceImpl* surface)
{
    std::lock_guard lock(guard);
    images.erase(surface);
}

std::uint8_t* OwnImageRow(const SurfaceImpl* surface, int y, int* pitch)
{
    std::lock_guard lock(guard);
    if (!images.contains(surface) || y < 0 || y >= surface->height) return nullptr;
    OwnImage& image = ImageOf(*surface);
    if (pitch != nullptr) *pitch = image.pitch;
    return image.bytes.data() + static_cast<std::size_t>(image.pitch) * y;
}

int OwnImageLockCount(const SurfaceImpl* surface)
{
    std::lock_guard lock(guard);
    const auto found = images.find(surface);
    return found == images.end() ? 0 : found->second.lockCount;
}

}  // namespace standin

// Surfaces that never went through InitSurface have no image: pixels stays null.
void SurfaceImpl::LockPixels()
{
    std::lock_guard lock(guard);
    const auto found = images.find(this);
    if (found == images.end()) return;
    ++found->second.lockCount;
    OwnImage& image = ImageOf(*this);
    pixels = image.bytes.empty() ? nullptr : image.bytes.data();
    pitch = image.pitch;
    alpha = nullptr;
    alphaPitch = 0;
}

void SurfaceImpl::UnlockPixels()
{
    pixels = nullptr;
    alpha = nullptr;
}
