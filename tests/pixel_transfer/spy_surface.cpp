/*
 * Overrides write their call to `log` before acting, so the log gives the order in which the code
 * under test asked for things. They then forward to the memory surface, or answer from a public
 * field the test has set. `LockPixels` publishes the memory surface's pointers in the inherited
 * fields and `UnlockPixels` nulls them again. A read through a copy runs `CreateInstance`, then
 * `Blit`, which fills the copy before `afterCopy` may alter it.
 */
#include "tests/pixel_transfer/spy_surface.h"

#include <algorithm>
#include <cstdio>

namespace transfer_test {

SpySurface::SpySurface(int w, int h, int bits, bool withPlane)
    : withPlane_(withPlane), memory_(MakeSurface(w, h, bits, withPlane))
{
    width = w;
    height = h;
    depth = bits;
    clipRight = w;
    clipBottom = h;
}

SpySurface::~SpySurface() = default;

// The test owns the object; the driver must never end a surface it was given.
void* SpySurface::DeletingDestructor(unsigned)
{
    log.push_back("DeletingDestructor");
    return this;
}

void SpySurface::Destroy()
{
    log.push_back("Destroy");
}

SurfaceImpl* SpySurface::CreateInstance(int w, int h)
{
    log.push_back("CreateInstance(" + std::to_string(w) + ", " + std::to_string(h) + ")");
    if (copyFails) return nullptr;
    // The log holds the width asked for, not the one made: with `copyWidthCut` 1, a request for 6
    // logs 6 and yields 5.
    copy = ZovsCreateMemorySurface(w - copyWidthCut, h, copyDepth != 0 ? copyDepth : depth, withPlane_);
    return copy;
}

void SpySurface::LockPixels()
{
    log.push_back("LockPixels");
    memory_->LockPixels();
    pixels = memory_->pixels;
    pitch = memory_->pitch;
    alpha = memory_->alpha;
    alphaPitch = memory_->alphaPitch;
}

void SpySurface::UnlockPixels()
{
    log.push_back("UnlockPixels");
    memory_->UnlockPixels();
    pixels = nullptr;
    alpha = nullptr;
}

void SpySurface::GetClipRect(int* x, int* y, int* w, int* h)
{
    log.push_back("GetClipRect");
    SurfaceImpl::GetClipRect(x, y, w, h);
}

int SpySurface::Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h, int transparentFlag,
                     unsigned effect, unsigned param, unsigned flags)
{
    char text[96];
    std::snprintf(text, sizeof text, "Blit(%d, %d, %d, %d, %d, %d, %d, %u, %u, %u)", dx, dy, sx, sy, w, h,
                  transparentFlag, effect, param, flags);
    log.push_back(text);
    // A copy of another depth gets no pixels here, so `afterCopy` has to write them. The width is
    // cut to the copy's own, while the log keeps the full `w`.
    if (dest->depth == depth)
        memory_->Blit(dest, dx, dy, sx, sy, std::min(w, dest->width), h, transparentFlag, effect, param, flags);
    if (afterCopy) afterCopy(dest);
    return 1;
}

int SpySurface::NeedsCopyToRead()
{
    log.push_back("NeedsCopyToRead");
    return needsCopy ? 1 : 0;
}

COLORREF SpySurface::GetTransparentColor()
{
    log.push_back("GetTransparentColor");
    return transparent;
}

}  // namespace transfer_test
