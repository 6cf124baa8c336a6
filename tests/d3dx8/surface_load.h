// One surface load as both sides run it on their own surfaces: both are filled from the
// case, the source is loaded into the destination without filtering and the destination
// is read back. For either version, so the translation unit's Direct3D and D3DX headers
// come before this one.
#pragma once

#include <cstdint>
#include <vector>

#include "surface_cases.h"

namespace d3dx8_test {

template <typename Surface>
void fillSurface(Surface* surface, const std::vector<std::uint8_t>& bytes, unsigned width, unsigned height,
                 unsigned bytesPerTexel)
{
    D3DLOCKED_RECT locked;
    if (FAILED(surface->LockRect(&locked, nullptr, 0))) return;
    writeRows(locked.pBits, locked.Pitch, bytes, width, height, bytesPerTexel);
    surface->UnlockRect();
}

// Null surfaces, which the device did not make, fail the case.
template <typename Surface>
LoadResult loadBetween(Surface* source, Surface* destination, const LoadCase& load)
{
    LoadResult result;
    if (!source || !destination) {
        result.result = E_FAIL;
        return result;
    }
    const unsigned fromBytes = texelBytes(load.from), toBytes = texelBytes(load.to);
    fillSurface(source, load.source, load.sourceWidth, load.sourceHeight, fromBytes);
    fillSurface(destination, load.destinationBefore, load.destinationWidth, load.destinationHeight, toBytes);
    result.result = D3DXLoadSurfaceFromSurface(destination, nullptr, load.destinationRect, source, nullptr,
                                               load.sourceRect, D3DX_FILTER_NONE, load.colourKey);
    D3DLOCKED_RECT locked;
    destination->LockRect(&locked, nullptr, D3DLOCK_READONLY);
    result.destination =
        readRows(locked.pBits, locked.Pitch, load.destinationWidth, load.destinationHeight, toBytes);
    destination->UnlockRect();
    return result;
}

}  // namespace d3dx8_test
