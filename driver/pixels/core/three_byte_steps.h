// The steps of the rows between 3-byte pixels and 4-byte words, written once for any
// vector kind V (row_vector_ssse3.h, row_vector_avx2.h): a 16-pixel group is three
// 16-byte parts of pixels against four of words. A row converts its whole steps of
// V::kGroups groups and the rest pixel by pixel. Included after V's header, which
// sets the instruction set; internal linkage, so that each file's copy stays its own.
#pragma once

#ifndef PIXELS_ROW_TARGET
#error "include a row_vector_*.h header first"
#endif

#include <cstddef>
#include <cstdint>

namespace pixels {
namespace {
namespace three_byte {

// Writes exactly three bytes, lowest first, and drops bits 24 to 31, so the last pixel of a row
// leaves the byte behind it alone: 0x80112233 is stored as 33 22 11.
inline void StorePixel(std::uint8_t* pixel, std::uint32_t word)
{
    pixel[0] = static_cast<std::uint8_t>(word);
    pixel[1] = static_cast<std::uint8_t>(word >> 8);
    pixel[2] = static_cast<std::uint8_t>(word >> 16);
}

// Builds the word from single bytes, so p needs no alignment. The widening to 32 bits comes before
// the shift, since p[3] << 24 as an int could run into the sign bit.
inline std::uint32_t LoadTexel(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

// Pixels per vector step. With two groups a step is 32 pixels, 96 bytes of pixels against 128 of
// words.
template <typename V>
constexpr std::size_t kStep = 16 * V::kGroups;

template <typename V>
PIXELS_ROW_TARGET void Widen(const std::uint8_t* pixels, std::uint32_t* words, std::size_t count)
{
    // An index of -1 yields a zero byte, so the top byte of each word becomes 0. The pattern reads
    // bytes 0 to 11 of its input, so a part must first be shifted to start at a pixel.
    const auto spread = V::Bytes({0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1});
    std::size_t i = 0;
    // The whole step must fit, so no load passes 3 * count bytes. With 32-pixel steps, 35 pixels
    // take one step and leave 3 to the loop below.
    for (; i + kStep<V> <= count; i += kStep<V>) {
        const std::uint8_t* in = pixels + 3 * i;
        const auto a = V::LoadGroups(in, 48);
        const auto b = V::LoadGroups(in + 16, 48);
        const auto c = V::LoadGroups(in + 32, 48);
        auto* out = reinterpret_cast<std::uint8_t*>(words + i);
        V::StoreGroups(out, 64, V::Shuffle(a, spread));
        // Pixel 4 begins at byte 12 of the group: the last 4 bytes of a and the first 8 of b hold
        // pixels 4 to 7.
        V::StoreGroups(out + 16, 64, V::Shuffle(V::template Align<12>(b, a), spread));
        // Pixels 8 to 11 are group bytes 24 to 35: the last 8 of b, then the first 4 of c.
        V::StoreGroups(out + 32, 64, V::Shuffle(V::template Align<8>(c, b), spread));
        // Pixels 12 to 15 are the last 12 bytes of c, moved down by 4 so that pixel 12 starts at
        // byte 0.
        V::StoreGroups(out + 48, 64, V::Shuffle(V::template ShiftBytesRight<4>(c), spread));
    }
    for (; i < count; ++i) {
        const std::uint8_t* in = pixels + 3 * i;
        words[i] = std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 | std::uint32_t{in[2]} << 16;
    }
}

// The low three bytes of each group's four parts of words, as its 48 bytes.
template <typename V>
PIXELS_ROW_TARGET void StoreNarrowed(std::uint8_t* pixels, typename V::Vector w0, typename V::Vector w1,
                                     typename V::Vector w2, typename V::Vector w3)
{
    // Packs four words into 12 bytes and zeroes the upper 4, which lets the ORs below join
    // neighbouring parts without masking.
    const auto pack = V::Bytes({0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1});
    const auto p0 = V::Shuffle(w0, pack);
    const auto p1 = V::Shuffle(w1, pack);
    const auto p2 = V::Shuffle(w2, pack);
    const auto p3 = V::Shuffle(w3, pack);
    // p0 fills bytes 0 to 11 and the first 4 bytes of p1 fill 12 to 15. The next store takes p1's
    // other 8 and p2's first 8, the last one p2's other 4 and all 12 of p3.
    V::StoreGroups(pixels, 48, V::Or(p0, V::template ShiftBytesLeft<12>(p1)));
    V::StoreGroups(pixels + 16, 48,
                   V::Or(V::template ShiftBytesRight<4>(p1), V::template ShiftBytesLeft<8>(p2)));
    V::StoreGroups(pixels + 32, 48,
                   V::Or(V::template ShiftBytesRight<8>(p2), V::template ShiftBytesLeft<4>(p3)));
}

template <typename V>
PIXELS_ROW_TARGET void Narrow(const std::uint8_t* words, std::uint8_t* pixels, std::size_t count)
{
    std::size_t i = 0;
    for (; i + kStep<V> <= count; i += kStep<V>) {
        const std::uint8_t* in = words + 4 * i;
        StoreNarrowed<V>(pixels + 3 * i, V::LoadGroups(in, 64), V::LoadGroups(in + 16, 64),
                         V::LoadGroups(in + 32, 64), V::LoadGroups(in + 48, 64));
    }
    for (; i < count; ++i) StorePixel(pixels + 3 * i, LoadTexel(words + 4 * i));
}

// Where a texel's alpha is 0, the transparent colour instead.
template <typename V>
PIXELS_ROW_TARGET typename V::Vector ReplaceTransparent(typename V::Vector texels, typename V::Vector transparent)
{
    // The shift leaves just the alpha in each 32-bit lane, so the compare sets all bits of the
    // lanes with alpha 0. 0x00123456 becomes the transparent colour, 0x01123456 stays as it is.
    const auto clear = V::Equal32(V::template ShiftRight32<24>(texels), V::Zero());
    return V::Or(V::And(clear, transparent), V::AndNot(clear, texels));
}

// The transparent word must have its bytes in the texels' order, as its low byte is stored first;
// its top byte is lost in the narrowing.
template <typename V>
PIXELS_ROW_TARGET void ReadBackTransparent(const std::uint8_t* texels, std::uint8_t* pixels, std::size_t count,
                                           std::uint32_t transparent)
{
    const auto colour = V::Set32(transparent);
    std::size_t i = 0;
    for (; i + kStep<V> <= count; i += kStep<V>) {
        const std::uint8_t* in = texels + 4 * i;
        StoreNarrowed<V>(pixels + 3 * i, ReplaceTransparent<V>(V::LoadGroups(in, 64), colour),
                         ReplaceTransparent<V>(V::LoadGroups(in + 16, 64), colour),
                         ReplaceTransparent<V>(V::LoadGroups(in + 32, 64), colour),
                         ReplaceTransparent<V>(V::LoadGroups(in + 48, 64), colour));
    }
    for (; i < count; ++i) {
        const std::uint32_t texel = LoadTexel(texels + 4 * i);
        // The same test as ReplaceTransparent, so a pixel's result does not depend on whether a
        // vector step or this loop reaches it.
        StorePixel(pixels + 3 * i, texel >> 24 == 0 ? transparent : texel);
    }
}

template <typename V>
PIXELS_ROW_TARGET void ReadBackWithPlane(const std::uint8_t* texels, std::uint8_t* pixels, std::uint8_t* plane,
                                         std::size_t count)
{
    // The alpha bytes of a group's part n land on its plane bytes 4n to 4n + 3.
    const auto alpha0 = V::Bytes({3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    const auto alpha1 = V::Bytes({-1, -1, -1, -1, 3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1});
    const auto alpha2 = V::Bytes({-1, -1, -1, -1, -1, -1, -1, -1, 3, 7, 11, 15, -1, -1, -1, -1});
    const auto alpha3 = V::Bytes({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3, 7, 11, 15});
    std::size_t i = 0;
    for (; i + kStep<V> <= count; i += kStep<V>) {
        const std::uint8_t* in = texels + 4 * i;
        const auto t0 = V::LoadGroups(in, 64);
        const auto t1 = V::LoadGroups(in + 16, 64);
        const auto t2 = V::LoadGroups(in + 32, 64);
        const auto t3 = V::LoadGroups(in + 48, 64);
        StoreNarrowed<V>(pixels + 3 * i, t0, t1, t2, t3);
        // Each shuffle fills its own quarter and zeroes the rest, so OR gathers the 16 alpha bytes
        // in pixel order. Texel 5 is the second of t1: its alpha at byte 7 goes to plane byte 5.
        const auto alpha = V::Or(V::Or(V::Shuffle(t0, alpha0), V::Shuffle(t1, alpha1)),
                                 V::Or(V::Shuffle(t2, alpha2), V::Shuffle(t3, alpha3)));
        V::StoreGroups(plane + i, 16, alpha);
    }
    for (; i < count; ++i) {
        const std::uint32_t texel = LoadTexel(texels + 4 * i);
        StorePixel(pixels + 3 * i, texel);
        plane[i] = static_cast<std::uint8_t>(texel >> 24);
    }
}

}  // namespace three_byte
}  // namespace
}  // namespace pixels
