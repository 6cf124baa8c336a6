// A host surface that notes every operation asked of it, with its pixels in a memory
// surface of the stand-in, and whose copy for reading the test controls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/pixel_transfer/host_surfaces.h"

namespace transfer_test {

class SpySurface final : public SurfaceImpl {
public:
    SpySurface(int width, int height, int depth, bool withPlane = false);
    ~SpySurface();

    void* DeletingDestructor(unsigned flags) override;
    void Destroy() override;
    SurfaceImpl* CreateInstance(int width, int height) override;
    void LockPixels() override;
    void UnlockPixels() override;
    void GetClipRect(int* x, int* y, int* w, int* h) override;
    int Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h, int transparent,
             unsigned effect, unsigned param, unsigned flags) override;
    int NeedsCopyToRead() override;
    COLORREF GetTransparentColor() override;

    // The memory surface behind this one: where the test puts pixels.
    SurfaceImpl* memory() const { return memory_.get(); }

    std::vector<std::string> log;  // "LockPixels", "Blit(0, 0, 0, 0, 6, 3, 0, 0, 0, 2)", ...
    bool needsCopy = false;
    COLORREF transparent = 0;
    bool copyFails = false;
    int copyDepth = 0;          // 0: the depth of this surface
    int copyWidthCut = 0;       // the copy comes out this much narrower
    SurfaceImpl* copy = nullptr;  // the copy last made (destroyed by whoever asked for it)
    // Runs after the copy was filled with this surface's pixels (same depth only).
    std::function<void(SurfaceImpl* copy)> afterCopy;

private:
    bool withPlane_;
    HostSurface memory_;
};

}  // namespace transfer_test
