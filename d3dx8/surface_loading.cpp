// D3DXLoadSurfaceFromSurface without filtering: the source rectangle is copied to the
// destination's top-left corner texel for texel, converted between formats.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "com_ref.h"
#include "d3dx8.h"
#include "open_sprites.h"
#include "pixel_conversion.h"

namespace d3dx8 {

namespace {

// Bundles a surface's description, its entry in the format table and the rectangle to work on.
// Width and height are plain differences converted to unsigned, so they hold good only once
// describeArea has confirmed that the rectangle is not inverted.
struct SurfaceArea {
    D3DSURFACE_DESC description;
    const PixelFormat* format;
    RECT rect;
    UINT width() const { return static_cast<UINT>(rect.right - rect.left); }
    UINT height() const { return static_cast<UINT>(rect.bottom - rect.top); }
};

// The rectangle (or the whole surface) must lie inside it and must not be inverted.
bool describeArea(IDirect3DSurface8* surface, const RECT* rect, SurfaceArea& area)
{
    // Fails when the surface gives no description, when its format is not in the table, or when
    // the table marks the format as not convertible.
    if (FAILED(surface->GetDesc(&area.description))) return false;
    area.format = findPixelFormat(area.description.Format);
    if (!area.format || !area.format->convertible) return false;
    const LONG width = static_cast<LONG>(area.description.Width);
    const LONG height = static_cast<LONG>(area.description.Height);
    area.rect = rect ? *rect : RECT{0, 0, width, height};
    const RECT& r = area.rect;
    // Touching edges are allowed, so an empty rectangle such as {5, 5, 5, 5} passes here; the
    // callers deal with zero width or height.
    return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom &&
           r.right <= width && r.bottom <= height;
}

// The source texels, copied out so that source and destination may be one surface.
struct TexelRows {
    // Rows are packed without padding, so pitch is exactly the bytes of one row of texels. While
    // nothing has been read, pitch is 0 and row() gives an empty span.
    std::vector<std::uint8_t> bytes;
    std::size_t pitch = 0;
    std::span<const std::uint8_t> row(UINT y) const { return {bytes.data() + y * pitch, pitch}; }
};

// Returns false only when the lock fails, which readSource takes as the sign to go through a
// staging surface.
bool copyLockedRows(IDirect3DSurface8* surface, const RECT& rect, UINT width, UINT height,
                    unsigned texelBytes, TexelRows& rows)
{
    D3DLOCKED_RECT locked;
    if (FAILED(surface->LockRect(&locked, &rect, D3DLOCK_READONLY))) return false;
    // Widened to size_t before multiplying, so the product is not computed in 32 bits. 100 texels
    // of 4 bytes give a pitch of 400.
    rows.pitch = std::size_t{width} * texelBytes;
    rows.bytes.resize(rows.pitch * height);
    // Row by row, because the surface's own pitch may be larger than the packed one. The locked
    // pointer already stands at the rectangle's top-left corner, so y counts from 0.
    for (UINT y = 0; y < height; ++y)
        std::memcpy(rows.bytes.data() + y * rows.pitch,
                    static_cast<const std::uint8_t*>(locked.pBits) + y * locked.Pitch, rows.pitch);
    surface->UnlockRect();
    return true;
}

// Surfaces that cannot be locked (render targets, default-pool levels) are read
// through a copy in system memory.
HRESULT readSource(IDirect3DDevice8* device, IDirect3DSurface8* source, const SurfaceArea& area,
                   UINT width, UINT height, TexelRows& rows)
{
    // Only the part that fits the destination is read. A source area starting at (10, 20) with
    // width 64 and height 32 gives {10, 20, 74, 52}, however far the area itself extends.
    const RECT rect{area.rect.left, area.rect.top, area.rect.left + static_cast<LONG>(width),
                    area.rect.top + static_cast<LONG>(height)};
    if (copyLockedRows(source, rect, width, height, area.format->bytes, rows)) return D3D_OK;
    // The staging surface has the size and format of the whole source, so the same rectangle
    // serves for the copy and for the lock. CopyRects does not convert, hence the equal format.
    ComRef<IDirect3DSurface8> staging;
    if (const HRESULT result = device->CreateImageSurface(
            area.description.Width, area.description.Height, area.description.Format,
            staging.put());
        FAILED(result))
        return result;
    const POINT corner{rect.left, rect.top};
    if (const HRESULT result = device->CopyRects(source, &rect, 1, staging.get(), &corner);
        FAILED(result))
        return result;
    return copyLockedRows(staging.get(), rect, width, height, area.format->bytes, rows)
               ? D3D_OK
               : D3DERR_INVALIDCALL;
}

// Fills the whole destination area: texels inside width and height are converted, the rest of each
// row and the rows below are zeroed. The locked pointer must stand at the area's top-left corner.
void writeRows(const SurfaceArea& source, const TexelRows& rows, UINT width, UINT height,
               const PixelFormat& format, const D3DLOCKED_RECT& locked, UINT destinationWidth,
               UINT destinationHeight, D3DCOLOR colourKey)
{
    // Counts only the area's own texels, so neither pitch padding nor neighbouring texels of a
    // larger surface are touched.
    const std::size_t rowBytes = std::size_t{destinationWidth} * format.bytes;
    for (UINT y = 0; y < destinationHeight; ++y) {
        const std::span<std::uint8_t> out{static_cast<std::uint8_t*>(locked.pBits) + y * locked.Pitch,
                                          rowBytes};
        // Stays 0 for rows below the source, which makes the fill clear the full row. With 40 of
        // 64 texels converted at 4 bytes each, the fill covers bytes 160 to 255.
        UINT converted = 0;
        if (y < height) {
            convertTexels(*source.format, rows.row(y), format, out, width, colourKey);
            converted = width;
        }
        // Beyond the source everything is transparent black.
        std::fill(out.begin() + std::size_t{converted} * format.bytes, out.end(), std::uint8_t{0});
    }
}

// Tries to convert straight into the locked destination, and otherwise converts into a staging
// surface that the device copies over. Both ways write the same rows through writeRows.
HRESULT writeDestination(IDirect3DDevice8* device, IDirect3DSurface8* destination,
                         const SurfaceArea& area, const SurfaceArea& source, const TexelRows& rows,
                         UINT width, UINT height, D3DCOLOR colourKey)
{
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(destination->LockRect(&locked, &area.rect, 0))) {
        writeRows(source, rows, width, height, *area.format, locked, area.width(), area.height(),
                  colourKey);
        destination->UnlockRect();
        return D3D_OK;
    }
    // Not lockable: convert into system memory and copy from there.
    ComRef<IDirect3DSurface8> staging;
    // Unlike the staging surface for reading, this one is only as large as the destination area,
    // so its content starts at (0, 0) and the corner moves it into place.
    if (const HRESULT result = device->CreateImageSurface(area.width(), area.height(),
                                                          area.description.Format, staging.put());
        FAILED(result))
        return result;
    if (const HRESULT result = staging->LockRect(&locked, nullptr, 0); FAILED(result))
        return result;
    writeRows(source, rows, width, height, *area.format, locked, area.width(), area.height(),
              colourKey);
    // Must come before CopyRects, which cannot work on a locked surface.
    staging->UnlockRect();
    // Spelt out as one rectangle and its corner: given a corner without rectangles,
    // this Wine copies nothing.
    const RECT whole{0, 0, static_cast<LONG>(area.width()), static_cast<LONG>(area.height())};
    const POINT corner{area.rect.left, area.rect.top};
    return device->CopyRects(staging.get(), &whole, 1, destination, &corner);
}

}  // namespace

}  // namespace d3dx8

