/*
 * Converts whole images between the host's packed 15, 16, 24 and 32-bit pixels and Direct3D texel
 * layouts, one pixel per step. Each loop loads a pixel into the low bits of a 32-bit word, moves
 * its channels there and stores the low bytes of the result. The Upload loops go from host to
 * texture, the Read loops back. Transparency takes one of two routes: a key colour, derived once
 * before the loop from the image's COLORREF, or a separate plane with one alpha byte per pixel.
 * Loops that look alike differ in what a transparent pixel leaves behind, and these bytes are
 * compared with the core's.
 */
#include "plain_loops.h"

#include <cstring>

#include "driver/pixels/core/transparency.h"

namespace pixel_benchmark::plain {
namespace {

// Copying through memcpy puts no alignment demand on p and breaks no aliasing rule; the value
// takes the machine's byte order.
std::uint32_t Read32(const std::uint8_t* p)
{
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

// Built byte by byte, lowest first, so exactly three bytes are touched, even at the last pixel of
// an image. Bits 24 to 31 of the result are zero, which callers rely on when they OR an alpha in.
std::uint32_t Read24(const std::uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16;
}

std::uint32_t Read16(const std::uint8_t* p)
{
    std::uint16_t value;
    std::memcpy(&value, p, 2);
    return value;
}

void Write32(std::uint8_t* p, std::uint32_t value)
{
    std::memcpy(p, &value, 4);
}

// Stores the low 24 bits only. Callers may pass a word with alpha still in its top byte, since
// that byte is dropped here.
void Write24(std::uint8_t* p, std::uint32_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
}

// Keeps the low 16 bits; the narrowing comes first so that memcpy copies the value's low half
// whatever the byte order.
void Write16(std::uint8_t* p, std::uint32_t value)
{
    const auto word = static_cast<std::uint16_t>(value);
    std::memcpy(p, &word, 2);
}

// Gives the transparent colour in each packed layout, so that a loop can compare or write it
// without converting per pixel.
pixels::TransparentForms Forms(const PlainImages& images)
{
    return pixels::MakeTransparentForms(images.transparentColorRef);
}

}  // namespace

// The unused top byte is carried over as it stands, not cleared.
void Upload32ToX8R8G8B8(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) Write32(images.target + 4 * i, Read32(images.source + 4 * i));
}

void Upload32ToA8R8G8B8Keyed(const PlainImages& images)
{
    const std::uint32_t key = Forms(images).rgb24;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        // The mask keeps the source's top byte out of the comparison and out of the alpha.
        const std::uint32_t colour = Read32(images.source + 4 * i) & 0xFFFFFF;
        // A keyed pixel becomes zero in all four bytes; its colour is not kept.
        Write32(images.target + 4 * i, colour == key ? 0 : colour | 0xFF000000u);
    }
}

void Upload24ToA8R8G8B8Keyed(const PlainImages& images)
{
    const std::uint32_t key = Forms(images).rgb24;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t colour = Read24(images.source + 3 * i);
        // Unlike the 32-bit keyed upload, a keyed pixel keeps its colour and only its alpha is
        // zero.
        Write32(images.target + 4 * i, colour == key ? colour : colour | 0xFF000000u);
    }
}

void Upload24ToX8R8G8B8(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) Write32(images.target + 4 * i, Read24(images.source + 3 * i));
}

void Upload16ToR5G6B5(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) Write16(images.target + 2 * i, Read16(images.source + 2 * i));
}

void Upload24ToR5G6B5(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t pixel = Read24(images.source + 3 * i);
        // Takes the top 5, 6 and 5 bits of the channels, cutting off the rest without rounding:
        // 0xFF8040 gives r 31, g 32, b 8 and the word 0xFC08.
        const std::uint32_t r = pixel >> 19 & 0x1F, g = pixel >> 10 & 0x3F, b = pixel >> 3 & 0x1F;
        Write16(images.target + 2 * i, r << 11 | g << 5 | b);
    }
}

