// What the screen decides about a device's presentation and sampling; each version
// layer turns it into its own records and calls.
#pragma once

#include <windows.h>

#include <cstdint>

namespace api {

struct PresentSettings {
    bool fullScreen = false;
    std::uint32_t width = 0;  // 0 by 0 windowed: the device window's client size
    std::uint32_t height = 0;
    std::uint32_t format = 0;
    HWND deviceWindow = nullptr;
    bool depthBuffer = false;
    bool vsync = false;
};

struct SamplerSettings {
    std::uint32_t magFilter = 0;
    std::uint32_t minFilter = 0;
    std::uint32_t mipFilter = 0;
    std::uint32_t maxAnisotropy = 0;
};

}  // namespace api
