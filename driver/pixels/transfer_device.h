// What the pixel transfer needs of the calling thread's current screen. The screen's
// class sits above this folder, so the screen answers (driver/screen/transfer_device.cpp).
#pragma once

#include <optional>

#include "driver/api/d3d_api.h"

struct TransferDevice {
    api::Device* device;  // null when the screen has none
    int depth;
    int maxTextureWidth;
    int maxTextureHeight;
};

// Empty when the thread has no Direct3D object or no current screen.
std::optional<TransferDevice> CurrentTransferDevice();
