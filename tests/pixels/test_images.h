// Owned host images and texture levels for the conversion tests. Rows carry padding
// after their pixels, and every byte starts as a fill value, so that bytes a
// conversion must leave alone can be checked.
#pragma once

#include <cstdint>
#include <vector>

#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/pixel_images.h"

namespace pixels::test {

inline constexpr std::uint8_t kFill = 0xA5;
inline constexpr std::int32_t kPadding = 5;

std::uint32_t LoadLittleEndian(const std::uint8_t* p, int bytes);
void StoreLittleEndian(std::uint8_t* p, int bytes, std::uint32_t value);

class HostImage {
public:
    HostImage(std::int32_t depth, std::int32_t width, std::int32_t height, bool withPlane);

    std::uint32_t Pixel(std::int32_t x, std::int32_t y) const;
    void SetPixel(std::int32_t x, std::int32_t y, std::uint32_t value);
    std::uint8_t Plane(std::int32_t x, std::int32_t y) const;
    void SetPlane(std::int32_t x, std::int32_t y, std::uint8_t value);

    HostImageSource Source() const;
    HostImageTarget Target();

    const std::vector<std::uint8_t>& PixelBytes() const { return pixels_; }
    const std::vector<std::uint8_t>& PlaneBytes() const { return plane_; }

    std::int32_t depth;
    std::int32_t width;
    std::int32_t height;
    std::int32_t pitch;
    std::int32_t planePitch;

private:
    int BytesPerPixelOfDepth() const;
    std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t> plane_;
};

class TextureLevel {
public:
    TextureLevel(std::int32_t format, std::int32_t width, std::int32_t height);

    std::uint32_t Texel(std::int32_t x, std::int32_t y) const;
    void SetTexel(std::int32_t x, std::int32_t y, std::uint32_t value);

    TextureLevelSource Source() const;
    TextureLevelTarget Target();

    const std::vector<std::uint8_t>& Bytes() const { return bits_; }

    std::int32_t format;
    std::int32_t width;
    std::int32_t height;
    std::int32_t pitch;

private:
    int BytesPerTexelOfFormat() const;
    std::vector<std::uint8_t> bits_;
};

}  // namespace pixels::test
