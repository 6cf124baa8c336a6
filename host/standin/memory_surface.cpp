// Host memory surfaces: pixels in ordinary memory, the layouts the plug-in converts from
// and into, with the switches tests need (copy-to-read, no memory image, clip, key).
#include <atomic>
#include <cstring>
#include <vector>

#include "host/standin/palette.h"
#include "host/standin/standin_state.h"

namespace {

// Implements surfaces whose pixels, and optionally an alpha plane of one byte a pixel, live in
// vectors the surface owns. A surface is constructed with its depth, then given its size and
// storage by Allocate; rows may be used only after that succeeds. LockPixels publishes the storage
// through the public pixel fields and UnlockPixels withdraws it. The exported functions recognise
// these surfaces by kind number, and the row, pitch and lock count queries turn to the host's own
// image for other kinds.
std::atomic<int> liveSurfaces{0};

// Whole pixels of (depth + 7) / 8 bytes, rounded up to 32-bit words: a 15-bit row holds
// two bytes a pixel, not fifteen bits.
int RowBytes(int width, int depth)
{
    const int bitsPerPixel = (depth + 7) / 8 * 8;
    // Three pixels of 15 bits take 48 bits, which round up to two words, so the row is 8 bytes
    // long.
    return ((bitsPerPixel * width + 31) / 32) * 4;
}

class MemorySurface;

// The plug-in's objects carry no type information, so kinds are told by number.
MemorySurface* AsMemory(SurfaceImpl* surface);

class MemorySurface final : public SurfaceImpl {
public:
    MemorySurface(int bits, bool withAlpha) : withAlpha_(withAlpha)
    {
        depth = bits;
        ++liveSurfaces;
    }

    bool Allocate(SurfaceImpl* model, int w, int h)
    {
        // InitSurface comes first because it refuses negative sizes, which would become huge once
        // converted to size_t below. It may also take over the model's depth, so the stored pitch
        // is computed after it.
        if (!InitSurface(this, model, w, h, RowBytes(w, depth))) return false;
        storedPitch_ = RowBytes(w, depth);
        storage_.assign(static_cast<std::size_t>(storedPitch_) * h, 0);
        if (withAlpha_) alphaStorage_.assign(static_cast<std::size_t>(w) * h, 0);
        return true;
    }

    void* DeletingDestructor(unsigned flags) override
    {
        // The destructor is private, so a surface is disposed of through Destroy, which arrives
        // here with flag 1.
        this->~MemorySurface();
        if (flags & 1) ::operator delete(this);
        return this;
    }

    SurfaceImpl* CreateInstance(int w, int h) override
    {
        // The new surface has the same depth and alpha choice and receives a copy of the palette
        // through Allocate. Its pixels start at zero, and the transparent colour and test switches
        // are not carried over.
        auto* copy = new MemorySurface(depth, withAlpha_);
        if (!copy->Allocate(this, w, h)) {
            copy->Destroy();
            return nullptr;
        }
        return copy;
    }

    int GetKindId() override { return kMemorySurfaceKind; }

    void LockPixels() override
    {
        ++lockDepth_;
        ++lockCount_;
        // The lock has already been counted here, so it still needs its UnlockPixels even though
        // the caller gets null pixels.
        if (noMemoryImage_ || storage_.empty()) {
            pixels = nullptr;
            alpha = nullptr;
            return;
        }
        pixels = storage_.data();
        pitch = storedPitch_;
        alpha = withAlpha_ ? alphaStorage_.data() : nullptr;
        alphaPitch = withAlpha_ ? width : 0;
    }

    void UnlockPixels() override
    {
        --lockDepth_;
        // Pointers are cleared at every unlock, whatever the lock depth: after two locks and one
        // unlock the depth is 1 but pixels is null.
        pixels = nullptr;
        alpha = nullptr;
    }

    int NeedsCopyToRead() override { return needsCopy_; }
    COLORREF GetTransparentColor() override { return transparent_; }

    // Only the plain copy between memory surfaces of one depth, as the plug-in asks
    // for when it needs a readable copy.
    int Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h, int, unsigned,
             unsigned, unsigned) override
    {
        MemorySurface* target = AsMemory(dest);
        if (target == nullptr || target->depth != depth || w <= 0 || h <= 0) return 0;
        // A rectangle that sticks out is refused whole, not trimmed: with width 10, sx 4 and w 7
        // the end is 11, so nothing is copied. The clip rectangle is not consulted.
        if (sx < 0 || sy < 0 || sx + w > width || sy + h > height) return 0;
        if (dx < 0 || dy < 0 || dx + w > target->width || dy + h > target->height) return 0;
        const int bytesPerPixel = (depth + 7) / 8;
        for (int y = 0; y < h; ++y) {
            // Rows are copied one at a time because the two pitches may differ. The copy reads the
            // storage directly, so it needs no lock and works even when noMemoryImage_ is set.
            std::memcpy(target->Row(dy + y) + dx * bytesPerPixel, Row(sy + y) + sx * bytesPerPixel,
                        static_cast<std::size_t>(w) * bytesPerPixel);
            if (withAlpha_ && target->withAlpha_)
                std::memcpy(target->AlphaRow(dy + y) + dx, AlphaRow(sy + y) + sx,
                            static_cast<std::size_t>(w));
        }
        // The copy must treat the same colour as transparent as its source does.
        target->transparent_ = transparent_;
        return 1;
    }

