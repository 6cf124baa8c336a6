// A host surface's memory image held between LockPixels and UnlockPixels. A lock that
// gave no memory image is not unlocked.
#pragma once

#include "host/surface_impl.h"

class HostPixelLock {
public:
    explicit HostPixelLock(SurfaceImpl& surface) : surface_(surface)
    {
        surface_.LockPixels();
        hasPixels_ = surface_.pixels != nullptr;
    }
    ~HostPixelLock()
    {
        if (hasPixels_) surface_.UnlockPixels();
    }
    HostPixelLock(const HostPixelLock&) = delete;
    HostPixelLock& operator=(const HostPixelLock&) = delete;

    bool HasPixels() const { return hasPixels_; }

private:
    SurfaceImpl& surface_;
    bool hasPixels_ = false;
};
