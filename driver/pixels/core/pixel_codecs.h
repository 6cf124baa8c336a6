// Loading, storing and recoding one pixel or texel. A recoding moves each colour
// channel with one shift and one mask: narrowing keeps the channel's top bits,
// widening leaves the new low bits 0. Used only inside the conversion row loops.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "driver/pixels/core/pixel_formats.h"

namespace pixels::codec {

static_assert(std::endian::native == std::endian::little,
              "pixel words are read as little-endian numbers");

inline std::uint32_t Load16(const std::uint8_t* p)
{
    std::uint16_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

inline std::uint32_t Load24(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16;
}

inline std::uint32_t Load32(const std::uint8_t* p)
{
    std::uint32_t value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

inline void Store16(std::uint8_t* p, std::uint32_t value)
{
    const auto word = static_cast<std::uint16_t>(value);
    std::memcpy(p, &word, sizeof word);
}

inline void Store24(std::uint8_t* p, std::uint32_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
}

inline void Store32(std::uint8_t* p, std::uint32_t value) { std::memcpy(p, &value, sizeof value); }

// Wide access reads and writes a 3-byte pixel as 4 bytes, which is cheaper; it is
// only for pixels that are followed by another in the same row. A wide store puts a
// stray byte into that next pixel, which the next pixel's store then overwrites.
enum class Access { Exact, Wide };

template <int Bytes, Access How = Access::Exact>
std::uint32_t Load(const std::uint8_t* p)
{
    if constexpr (Bytes == 2) return Load16(p);
    else if constexpr (Bytes == 3 && How == Access::Wide) return Load32(p) & 0x00FFFFFF;
    else if constexpr (Bytes == 3) return Load24(p);
    else return Load32(p);
}

template <int Bytes, Access How = Access::Exact>
void Store(std::uint8_t* p, std::uint32_t value)
{
    if constexpr (Bytes == 2) Store16(p, value);
    else if constexpr (Bytes == 3 && How == Access::Wide) Store32(p, value);
    else if constexpr (Bytes == 3) Store24(p, value);
    else Store32(p, value);
}

// The integer a conversion computes in: 16 bits when both sides are 16-bit words,
// which lets compilers keep eight pixels in a vector register instead of four.
template <int SourceBytes, int TargetBytes>
using WordFor = std::conditional_t<SourceBytes == 2 && TargetBytes == 2, std::uint16_t, std::uint32_t>;

// All bits set when condition holds, else 0: selects without a branch per pixel.
template <typename Word>
constexpr Word MaskIf(bool condition)
{
    return static_cast<Word>(0u - std::uint32_t{condition});
}

// whenTrue where mask is set, whenFalse elsewhere.
template <typename Word>
constexpr Word Select(Word mask, Word whenTrue, Word whenFalse)
{
    return static_cast<Word>((whenTrue & mask) | (whenFalse & ~mask));
}

struct Channel {
    int position;  // lowest bit
    int width;
};

struct ChannelLayout {
    Channel red;
    Channel green;
    Channel blue;
};

inline constexpr ChannelLayout kRgb888{{16, 8}, {8, 8}, {0, 8}};
inline constexpr ChannelLayout kRgb565{{11, 5}, {5, 6}, {0, 5}};
inline constexpr ChannelLayout kRgb555{{10, 5}, {5, 5}, {0, 5}};
inline constexpr ChannelLayout kRgb444{{8, 4}, {4, 4}, {0, 4}};

template <Channel From, Channel To, typename Word>
constexpr Word MoveChannel(Word value)
{
    constexpr int kKept = std::min(From.width, To.width);
    constexpr int kFromLow = From.position + From.width - kKept;
    constexpr int kToLow = To.position + To.width - kKept;
    constexpr auto kMask = static_cast<Word>(((1u << kKept) - 1) << kToLow);
    if constexpr (kFromLow >= kToLow) return static_cast<Word>(value >> (kFromLow - kToLow) & kMask);
    else return static_cast<Word>(value << (kToLow - kFromLow) & kMask);
}

// The colour channels of value in From's layout, placed in To's; all other bits 0.
template <ChannelLayout From, ChannelLayout To, typename Word = std::uint32_t>
constexpr Word Recode(Word value)
{
    return static_cast<Word>(MoveChannel<From.red, To.red>(value) | MoveChannel<From.green, To.green>(value)
                             | MoveChannel<From.blue, To.blue>(value));
}

// A host memory pixel layout.
template <std::int32_t Depth>
struct HostPixel {
    static constexpr int kBytes = BytesPerPixel(Depth);
    static constexpr ChannelLayout kLayout = Depth == 15 ? kRgb555 : Depth == 16 ? kRgb565 : kRgb888;
};

// A texel layout. AlphaBits turns an 8-bit alpha (0 transparent) into the texel's
// alpha field, all or nothing for the 1- and 4-bit fields; PlaneByte and
// IsTransparent read a texel's alpha back.
template <TextureFormat Format>
struct Texel {
    static constexpr int kBytes = BytesPerTexel(Format);
    static constexpr ChannelLayout kLayout = kBytes > 2 ? kRgb888
        : Format == TextureFormat::R5G6B5                ? kRgb565
        : Format == TextureFormat::A4R4G4B4              ? kRgb444
                                                         : kRgb555;

    static constexpr std::uint32_t AlphaBits(std::uint32_t alpha)
    {
        if constexpr (Format == TextureFormat::A8R8G8B8) return alpha << 24;
        else if constexpr (Format == TextureFormat::A1R5G5B5) return std::uint32_t{alpha != 0} << 15;
        else if constexpr (Format == TextureFormat::A4R4G4B4) return std::uint32_t{alpha != 0} * 0xF000u;
        else return 0;
    }

    // The alpha nibble widens like every channel: shifted left, low bits 0 (0xF gives 0xF0).
    static constexpr std::uint32_t PlaneByte(std::uint32_t texel)
    {
        if constexpr (Format == TextureFormat::A8R8G8B8) return texel >> 24;
        else if constexpr (Format == TextureFormat::A1R5G5B5) return (texel >> 15 & 1) * 0xFFu;
        else if constexpr (Format == TextureFormat::A4R4G4B4) return (texel >> 12 & 0xF) << 4;
        else return 0xFF;
    }

    static constexpr bool IsTransparent(std::uint32_t texel)
    {
        if constexpr (Format == TextureFormat::A8R8G8B8) return (texel >> 24) == 0;
        else if constexpr (Format == TextureFormat::A1R5G5B5) return (texel & 0x8000) == 0;
        else if constexpr (Format == TextureFormat::A4R4G4B4) return (texel & 0xF000) == 0;
        else return false;
    }
};

}  // namespace pixels::codec
