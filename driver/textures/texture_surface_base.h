// What texture surfaces and managed texture surfaces share: a Direct3D texture that
// holds a picture of the host.
#pragma once

#include "driver/api/d3d_api.h"
#include "driver/module/driver_surface.h"
#include "host/records.h"

class TextureSurfaceBase : public DriverSurface {
public:
    ~TextureSurfaceBase() override = default;

    SurfaceImpl* CreateInstance(int width, int height) override = 0;
    int GetDriverInfo(DriverInfo* info) override;

    api::Texture* texture = nullptr;
    bool ownsTexture = false;
    bool managedPool = false;
    bool opaque = false;
};

class TextureSurface final : public TextureSurfaceBase {
public:
    static constexpr int kKindNumber = api::kFirstKindNumber + 2;

    ~TextureSurface() override = default;
    SurfaceImpl* CreateInstance(int width, int height) override;
    int GetKindId() override;
};

class ManagedTextureSurface final : public TextureSurfaceBase {
public:
    static constexpr int kKindNumber = api::kFirstKindNumber + 3;

    ~ManagedTextureSurface() override = default;
    SurfaceImpl* CreateInstance(int width, int height) override;
    int GetKindId() override;
};
