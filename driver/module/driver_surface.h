// What every driver surface class shares: the deleting destructor the host calls at
// position 0, Destroy, SetDefaultDepth and the constant operations of all five classes.
#pragma once

#include "driver/api/d3d_api.h"
#include "host/surface_impl.h"

class DriverSurface : public SurfaceImpl {
public:
    void* DeletingDestructor(unsigned flags) override;
    void Destroy() override;
    int SetDefaultDepth(int ignored) override;
    int ConstantZero32(int, int, int, int, int, int, int, int, int, int) override;
    int ConstantZero38(int, int, int, int, int, int, int, int, int, int, int, int) override;

    // The driver's own objects end through this; its slots follow the host's 99.
    virtual ~DriverSurface() = default;

    // What the screen asks of the other classes, whose headers sit above it: the texture
    // that holds the surface's picture (none for the screen), and for texture surfaces
    // that have none, one built from their own host pixel image.
    virtual api::Texture* PictureTexture() { return nullptr; }
    virtual void UploadOwnPixels() {}
};
