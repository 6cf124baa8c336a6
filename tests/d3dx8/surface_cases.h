// Surface loading and texture requirements asked of both sides. No Direct3D header
// here: format, pool and usage travel as their numbers, which both versions share.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace d3dx8_test {

// Bytes per texel of the formats 20 (R8G8B8) to 26 (A4R4G4B4).
inline unsigned texelBytes(int format)
{
    return format == 20 ? 3 : format == 21 || format == 22 ? 4 : 2;
}

struct LoadCase {
    int from = 0, to = 0;  // D3DFORMAT numbers
    unsigned sourceWidth = 0, sourceHeight = 0;
    std::vector<std::uint8_t> source;  // rows packed without padding
    unsigned destinationWidth = 0, destinationHeight = 0;
    std::vector<std::uint8_t> destinationBefore;  // packed rows; empty: zeros
    const RECT* sourceRect = nullptr;
    const RECT* destinationRect = nullptr;
    std::uint32_t colourKey = 0;
};

struct LoadResult {
    long result = 0;
    std::vector<std::uint8_t> destination;  // packed rows after the call
};

// Packed rows, or zeros when `bytes` is empty, into locked texels `pitch` bytes apart.
inline void writeRows(void* texels, int pitch, const std::vector<std::uint8_t>& bytes, unsigned width,
                      unsigned height, unsigned bytesPerTexel)
{
    for (unsigned y = 0; y < height; ++y) {
        char* row = static_cast<char*>(texels) + y * pitch;
        if (bytes.empty()) std::memset(row, 0, width * bytesPerTexel);
        else std::memcpy(row, &bytes[y * width * bytesPerTexel], width * bytesPerTexel);
    }
}

// Locked texels `pitch` bytes apart as packed rows.
inline std::vector<std::uint8_t> readRows(const void* texels, int pitch, unsigned width, unsigned height,
                                          unsigned bytesPerTexel)
{
    std::vector<std::uint8_t> bytes(width * height * bytesPerTexel);
    for (unsigned y = 0; y < height; ++y)
        std::memcpy(&bytes[y * width * bytesPerTexel], static_cast<const char*>(texels) + y * pitch,
                    width * bytesPerTexel);
    return bytes;
}

// Capabilities the device is made to report for one call.
struct CapsChange {
    bool powerOfTwo = false;
    bool conditionalNonPowerOfTwo = false;
    bool squareOnly = false;
    bool noMipmaps = false;
    unsigned maxWidth = 0, maxHeight = 0;  // 0: as the device reports
    unsigned maxAspectRatio = 0;
};

// Applied by each side to its own capability record; the flags have the same values
// in both versions.
template <typename Caps>
void changeCaps(const CapsChange& change, Caps& caps)
{
    if (change.powerOfTwo) caps.TextureCaps |= D3DPTEXTURECAPS_POW2;
    if (change.conditionalNonPowerOfTwo) caps.TextureCaps |= D3DPTEXTURECAPS_NONPOW2CONDITIONAL;
    if (change.squareOnly) caps.TextureCaps |= D3DPTEXTURECAPS_SQUAREONLY;
    if (change.noMipmaps) caps.TextureCaps &= ~DWORD(D3DPTEXTURECAPS_MIPMAP);
    if (change.maxWidth) caps.MaxTextureWidth = change.maxWidth;
    if (change.maxHeight) caps.MaxTextureHeight = change.maxHeight;
    if (change.maxAspectRatio) caps.MaxTextureAspectRatio = change.maxAspectRatio;
}

struct RequirementsCase {
    bool hasWidth = true, hasHeight = true, hasLevels = true, hasFormat = true;
    UINT width = 0, height = 0, levels = 0;
    DWORD usage = 0;
    int format = 0;
    int pool = 1;
    CapsChange caps;
};

struct Requirements {
    long result = 0;
    UINT width = 0, height = 0, levels = 0;
    int format = 0;
    bool operator==(const Requirements&) const = default;
};

namespace platform {
LoadResult loadSurface(const LoadCase& load);
Requirements checkRequirements(const RequirementsCase& check);
}  // namespace platform

namespace layer {
LoadResult loadSurface(const LoadCase& load);
Requirements checkRequirements(const RequirementsCase& check);
}  // namespace layer

}  // namespace d3dx8_test
