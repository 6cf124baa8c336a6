// The adapter's display modes, read from a Direct3D object of the sample's version.
#pragma once

#include <vector>

#include "host/records.h"

std::vector<DisplayModeInfo> ListDisplayModes(void* direct3D);

// Bits per pixel of a display format as the host counts them.
constexpr int DepthOfFormat(int format)
{
    switch (format) {
    case 20: return 24;  // R8G8B8
    case 23: return 16;  // R5G6B5
    case 24: return 15;  // X1R5G5B5
    default: return 32;
    }
}