void Upload16ToA4R4G4B4Keyed(const PlainImages& images)
{
    const std::uint32_t key = Forms(images).rgb565;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t pixel = Read16(images.source + 2 * i);
        // Keeps the top four bits of each 5-6-5 channel: 0x8410 gives 8, 8, 8, stored as 0xF888
        // when opaque.
        const std::uint32_t r = pixel >> 12 & 0xF, g = pixel >> 7 & 0xF, b = pixel >> 1 & 0xF;
        // The key is compared with all 16 bits, before narrowing, so a pixel that differs from it
        // only in the dropped low bits stays opaque. A match clears the alpha but keeps the
        // colour.
        Write16(images.target + 2 * i, (pixel == key ? 0 : 0xF000u) | r << 8 | g << 4 | b);
    }
}

void Upload15ToA1R5G5B5Keyed(const PlainImages& images)
{
    const std::uint32_t key = Forms(images).rgb555;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        // Bit 15 is no part of the colour and must not spoil the match with the key.
        const std::uint32_t colour = Read16(images.source + 2 * i) & 0x7FFF;
        Write16(images.target + 2 * i, colour == key ? colour : colour | 0x8000u);
    }
}

void Upload32ToA8R8G8B8Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t colour = Read32(images.source + 4 * i) & 0xFFFFFF;
        // The plane byte is widened to unsigned before the shift; as a promoted int, values from
        // 0x80 up would reach the sign bit.
        Write32(images.target + 4 * i, colour | std::uint32_t{images.plane[i]} << 24);
    }
}

void Upload24ToA8R8G8B8Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i)
        Write32(images.target + 4 * i, Read24(images.source + 3 * i) | std::uint32_t{images.plane[i]} << 24);
}

void ReadX8R8G8B8To32(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) Write32(images.target + 4 * i, Read32(images.source + 4 * i));
}

void ReadA8R8G8B8To32(const PlainImages& images)
{
    const std::uint32_t transparent = Forms(images).rgb24;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read32(images.source + 4 * i);
        // Only alpha 0 counts as transparent; alpha 1 already gives the texel's own colour, with
        // no blending.
        Write32(images.target + 4 * i, texel >> 24 == 0 ? transparent : texel & 0xFFFFFF);
    }
}

void ReadA8R8G8B8To24(const PlainImages& images)
{
    const std::uint32_t transparent = Forms(images).rgb24;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read32(images.source + 4 * i);
        Write24(images.target + 3 * i, texel >> 24 == 0 ? transparent : texel);
    }
}

void ReadX8R8G8B8To24(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) Write24(images.target + 3 * i, Read32(images.source + 4 * i));
}

void ReadA8R8G8B8To24Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read32(images.source + 4 * i);
        Write24(images.target + 3 * i, texel);
        // The colour is written even where the alpha is 0, so no key colour is needed when a plane
        // carries the transparency.
        images.plane[i] = static_cast<std::uint8_t>(texel >> 24);
    }
}

void ReadX8R8G8B8To24Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        Write24(images.target + 3 * i, Read32(images.source + 4 * i));
        // The format has no alpha, so the plane is filled as fully opaque and the texel's top byte
        // is ignored.
        images.plane[i] = 0xFF;
    }
}

void ReadR8G8B8To24(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) Write24(images.target + 3 * i, Read24(images.source + 3 * i));
}

void ReadR8G8B8To24Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        Write24(images.target + 3 * i, Read24(images.source + 3 * i));
        images.plane[i] = 0xFF;
    }
}

void ReadR5G6B5To16(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) Write16(images.target + 2 * i, Read16(images.source + 2 * i));
}

void ReadR5G6B5To24(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        const std::uint32_t r = texel >> 11 & 0x1F, g = texel >> 5 & 0x3F, b = texel & 0x1F;
        // Each channel moves to the top of its byte and the low bits stay zero, so white 0xFFFF
        // reads back as 0xF8FCF8, not 0xFFFFFF.
        Write24(images.target + 3 * i, r << 19 | g << 10 | b << 3);
    }
}

void ReadR5G6B5To24Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        const std::uint32_t r = texel >> 11 & 0x1F, g = texel >> 5 & 0x3F, b = texel & 0x1F;
        Write24(images.target + 3 * i, r << 19 | g << 10 | b << 3);
        images.plane[i] = 0xFF;
    }
}

