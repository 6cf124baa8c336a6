#include "driver/screen/display_depth.h"

#include "host/host_functions.h"

namespace {

constexpr int kFormatR8G8B8 = 20;
constexpr int kFormatA8R8G8B8 = 21;
constexpr int kFormatR5G6B5 = 23;
constexpr int kFormatX1R5G5B5 = 24;

}  // namespace

int FormatToDepth(int format)
{
    switch (format) {
    case kFormatR8G8B8: return 24;
    case kFormatR5G6B5: return 16;
    case kFormatX1R5G5B5: return 15;
    default: return 32;
    }
}

int DepthToFormat(int)
{
    return kFormatA8R8G8B8;
}

// A row of whole pixels in 32-bit words: a 15-bit pixel takes two bytes, so 15 bits a
// pixel would make wide rows shorter than their pixels.
int RowPitch(int depth, int width)
{
    const int bitsPerPixel = (depth + 7) / 8 * 8;
    return ((bitsPerPixel * width + 31) & ~31) / 8;
}

int DisplayDepth(api::Direct3D* direct3D)
{
    if (direct3D == nullptr) return 32;
    api::DisplayMode mode{};
    if (FAILED(direct3D->GetAdapterDisplayMode(0, &mode))) return 32;
    const int depth = FormatToDepth(mode.Format);
    return depth == 24 ? 32 : depth;
}

void TakeDisplayDepth(SurfaceImpl& surface, api::Direct3D* direct3D)
{
    TakeDepth(surface, DisplayDepth(direct3D));
}

void TakeDepth(SurfaceImpl& surface, int bits)
{
    surface.SetDepth(bits);
    if (surface.depth != 8 && surface.palette != nullptr) {
        FreePalette(surface.palette);
        surface.palette = nullptr;
    }
}
