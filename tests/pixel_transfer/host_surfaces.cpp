/*
 * Makes host memory surfaces and reads or writes their pixels and plane bytes one at a time
 * through the host's row pointers, taking the pixel size from the surface's depth so that both
 * directions agree.
 */
#include "tests/pixel_transfer/host_surfaces.h"

#include <cstring>

#include "tests/pixels/test_images.h"

namespace transfer_test {

HostSurface MakeSurface(int width, int height, int depth, bool withPlane)
{
    return HostSurface(ZovsCreateMemorySurface(width, height, depth, withPlane ? 1 : 0));
}

int BytesPerPixel(int depth)
{
    // Rounds up to whole bytes: 15 gives 22 / 8 = 2, the same as 16, while 8 gives 1.
    return (depth + 7) / 8;
}

std::uint32_t Pixel(SurfaceImpl* surface, int x, int y)
{
    const int bytes = BytesPerPixel(surface->depth);
    return pixels::test::LoadLittleEndian(ZovsSurfaceRow(surface, y) + x * bytes, bytes);
}

void SetPixel(SurfaceImpl* surface, int x, int y, std::uint32_t value)
{
    const int bytes = BytesPerPixel(surface->depth);
    pixels::test::StoreLittleEndian(ZovsSurfaceRow(surface, y) + x * bytes, bytes, value);
}

std::uint8_t Plane(SurfaceImpl* surface, int x, int y)
{
    // The row is indexed unchecked, so the surface must have a plane.
    return ZovsSurfaceAlphaRow(surface, y)[x];
}

void SetPlane(SurfaceImpl* surface, int x, int y, std::uint8_t value)
{
    ZovsSurfaceAlphaRow(surface, y)[x] = value;
}

void FillSurface(SurfaceImpl* surface, std::uint8_t value)
{
    for (int y = 0; y < surface->height; ++y) {
        std::memset(ZovsSurfaceRow(surface, y), value, static_cast<std::size_t>(ZovsSurfacePitch(surface)));
        // A surface without a plane gives a null row here.
        if (std::uint8_t* plane = ZovsSurfaceAlphaRow(surface, y))
            std::memset(plane, value, static_cast<std::size_t>(surface->width));
    }
}

}  // namespace transfer_test
