// A texture the host renders into through the current screen's device.
#pragma once

#include "driver/api/d3d_api.h"
#include "driver/module/driver_surface.h"
#include "host/records.h"

class RenderTargetSurface final : public DriverSurface {
public:
    static constexpr int kKindNumber = api::kFirstKindNumber + 1;

    ~RenderTargetSurface() override = default;

    int GetKindId() override;
    int GetDriverInfo(DriverInfo* info) override;
    int ConstantOne87() override;
    int ConstantOne89() override;

    api::Texture* texture = nullptr;
    bool ownsTexture = false;
};
