// The conversions measured, each with its images prepared once: the pixel core's own
// run, the plain per-pixel loop of the same conversion, memcpy of the larger of the
// source's and the target's bytes, and the D3DX formats where D3DX does the same work.
#pragma once

#include <d3d9.h>

#include <cstdint>
#include <vector>

#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/transparency.h"
#include "plain_loops.h"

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
    PlainLoop plain;
    D3DFORMAT d3dxSource;           // D3DFMT_UNKNOWN: D3DX does not do the same work
    D3DFORMAT d3dxTarget;
    D3DCOLOR d3dxKey;
};

extern const std::vector<CaseDescription> kCases;

class PreparedCase {
public:
    explicit PreparedCase(const CaseDescription& description);

    void RunCore();
    void RunPlain();
    void RunMemcpy();
    // True when the plain loop wrote the same bytes (and plane) as the core.
    bool PlainMatchesCore();
    const CaseDescription& description() const { return description_; }
    const std::uint8_t* source() const { return source_.data(); }
    int sourcePitch() const { return sourcePitch_; }
    std::size_t sourceBytes() const { return source_.size(); }
    std::size_t limitBytes() const { return copy_.size(); }

private:
    CaseDescription description_;
    std::vector<std::uint8_t> source_;
    int sourcePitch_;
    std::vector<std::uint8_t> target_;
    int targetPitch_;
    std::vector<std::uint8_t> plane_;  // the host side's alpha plane, when the case has one
    std::vector<std::uint8_t> plainTarget_;
    std::vector<std::uint8_t> plainPlane_;
    std::vector<std::uint8_t> copySource_;  // memcpy's images, of the larger side's size
    std::vector<std::uint8_t> copy_;
};

}  // namespace pixel_benchmark
