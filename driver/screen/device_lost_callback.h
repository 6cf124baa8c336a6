#pragma once

#include <cstdint>

#include "host/surface_impl.h"

// One registration of AddDeviceLostCallback, called before the device's resources go.
struct DeviceLostCallback {
    DeviceLostFunction function;
    std::uint32_t first;
    std::uint32_t second;
};
