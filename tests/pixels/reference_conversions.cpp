/*
 * Works out, one pixel at a time and channel by channel, what an upload or a read-back has to
 * produce. An upload splits the host pixel, decides on the key and the alpha, fits the channels to
 * the target format and packs them. A read-back splits the texel, takes its alpha as transparency,
 * and gives either the colour with a plane byte or the transparent colour. No state is kept
 * between calls, so they may come in any order. The read-back table test compares
 * ConvertTextureToHost with these results.
 */
#include "tests/pixels/reference_conversions.h"

namespace pixels::test {
namespace {

// Also carries channels already cut to a format's field widths, so the range of the values depends
// on the function that made them.
struct ColorRefChannels {
    std::uint32_t r;
    std::uint32_t g;
    std::uint32_t b;
};

// Red sits in the low byte, the reverse of the packed pixels: 0x00123456 gives r 0x56, g 0x34, b
// 0x12. The high byte is dropped.
ColorRefChannels ChannelsOf(std::uint32_t colorRef)
{
    return {colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF};
}

// A host pixel split into its channels at their native widths.
struct HostChannels {
    std::uint32_t r;
    std::uint32_t g;
    std::uint32_t b;
    std::uint32_t extra;  // bit 15 at depth 15, the X byte at depth 32
};

// Nothing is widened here, so later steps have to know the depth to tell what a value means: full
// green is 31 at depth 15 but 63 at 16. Any other depth is split as 32.
HostChannels SplitHostPixel(std::int32_t depth, std::uint32_t pixel)
{
    switch (depth) {
    case 15: return {(pixel >> 10) & 31, (pixel >> 5) & 31, pixel & 31, (pixel >> 15) & 1};
    case 16: return {(pixel >> 11) & 31, (pixel >> 5) & 63, pixel & 31, 0};
    case 24: return {(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, 0};
    default: return {(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF, pixel >> 24};
    }
}

// Tells whether a host pixel equals the key. At depths 15 and 16 the key is normally cut to the
// pixel's precision first, so several keys match the same pixel.
bool UploadKeyMatches(std::int32_t depth, TextureFormat format, std::uint32_t pixel, std::uint32_t colorRef)
{
    const ColorRefChannels key = ChannelsOf(colorRef);
    const HostChannels c = SplitHostPixel(depth, pixel);
    switch (depth) {
    case 15:
        // Here the pixel is widened and the key left whole. A widened channel is a multiple of 8,
        // so a key with red 0x56 matches no pixel, while in the other formats 0x56 >> 3 matches
        // red 10.
        if (format == TextureFormat::A8R8G8B8)
            return (c.r << 3) == key.r && (c.g << 3) == key.g && (c.b << 3) == key.b;
        return c.r == key.r >> 3 && c.g == key.g >> 3 && c.b == key.b >> 3;
    case 16: return c.r == key.r >> 3 && c.g == key.g >> 2 && c.b == key.b >> 3;
    default: return c.r == key.r && c.g == key.g && c.b == key.b;
    }
}

// Bytes R, G, B of the 8-bit formats (20, 21, 22) from each depth.
ColorRefChannels UploadBytes(std::int32_t depth, const HostChannels& c)
{
    // The low bits are filled with 0 and not with a copy of the high bits, so full red 31 becomes
    // 248, not 255.
    switch (depth) {
    case 15: return {c.r << 3, c.g << 3, c.b << 3};
    case 16: return {c.r << 3, c.g << 2, c.b << 3};
    default: return {c.r, c.g, c.b};
    }
}

// Fields R5, G6, B5 of format 23.
ColorRefChannels UploadFields565(std::int32_t depth, const HostChannels& c)
{
    // Green is the odd one: from depth 15 it gains a zero bit, 31 to 62, and at depth 16 it fits
    // as it is.
    switch (depth) {
    case 15: return {c.r, c.g << 1, c.b};
    case 16: return {c.r, c.g, c.b};
    default: return {c.r >> 3, c.g >> 2, c.b >> 3};
    }
}

// Fields R5, G5, B5 of formats 24 and 25.
ColorRefChannels UploadFields555(std::int32_t depth, const HostChannels& c)
{
    // Only depth 16 needs a step for green, dropping its sixth bit: 63 to 31.
    switch (depth) {
    case 15: return {c.r, c.g, c.b};
    case 16: return {c.r, c.g >> 1, c.b};
    default: return {c.r >> 3, c.g >> 3, c.b >> 3};
    }
}

// Fields R4, G4, B4 of format 26.
ColorRefChannels UploadFields444(std::int32_t depth, const HostChannels& c)
{
    // At depth 16 green loses two bits and the others one, so that each ends with four: 63 >> 2
    // and 31 >> 1 are both 15.
    switch (depth) {
    case 15: return {c.r >> 1, c.g >> 1, c.b >> 1};
    case 16: return {c.r >> 1, c.g >> 2, c.b >> 1};
    default: return {c.r >> 4, c.g >> 4, c.b >> 4};
    }
}

// Alpha at full scale of the format: 0xFF, 1 or 0xF.
std::uint32_t UploadAlpha(TextureFormat format, TextureTransparencyMode mode, bool keyMatches, std::uint8_t planeByte)
{
    // Formats without alpha also end up with 0xF; the caller does not pack it for them.
    const std::uint32_t full = format == TextureFormat::A8R8G8B8 ? 0xFF : format == TextureFormat::A1R5G5B5 ? 1 : 0xF;
    switch (mode) {
    case TextureTransparencyMode::Opaque: return full;
    case TextureTransparencyMode::ColorKey: return keyMatches ? 0 : full;
    default:
        // Only A8R8G8B8 keeps the plane's gradations. In the other two alpha formats any nonzero
        // byte means fully opaque: plane byte 1 gives 0xF in A4R4G4B4, not 0.
        if (format == TextureFormat::A8R8G8B8) return planeByte;
        return planeByte != 0 ? full : 0;
    }
}

}  // namespace

std::uint32_t ReferenceUploadTexel(std::int32_t depth, TextureFormat format, TextureTransparencyMode mode,
                                   std::uint32_t pixel, std::uint8_t planeByte, std::uint32_t colorRef)
{
    const HostChannels c = SplitHostPixel(depth, pixel);
    // The key is looked at in ColorKey mode only; in the other modes a pixel of the key's colour
    // is treated like any other.
    const bool matches = mode == TextureTransparencyMode::ColorKey && UploadKeyMatches(depth, format, pixel, colorRef);
    const std::uint32_t alpha = UploadAlpha(format, mode, matches, planeByte);
    switch (format) {
    case TextureFormat::R8G8B8: {
        const ColorRefChannels v = UploadBytes(depth, c);
        return v.r << 16 | v.g << 8 | v.b;
    }
    case TextureFormat::A8R8G8B8: {
        // At depth 32 a matching pixel turns into 0 altogether. At the other depths it keeps its
        // colour and loses only the alpha: at depth 24, pixel 0x563412 with key 0x00123456 gives
        // 0x00563412.
        if (depth == 32 && matches) return 0;
        const ColorRefChannels v = UploadBytes(depth, c);
        return alpha << 24 | v.r << 16 | v.g << 8 | v.b;
    }
    case TextureFormat::X8R8G8B8: {
        const ColorRefChannels v = UploadBytes(depth, c);
        // Only depth 32 has an X byte to hand on, so host pixel 0x80112233 stays 0x80112233; from
        // other depths the byte is 0.
        const std::uint32_t x = depth == 32 ? c.extra : 0;
        return x << 24 | v.r << 16 | v.g << 8 | v.b;
    }
    case TextureFormat::R5G6B5: {
        const ColorRefChannels v = UploadFields565(depth, c);
        return v.r << 11 | v.g << 5 | v.b;
    }
    case TextureFormat::X1R5G5B5: {
        const ColorRefChannels v = UploadFields555(depth, c);
        // The same rule for bit 15: it survives from depth 15 and is 0 otherwise.
        const std::uint32_t x = depth == 15 ? c.extra : 0;
        return x << 15 | v.r << 10 | v.g << 5 | v.b;
    }
    case TextureFormat::A1R5G5B5: {
        const ColorRefChannels v = UploadFields555(depth, c);
        return alpha << 15 | v.r << 10 | v.g << 5 | v.b;
    }
    case TextureFormat::A4R4G4B4: {
        const ColorRefChannels v = UploadFields444(depth, c);
        return alpha << 12 | v.r << 8 | v.g << 4 | v.b;
    }
    }
    // Reached only by a format value that none of the cases names.
    return 0;
}

namespace {

struct TexelChannels {
    std::uint32_t r;  // native width of the format
    std::uint32_t g;
    std::uint32_t b;
    std::uint32_t top;  // alpha or X: the byte, bit 15 or the nibble
};

// R5G6B5 has no spare bit, so its top is 0. That does not mean transparent: only the formats with
// alpha have their top read as such.
TexelChannels SplitTexel(TextureFormat format, std::uint32_t texel)
{
    switch (format) {
    case TextureFormat::R8G8B8:
    case TextureFormat::A8R8G8B8:
    case TextureFormat::X8R8G8B8: return {(texel >> 16) & 0xFF, (texel >> 8) & 0xFF, texel & 0xFF, texel >> 24};
    case TextureFormat::R5G6B5: return {(texel >> 11) & 31, (texel >> 5) & 63, texel & 31, 0};
    case TextureFormat::X1R5G5B5:
    case TextureFormat::A1R5G5B5: return {(texel >> 10) & 31, (texel >> 5) & 31, texel & 31, (texel >> 15) & 1};
    case TextureFormat::A4R4G4B4: return {(texel >> 8) & 15, (texel >> 4) & 15, texel & 15, (texel >> 12) & 15};
    }
    return {};
}

// Widened to bytes: the read-back's "widen" and the 8-bit formats' own bytes.
ColorRefChannels TexelBytes(TextureFormat format, const TexelChannels& c)
{
    // Shifts fill with 0 here as well, so nibble 15 becomes 0xF0 and five-bit 31 becomes 0xF8.
    switch (format) {
    case TextureFormat::R5G6B5: return {c.r << 3, c.g << 2, c.b << 3};
    case TextureFormat::X1R5G5B5:
    case TextureFormat::A1R5G5B5: return {c.r << 3, c.g << 3, c.b << 3};
    case TextureFormat::A4R4G4B4: return {c.r << 4, c.g << 4, c.b << 4};
    default: return {c.r, c.g, c.b};
    }
}

// Gives the texel's own colour at the host depth and ignores transparency, which the caller
// settles afterwards.
std::uint32_t ReadBackColour(TextureFormat format, std::int32_t depth, std::uint32_t texel)
{
    const TexelChannels c = SplitTexel(format, texel);
    const ColorRefChannels bytes = TexelBytes(format, c);
    switch (depth) {
    case 15:
        switch (format) {
        case TextureFormat::R5G6B5: return c.r << 10 | (c.g >> 1) << 5 | c.b;
        // X1R5G5B5 keeps bit 15 and A1R5G5B5 loses it, although the colour bits are the same:
        // 0x8001 stays 0x8001 in the one and becomes 0x0001 in the other.
        case TextureFormat::X1R5G5B5: return texel;
        case TextureFormat::A1R5G5B5: return texel & 0x7FFF;
        case TextureFormat::A4R4G4B4: return (c.r << 1) << 10 | (c.g << 1) << 5 | (c.b << 1);
        default: return (bytes.r >> 3) << 10 | (bytes.g >> 3) << 5 | (bytes.b >> 3);
        }
    case 16:
        switch (format) {
        case TextureFormat::R5G6B5: return texel;
        case TextureFormat::X1R5G5B5:
        // Green is doubled to fill six bits, so 31 becomes 62. Bit 15 is not carried, since depth
        // 16 uses it for red.
        case TextureFormat::A1R5G5B5: return c.r << 11 | (c.g << 1) << 5 | c.b;
        case TextureFormat::A4R4G4B4: return (c.r << 1) << 11 | (c.g << 2) << 5 | (c.b << 1);
        default: return (bytes.r >> 3) << 11 | (bytes.g >> 2) << 5 | (bytes.b >> 3);
        }
    case 24: return bytes.r << 16 | bytes.g << 8 | bytes.b;
    default:
        // X8R8G8B8 keeps its top byte; the other formats leave 0 there, A8R8G8B8 with its alpha
        // included.
        if (format == TextureFormat::X8R8G8B8) return texel;
        return bytes.r << 16 | bytes.g << 8 | bytes.b;
    }
}

// Always cuts the key to the depth's precision, independent of the texture format: 0x00123456 is
// 0x28C2 at 15, 0x51A2 at 16 and 0x563412 at 24 and 32.
std::uint32_t TransparentColourAtDepth(std::int32_t depth, std::uint32_t colorRef)
{
    const ColorRefChannels key = ChannelsOf(colorRef);
    switch (depth) {
    case 15: return (key.r >> 3) << 10 | (key.g >> 3) << 5 | (key.b >> 3);
    case 16: return (key.r >> 3) << 11 | (key.g >> 2) << 5 | (key.b >> 3);
    default: return key.r << 16 | key.g << 8 | key.b;
    }
}

}  // namespace

ReferenceHostPixel ReferenceReadBack(TextureFormat format, std::int32_t depth, bool plane, std::uint32_t texel,
                                     std::uint32_t colorRef)
{
    const TexelChannels c = SplitTexel(format, texel);
    // Formats without alpha keep these starting values: opaque and never replaced by the key.
    std::uint8_t planeByte = 255;
    bool transparent = false;
    switch (format) {
    case TextureFormat::A8R8G8B8:
        planeByte = static_cast<std::uint8_t>(c.top);
        transparent = c.top == 0;
        break;
    case TextureFormat::A1R5G5B5:
        planeByte = c.top != 0 ? 255 : 0;
        transparent = c.top == 0;
        break;
    case TextureFormat::A4R4G4B4:
        // The nibble is shifted and not stretched: 7 gives 0x70 and 15 gives 0xF0.
        planeByte = static_cast<std::uint8_t>(c.top << 4);
        transparent = c.top == 0;
        break;
    default: break;
    }
    const std::uint32_t colour = ReadBackColour(format, depth, texel);
    // A plane takes over the transparency, so the colour is kept even where alpha is 0. Without
    // one the key stands in for such a texel, and the plane byte 0 is only a filler that the table
    // test does not compare.
    if (plane) return {colour, planeByte};
    return {transparent ? TransparentColourAtDepth(depth, colorRef) : colour, 0};
}

}  // namespace pixels::test
