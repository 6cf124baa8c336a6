// Mirroring a rectangle of a texture surface's level 0 in place, left to right or top
// to bottom, inside the locked level.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "driver/api/com_reference.h"
#include "driver/api/pixels_api.h"
#include "driver/screen/current_screen.h"
#include "driver/textures/texture_surface_base.h"

namespace {

// Bytes per pixel of the formats that can be mirrored (R8G8B8 to A4R4G4B4), 0 for others.
constexpr int PixelSize(int format)
{
    constexpr int kSizes[] = {3, 4, 4, 2, 2, 2, 2};  // formats 20 to 26
    return format >= 20 && format <= 26 ? kSizes[format - 20] : 0;
}

// Cuts one axis of the rectangle to [0, limit); false when nothing is left.
bool ClipAxis(int& start, int& length, int limit)
{
    std::int64_t from = start;
    std::int64_t count = length;
    if (from < 0) {
        count += from;
        from = 0;
    }
    count = std::min<std::int64_t>(count, std::int64_t{limit} - from);
    if (count <= 0) return false;
    start = static_cast<int>(from);
    length = static_cast<int>(count);
    return true;
}

struct LockedArea {
    std::uint8_t* first;  // the rectangle's top-left pixel
    int pitch;
    int width;
    int height;
};

template <int kSize>
void SwapPixelsAcross(const LockedArea& r)
{
    for (int row = 0; row < r.height; ++row) {
        std::uint8_t* line = r.first + static_cast<std::ptrdiff_t>(row) * r.pitch;
        for (int i = 0; i < r.width / 2; ++i) {
            std::uint8_t* left = line + i * kSize;
            std::uint8_t* right = line + (r.width - 1 - i) * kSize;
            std::array<std::uint8_t, kSize> kept;
            std::memcpy(kept.data(), left, kSize);
            std::memcpy(left, right, kSize);
            std::memcpy(right, kept.data(), kSize);
        }
    }
}

void MirrorAcross(const LockedArea& r, int pixelSize)
{
    switch (pixelSize) {
    case 2: SwapPixelsAcross<2>(r); break;
    case 3: SwapPixelsAcross<3>(r); break;
    default: SwapPixelsAcross<4>(r); break;
    }
}

// Whole 32-bit words first, then the bytes left over.
void SwapRows(std::uint8_t* a, std::uint8_t* b, std::size_t bytes)
{
    std::size_t done = 0;
    for (; done + 4 <= bytes; done += 4) {
        std::uint32_t wordA;
        std::uint32_t wordB;
        std::memcpy(&wordA, a + done, 4);
        std::memcpy(&wordB, b + done, 4);
        std::memcpy(a + done, &wordB, 4);
        std::memcpy(b + done, &wordA, 4);
    }
    for (; done < bytes; ++done) std::swap(a[done], b[done]);
}

void MirrorDown(const LockedArea& r, int pixelSize)
{
    const std::size_t rowBytes = static_cast<std::size_t>(r.width) * pixelSize;
    for (int i = 0; i < r.height / 2; ++i)
        SwapRows(r.first + static_cast<std::ptrdiff_t>(i) * r.pitch,
                 r.first + static_cast<std::ptrdiff_t>(r.height - 1 - i) * r.pitch, rowBytes);
}

}  // namespace

int TextureSurfaceBase::MirrorHorizontal(int x, int y, int w, int h)
{
    return Mirror(x, y, w, h, false);
}

int TextureSurfaceBase::MirrorVertical(int x, int y, int w, int h)
{
    return Mirror(x, y, w, h, true);
}

int TextureSurfaceBase::Mirror(int x, int y, int w, int h, bool vertical)
{
    if (texture == nullptr) return 0;
    if (CurrentScreenWithDevice() == nullptr) return 0;
    if (!ClipAxis(x, w, width) || !ClipAxis(y, h, height)) return 0;

    api::SurfaceDescription level{};
    texture->GetLevelDesc(0, &level);
    ComReference<api::Surface> surface;
    if (FAILED(texture->GetSurfaceLevel(0, surface.Out()))) return 0;
    api::LockedRect locked{};
    if (FAILED(surface->LockRect(&locked, nullptr, 0))) return 0;

    int answer = 1;
    if (const int pixelSize = PixelSize(level.Format); pixelSize != 0) {
        // An object made from a model shares its texture but not its size: the
        // rectangle is also cut to the level, outside of which nothing is locked.
        if (ClipAxis(x, w, static_cast<int>(level.Width)) && ClipAxis(y, h, static_cast<int>(level.Height))) {
            const LockedArea rectangle{static_cast<std::uint8_t*>(locked.pBits) +
                                          static_cast<std::ptrdiff_t>(y) * locked.Pitch + x * pixelSize,
                                      locked.Pitch, w, h};
            if (vertical)
                MirrorDown(rectangle, pixelSize);
            else
                MirrorAcross(rectangle, pixelSize);
        } else {
            answer = 0;
        }
    }
    surface->UnlockRect();
    return answer;
}
