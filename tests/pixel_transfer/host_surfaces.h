// Memory surfaces of the stand-in host, owned by the test, and their pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "host/standin/standin_api.h"

namespace transfer_test {

struct DestroySurface {
    void operator()(SurfaceImpl* surface) const { surface->Destroy(); }
};
using HostSurface = std::unique_ptr<SurfaceImpl, DestroySurface>;

HostSurface MakeSurface(int width, int height, int depth, bool withPlane = false);

int BytesPerPixel(int depth);
// A pixel as the little-endian number of its bytes.
std::uint32_t Pixel(SurfaceImpl* surface, int x, int y);
void SetPixel(SurfaceImpl* surface, int x, int y, std::uint32_t value);
std::uint8_t Plane(SurfaceImpl* surface, int x, int y);
void SetPlane(SurfaceImpl* surface, int x, int y, std::uint8_t value);
// Every byte of the pixel rows (padding included) and of the plane set to `value`.
void FillSurface(SurfaceImpl* surface, std::uint8_t value);

}  // namespace transfer_test
