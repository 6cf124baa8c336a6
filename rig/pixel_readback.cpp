// Reads a device's back buffer or render target into 32-bit ARGB through the real device,
// so nothing is recorded. Direct3D 9: GetRenderTargetData into system memory. Direct3D 8:
// CopyRects into an image surface of the same format (CopyRects converts nothing; this
// Wine's back buffers are not lockable).
#include <cstring>

#include "rig/com_ref.h"
#include "rig/d3d_version.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

// Repeats the bits, so full scale stays full scale; a missing channel reads as full.
std::uint32_t Expand(std::uint32_t value, int bits)
{
    if (bits == 0) return 0xFF;
    std::uint32_t wide = 0;
    int have = 0;
    for (; have < 8; have += bits) wide = wide << bits | value;
    return wide >> (have - 8);
}

struct Layout {
    int bytes;
    int alphaBits, redBits, greenBits, blueBits;  // packed from the top: A R G B
};

std::optional<Layout> LayoutOf(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8: return Layout{4, 8, 8, 8, 8};
    case D3DFMT_X8R8G8B8: return Layout{4, 0, 8, 8, 8};
    case D3DFMT_R8G8B8: return Layout{3, 0, 8, 8, 8};
    case D3DFMT_R5G6B5: return Layout{2, 0, 5, 6, 5};
    case D3DFMT_X1R5G5B5: return Layout{2, 0, 5, 5, 5};
    case D3DFMT_A1R5G5B5: return Layout{2, 1, 5, 5, 5};
    case D3DFMT_A4R4G4B4: return Layout{2, 4, 4, 4, 4};
    case D3DFMT_X4R4G4B4: return Layout{2, 0, 4, 4, 4};
    default: return std::nullopt;
    }
}

std::uint32_t ToArgb(const std::uint8_t* pixel, const Layout& layout)
{
    std::uint32_t raw = 0;
    std::memcpy(&raw, pixel, layout.bytes);
    const int blueShift = 0;
    const int greenShift = layout.blueBits;
    const int redShift = greenShift + layout.greenBits;
    const int alphaShift = redShift + layout.redBits;
    const auto field = [raw](int shift, int bits) { return (raw >> shift) & ((1u << bits) - 1); };
    return Expand(field(alphaShift, layout.alphaBits), layout.alphaBits) << 24 |
           Expand(field(redShift, layout.redBits), layout.redBits) << 16 |
           Expand(field(greenShift, layout.greenBits), layout.greenBits) << 8 |
           Expand(field(blueShift, layout.blueBits), layout.blueBits);
}

std::optional<Image> ReadLocked(Surface* surface)
{
    D3DSURFACE_DESC desc;
    if (FAILED(surface->GetDesc(&desc))) return std::nullopt;
    const auto layout = LayoutOf(desc.Format);
    if (!layout) return std::nullopt;
    D3DLOCKED_RECT locked;
    if (FAILED(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return std::nullopt;
    Image image{static_cast<int>(desc.Width), static_cast<int>(desc.Height), {}};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(locked.pBits) + y * locked.Pitch;
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(ToArgb(row + x * layout->bytes, *layout));
    }
    surface->UnlockRect();
    return image;
}

std::optional<Image> ReadSurface(Device* device, Surface* source)
{
    D3DSURFACE_DESC desc;
    if (FAILED(source->GetDesc(&desc))) return std::nullopt;
    ComRef<Surface> copy;
#if ZOV_D3D_VERSION == 9
    if (FAILED(device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM,
                                                   copy.put(), nullptr)) ||
        FAILED(device->GetRenderTargetData(source, copy.get())))
        return std::nullopt;
#else
    if (FAILED(device->CreateImageSurface(desc.Width, desc.Height, desc.Format, copy.put())) ||
        FAILED(device->CopyRects(source, nullptr, 0, copy.get(), nullptr)))
        return std::nullopt;
#endif
    return ReadLocked(copy.get());
}

}  // namespace

std::optional<Image> ReadBackBuffer(void* device)
{
    auto* real = static_cast<Device*>(Real(device));
    ComRef<Surface> backBuffer;
#if ZOV_D3D_VERSION == 9
    if (FAILED(real->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, backBuffer.put()))) return std::nullopt;
#else
    if (FAILED(real->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, backBuffer.put()))) return std::nullopt;
#endif
    return ReadSurface(real, backBuffer.get());
}

std::optional<Image> ReadRenderTarget(void* device)
{
    auto* real = static_cast<Device*>(Real(device));
    ComRef<Surface> target;
#if ZOV_D3D_VERSION == 9
    if (FAILED(real->GetRenderTarget(0, target.put()))) return std::nullopt;
#else
    if (FAILED(real->GetRenderTarget(target.put()))) return std::nullopt;
#endif
    return ReadSurface(real, target.get());
}

}  // namespace rig
