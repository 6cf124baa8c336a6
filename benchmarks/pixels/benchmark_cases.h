// The conversions measured, each with its images prepared once: the pixel core's own
// run, memcpy of the same source bytes, and the D3DX formats of the same conversion.
#pragma once

#include <d3d9.h>

#include <cstdint>
#include <vector>

#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/transparency.h"

namespace pixel_benchmark {

inline constexpr int kSide = 1024;
inline constexpr std::uint32_t kTransparent = 0x00F800F8;  // COLORREF
inline constexpr D3DCOLOR kD3DXKey = 0xFFF800F8;

enum class Direction { Upload, ReadBack };

struct CaseDescription {
    const char* name;
    Direction direction;
    int depth;                      // host side
    pixels::TextureFormat format;   // texture side
    pixels::TextureTransparencyMode mode;  // upload: the mode; read-back: AlphaPlane writes a plane
    bool blockCopy;
    D3DFORMAT d3dxSource;           // D3DFMT_UNKNOWN: D3DX has no such conversion
    D3DFORMAT d3dxTarget;
    D3DCOLOR d3dxKey;
};

extern const std::vector<CaseDescription> kCases;

class PreparedCase {
public:
    explicit PreparedCase(const CaseDescription& description);

    void RunCore();
    void RunMemcpy();
    const CaseDescription& description() const { return description_; }
    const std::uint8_t* source() const { return source_.data(); }
    int sourcePitch() const { return sourcePitch_; }
    std::size_t sourceBytes() const { return source_.size(); }

private:
    CaseDescription description_;
    std::vector<std::uint8_t> source_;
    int sourcePitch_;
    std::vector<std::uint8_t> target_;
    int targetPitch_;
    std::vector<std::uint8_t> plane_;  // the host side's alpha plane, when the case has one
    std::vector<std::uint8_t> copy_;   // memcpy's target, of the source's size
};

}  // namespace pixel_benchmark