    std::uint8_t* Row(int y) { return storage_.data() + static_cast<std::size_t>(storedPitch_) * y; }
    std::uint8_t* AlphaRow(int y)
    {
        // The alpha pitch is the width itself, so width must stay as it was in Allocate.
        return withAlpha_ ? alphaStorage_.data() + static_cast<std::size_t>(width) * y : nullptr;
    }

    bool withAlpha_;
    bool needsCopy_ = false;
    bool noMemoryImage_ = false;
    COLORREF transparent_ = 0;
    int lockDepth_ = 0;
    int lockCount_ = 0;
    int storedPitch_ = 0;
    std::vector<std::uint8_t> storage_;
    std::vector<std::uint8_t> alphaStorage_;

private:
    ~MemorySurface() { --liveSurfaces; }
};

MemorySurface* AsMemory(SurfaceImpl* surface)
{
    // The static_cast below relies on no other class returning this kind number; the base class
    // returns 0.
    if (surface == nullptr || surface->GetKindId() != kMemorySurfaceKind) return nullptr;
    return static_cast<MemorySurface*>(surface);
}

}  // namespace

ZOVS2_API SurfaceImpl* ZovsCreateMemorySurface(int width, int height, int depth, int withAlpha)
{
    if (depth != 8 && depth != 15 && depth != 16 && depth != 24 && depth != 32) return nullptr;
    auto* surface = new MemorySurface(depth, withAlpha != 0);
    if (!surface->Allocate(nullptr, width, height)) {
        // Destroy also lowers the live count that the constructor raised, so a failed creation
        // leaves it unchanged.
        surface->Destroy();
        return nullptr;
    }
    return surface;
}

ZOVS2_API void ZovsSetTransparentColor(SurfaceImpl* surface, COLORREF colour)
{
    if (auto* m = AsMemory(surface)) m->transparent_ = colour;
}

ZOVS2_API void ZovsSetNeedsCopyToRead(SurfaceImpl* surface, int on)
{
    if (auto* m = AsMemory(surface)) m->needsCopy_ = on != 0;
}

ZOVS2_API void ZovsSetNoMemoryImage(SurfaceImpl* surface, int on)
{
    if (auto* m = AsMemory(surface)) m->noMemoryImage_ = on != 0;
}

ZOVS2_API void ZovsSetClipRect(SurfaceImpl* surface, int left, int top, int right, int bottom)
{
    surface->clipLeft = left;
    surface->clipTop = top;
    surface->clipRight = right;
    surface->clipBottom = bottom;
}

ZOVS2_API std::uint8_t* ZovsSurfaceRow(SurfaceImpl* surface, int y)
{
    auto* m = AsMemory(surface);
    if (m == nullptr) return standin::OwnImageRow(surface, y, nullptr);
    return y >= 0 && y < m->height ? m->Row(y) : nullptr;
}

ZOVS2_API std::uint8_t* ZovsSurfaceAlphaRow(SurfaceImpl* surface, int y)
{
    auto* m = AsMemory(surface);
    return m != nullptr && y >= 0 && y < m->height ? m->AlphaRow(y) : nullptr;
}

ZOVS2_API int ZovsSurfacePitch(SurfaceImpl* surface)
{
    auto* m = AsMemory(surface);
    if (m != nullptr) return m->storedPitch_;
    // Stays 0 when the host keeps no image for the surface or when its height is 0, since row 0 is
    // then out of range.
    int pitch = 0;
    standin::OwnImageRow(surface, 0, &pitch);
    return pitch;
}

ZOVS2_API int ZovsLockDepth(SurfaceImpl* surface)
{
    auto* m = AsMemory(surface);
    return m != nullptr ? m->lockDepth_ : 0;
}

ZOVS2_API int ZovsLockCount(SurfaceImpl* surface)
{
    auto* m = AsMemory(surface);
    return m != nullptr ? m->lockCount_ : standin::OwnImageLockCount(surface);
}

ZOVS2_API void ZovsGivePalette(SurfaceImpl* surface)
{
    // The surface owns the new palette and frees it in its destructor; an existing one is left in
    // place.
    if (surface->palette == nullptr) surface->palette = standin::NewPalette();
}

ZOVS2_API int ZovsLiveMemorySurfaces()
{
    return liveSurfaces;
}