// Both palettes are ignored. The source is read completely and unlocked before the destination is
// locked, which lets both be the same surface even when the rectangles overlap.
HRESULT WINAPI D3DXLoadSurfaceFromSurface(IDirect3DSurface8* destination, const PALETTEENTRY*,
                                          const RECT* destinationRect, IDirect3DSurface8* source,
                                          const PALETTEENTRY*, const RECT* sourceRect,
                                          DWORD filter, D3DCOLOR colourKey)
{
    using namespace d3dx8;
    if (!destination || !source || filter != D3DX_FILTER_NONE) return D3DERR_INVALIDCALL;
    SurfaceArea to, from;
    if (!describeArea(destination, destinationRect, to) || !describeArea(source, sourceRect, from))
        return D3DERR_INVALIDCALL;
    // An empty destination is a success with nothing to do. An empty source is different: it goes
    // on and clears the destination area.
    if (to.width() == 0 || to.height() == 0) return D3D_OK;

    ComRef<IDirect3DDevice8> device;
    if (FAILED(destination->GetDevice(device.put()))) return D3DERR_INVALIDCALL;
    // Quads queued before this call reach the surface first.
    drawQueuedSprites(device.get());

    // The overlap of both sizes, since nothing is scaled. A 100 by 30 source and a 64 by 64
    // destination give 64 by 30, and rows 30 to 63 of the destination are cleared.
    const UINT width = std::min(to.width(), from.width());
    const UINT height = std::min(to.height(), from.height());
    TexelRows rows;
    // With an empty overlap rows stays empty, and writeRows reads no texel from it. A failed read
    // returns before the destination is written.
    if (width > 0 && height > 0) {
        if (const HRESULT result = readSource(device.get(), source, from, width, height, rows);
            FAILED(result))
            return result;
    }
    return writeDestination(device.get(), destination, to, from, rows, width, height, colourKey);
}
