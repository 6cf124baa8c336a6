/*
 * Converts texels by unpacking each one to 8-bit A8R8G8B8 channels and packing those into the
 * target layout. Both directions are driven by the bit counts and shifts in PixelFormat, so no
 * format has code of its own.
 */
#include "pixel_conversion.h"

#include <cstring>

namespace d3dx8 {

namespace {

std::uint32_t loadTexel(const std::uint8_t* texel, unsigned bytes)
{
    // Starts at zero because fewer than four bytes may be copied: a 3-byte texel leaves the top
    // byte 0.
    std::uint32_t value = 0;
    std::memcpy(&value, texel, bytes);  // little-endian, as the formats are laid out
    return value;
}

// Repeats the value downwards until 8 bits are filled. For 0x14 in 5 bits, shift 3 gives 0xA0 and
// shift -2 adds 0x05, making 0xA5. The bits must not be 0, or the shift would never change;
// readChannel returns earlier for that.
constexpr std::uint32_t widenTo8(std::uint32_t value, unsigned bits)
{
    std::uint32_t wide = 0;
    for (int shift = 8 - static_cast<int>(bits); shift > -static_cast<int>(bits);
         shift -= static_cast<int>(bits))
        wide |= shift >= 0 ? value << shift : value >> -shift;
    return wide & 0xFF;
}

static_assert(widenTo8(31, 5) == 255 && widenTo8(0x11, 6) == 0x45 && widenTo8(1, 1) == 255);
static_assert(widenTo8(0x2, 4) == 0x22 && widenTo8(0x14, 5) == 0xA5 && widenTo8(0x5A, 8) == 0x5A);

std::uint32_t readChannel(std::uint32_t texel, ChannelField field, std::uint32_t missing)
{
    if (field.bits == 0) return missing;
    return widenTo8((texel >> field.shift) & ((1u << field.bits) - 1), field.bits);
}

// Drops low bits without rounding: 0x87 in 4 bits becomes 8. The field must have at most 8 bits,
// since the shift is 8 minus its width.
std::uint32_t placeChannel(std::uint32_t value8, ChannelField field)
{
    if (field.bits == 0) return 0;
    return (value8 >> (8 - field.bits)) << field.shift;
}

}  // namespace

std::uint32_t readArgb(const PixelFormat& format, const std::uint8_t* texel)
{
    const std::uint32_t value = loadTexel(texel, format.bytes);
    return readChannel(value, format.alpha, 0xFF) << 24 | readChannel(value, format.red, 0) << 16 |
           readChannel(value, format.green, 0) << 8 | readChannel(value, format.blue, 0);
}

void writeArgb(const PixelFormat& format, std::uint32_t argb, std::uint8_t* texel)
{
    const std::uint32_t value =
        placeChannel(argb >> 24, format.alpha) | placeChannel((argb >> 16) & 0xFF, format.red) |
        placeChannel((argb >> 8) & 0xFF, format.green) | placeChannel(argb & 0xFF, format.blue);
    std::memcpy(texel, &value, format.bytes);
}

void convertTexels(const PixelFormat& from, std::span<const std::uint8_t> source,
                   const PixelFormat& to, std::span<std::uint8_t> destination,
                   unsigned count, std::uint32_t colourKey)
{
    if (from.format == to.format && colourKey == 0) {
        std::memcpy(destination.data(), source.data(), std::size_t{count} * from.bytes);
        return;
    }
    const std::uint8_t* in = source.data();
    std::uint8_t* out = destination.data();
    for (unsigned i = 0; i < count; ++i, in += from.bytes, out += to.bytes) {
        // The key is compared after widening, with a missing alpha read as 0xFF: an R5G6B5 texel
        // 0xF81F matches the key 0xFFFF00FF, but not 0x00FF00FF.
        const std::uint32_t argb = readArgb(from, in);
        if (colourKey != 0 && argb == colourKey)
            std::memset(out, 0, to.bytes);
        else
            writeArgb(to, argb, out);
    }
}

}  // namespace d3dx8