void ReadX1R5G5B5To24(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        const std::uint32_t r = texel >> 10 & 0x1F, g = texel >> 5 & 0x1F, b = texel & 0x1F;
        // Green has five bits here, hence the shift by 11 where 5-6-5 uses 10; 0x7FFF gives
        // 0xF8F8F8. Bit 15 is ignored.
        Write24(images.target + 3 * i, r << 19 | g << 11 | b << 3);
    }
}

void ReadX1R5G5B5To24Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        const std::uint32_t r = texel >> 10 & 0x1F, g = texel >> 5 & 0x1F, b = texel & 0x1F;
        Write24(images.target + 3 * i, r << 19 | g << 11 | b << 3);
        images.plane[i] = 0xFF;
    }
}

void ReadA1R5G5B5To24(const PlainImages& images)
{
    const std::uint32_t transparent = Forms(images).rgb24;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        const std::uint32_t r = texel >> 10 & 0x1F, g = texel >> 5 & 0x1F, b = texel & 0x1F;
        // A clear alpha bit replaces the texel's colour with the transparent one.
        Write24(images.target + 3 * i, (texel & 0x8000) == 0 ? transparent : r << 19 | g << 11 | b << 3);
    }
}

void ReadA1R5G5B5To24Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        const std::uint32_t r = texel >> 10 & 0x1F, g = texel >> 5 & 0x1F, b = texel & 0x1F;
        Write24(images.target + 3 * i, r << 19 | g << 11 | b << 3);
        // One alpha bit spreads to the two ends of the byte, 0 or 0xFF.
        images.plane[i] = (texel & 0x8000) == 0 ? 0 : 0xFF;
    }
}

void ReadA4R4G4B4To24(const PlainImages& images)
{
    const std::uint32_t transparent = Forms(images).rgb24;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        const std::uint32_t r = texel >> 8 & 0xF, g = texel >> 4 & 0xF, b = texel & 0xF;
        // Any alpha from 1 to 15 counts as opaque; only 0 yields the transparent colour.
        Write24(images.target + 3 * i, (texel & 0xF000) == 0 ? transparent : r << 20 | g << 12 | b << 4);
    }
}

void ReadA4R4G4B4To24Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        const std::uint32_t r = texel >> 8 & 0xF, g = texel >> 4 & 0xF, b = texel & 0xF;
        Write24(images.target + 3 * i, r << 20 | g << 12 | b << 4);
        // The four alpha bits fill the high half of the byte and the low half is zero, so full
        // alpha 15 becomes 0xF0, not 0xFF.
        images.plane[i] = static_cast<std::uint8_t>((texel >> 12) << 4);
    }
}

void ReadA4R4G4B4To16(const PlainImages& images)
{
    const std::uint32_t transparent = Forms(images).rgb565;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        const std::uint32_t r = texel >> 8 & 0xF, g = texel >> 4 & 0xF, b = texel & 0xF;
        // Reverses the shifts of the keyed 16-bit upload, leaving the lost low bits zero: an
        // opaque 0xFFFF becomes 0xF79E.
        Write16(images.target + 2 * i, (texel & 0xF000) == 0 ? transparent : r << 12 | g << 7 | b << 1);
    }
}

void ReadA1R5G5B5To15(const PlainImages& images)
{
    const std::uint32_t transparent = Forms(images).rgb555;
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read16(images.source + 2 * i);
        // The colour bits lie in the same places on both sides, so removing the alpha bit is the
        // whole conversion.
        Write16(images.target + 2 * i, (texel & 0x8000) == 0 ? transparent : texel & 0x7FFF);
    }
}

void ReadA8R8G8B8To32Plane(const PlainImages& images)
{
    for (std::size_t i = 0; i < images.pixels; ++i) {
        const std::uint32_t texel = Read32(images.source + 4 * i);
        // The alpha goes to the plane alone; the target's top byte is cleared.
        Write32(images.target + 4 * i, texel & 0xFFFFFF);
        images.plane[i] = static_cast<std::uint8_t>(texel >> 24);
    }
}

}  // namespace pixel_benchmark::plain
