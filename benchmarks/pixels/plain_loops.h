// The per-pixel loop a user would write for each benchmarked conversion: one pixel
// read, its channels moved by shifts and masks, one pixel written. The yardstick that
// the pixel core's rows are held against, and checked to give the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pixel_benchmark {

// Whole images of `pixels` pixels, rows without padding.
struct PlainImages {
    const std::uint8_t* source;
    std::uint8_t* target;
    std::uint8_t* plane;  // the host side's alpha plane, when the case has one
    std::size_t pixels;
    std::uint32_t transparentColorRef;
};

using PlainLoop = void (*)(const PlainImages&);

namespace plain {

void Upload32ToX8R8G8B8(const PlainImages& images);
void Upload32ToA8R8G8B8Keyed(const PlainImages& images);
void Upload24ToA8R8G8B8Keyed(const PlainImages& images);
void Upload24ToX8R8G8B8(const PlainImages& images);
void Upload16ToR5G6B5(const PlainImages& images);
void Upload24ToR5G6B5(const PlainImages& images);
void Upload16ToA4R4G4B4Keyed(const PlainImages& images);
void Upload15ToA1R5G5B5Keyed(const PlainImages& images);
void Upload32ToA8R8G8B8Plane(const PlainImages& images);
void Upload24ToA8R8G8B8Plane(const PlainImages& images);
void ReadX8R8G8B8To32(const PlainImages& images);
void ReadA8R8G8B8To32(const PlainImages& images);
void ReadA8R8G8B8To24(const PlainImages& images);
void ReadX8R8G8B8To24(const PlainImages& images);
void ReadA8R8G8B8To24Plane(const PlainImages& images);
void ReadX8R8G8B8To24Plane(const PlainImages& images);
void ReadR8G8B8To24(const PlainImages& images);
void ReadR8G8B8To24Plane(const PlainImages& images);
void ReadR5G6B5To16(const PlainImages& images);
void ReadR5G6B5To24(const PlainImages& images);
void ReadR5G6B5To24Plane(const PlainImages& images);
void ReadX1R5G5B5To24(const PlainImages& images);
void ReadX1R5G5B5To24Plane(const PlainImages& images);
void ReadA1R5G5B5To24(const PlainImages& images);
void ReadA1R5G5B5To24Plane(const PlainImages& images);
void ReadA4R4G4B4To24(const PlainImages& images);
void ReadA4R4G4B4To24Plane(const PlainImages& images);
void ReadA4R4G4B4To16(const PlainImages& images);
void ReadA1R5G5B5To15(const PlainImages& images);
void ReadA8R8G8B8To32Plane(const PlainImages& images);

}  // namespace plain
}  // namespace pixel_benchmark
