/*
 * Backs the conversion tests with plain byte vectors and hands the converters pointers into them.
 * Pixels and texels are read and written as little-endian values at y * pitch + x * bytes, so a
 * test can check single values as well as raw bytes. The accessors do no bounds checks.
 */
#include "tests/pixels/test_images.h"

namespace pixels::test {

// Starts at the highest byte: 33 22 11 in memory gives 0x112233. With three bytes the top byte of
// the result stays 0.
std::uint32_t LoadLittleEndian(const std::uint8_t* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

void StoreLittleEndian(std::uint8_t* p, int bytes, std::uint32_t value)
{
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The vectors are sized from pitch and planePitch, so those members must stay declared before
// them. Two 24-bit pixels give a pitch of 2 * 3 + 5 = 11.
HostImage::HostImage(std::int32_t depth, std::int32_t width, std::int32_t height, bool withPlane)
    : depth(depth), width(width), height(height),
      pitch(width * BytesPerPixel(depth) + kPadding), planePitch(withPlane ? width + kPadding : 0),
      pixels_(static_cast<std::size_t>(pitch) * height, kFill),
      plane_(static_cast<std::size_t>(planePitch) * height, kFill)
{
}

int HostImage::BytesPerPixelOfDepth() const { return BytesPerPixel(depth); }

std::uint32_t HostImage::Pixel(std::int32_t x, std::int32_t y) const
{
    const int bytes = BytesPerPixelOfDepth();
    return LoadLittleEndian(&pixels_[static_cast<std::size_t>(y) * pitch + x * bytes], bytes);
}

void HostImage::SetPixel(std::int32_t x, std::int32_t y, std::uint32_t value)
{
    const int bytes = BytesPerPixelOfDepth();
    StoreLittleEndian(&pixels_[static_cast<std::size_t>(y) * pitch + x * bytes], bytes, value);
}

// Valid only for an image built with a plane; otherwise plane_ is empty.
std::uint8_t HostImage::Plane(std::int32_t x, std::int32_t y) const
{
    return plane_[static_cast<std::size_t>(y) * planePitch + x];
}

void HostImage::SetPlane(std::int32_t x, std::int32_t y, std::uint8_t value)
{
    plane_[static_cast<std::size_t>(y) * planePitch + x] = value;
}

HostImageSource HostImage::Source() const
{
    // An image without a plane passes null and pitch 0. The pointers borrow this object's memory
    // and must not outlive it.
    return {pixels_.data(), pitch, plane_.empty() ? nullptr : plane_.data(), planePitch, depth, width, height};
}

HostImageTarget HostImage::Target()
{
    return {pixels_.data(), pitch, plane_.empty() ? nullptr : plane_.data(), planePitch, depth, width, height};
}

// BytesPerTexelOfFormat reads the member format, so format has to be initialised before pitch.
TextureLevel::TextureLevel(std::int32_t format, std::int32_t width, std::int32_t height)
    : format(format), width(width), height(height), pitch(width * BytesPerTexelOfFormat() + kPadding),
      bits_(static_cast<std::size_t>(pitch) * height, kFill)
{
}

int TextureLevel::BytesPerTexelOfFormat() const
{
    // Unknown formats get four bytes per texel, so the refusal tests still have real memory to
    // watch for stray writes.
    return IsKnownTextureFormat(format) ? BytesPerTexel(static_cast<TextureFormat>(format)) : 4;
}

std::uint32_t TextureLevel::Texel(std::int32_t x, std::int32_t y) const
{
    const int bytes = BytesPerTexelOfFormat();
    return LoadLittleEndian(&bits_[static_cast<std::size_t>(y) * pitch + x * bytes], bytes);
}

void TextureLevel::SetTexel(std::int32_t x, std::int32_t y, std::uint32_t value)
{
    const int bytes = BytesPerTexelOfFormat();
    StoreLittleEndian(&bits_[static_cast<std::size_t>(y) * pitch + x * bytes], bytes, value);
}

TextureLevelSource TextureLevel::Source() const { return {bits_.data(), pitch, format, width, height}; }

TextureLevelTarget TextureLevel::Target() { return {bits_.data(), pitch, format, width, height}; }

}  // namespace pixels::test
