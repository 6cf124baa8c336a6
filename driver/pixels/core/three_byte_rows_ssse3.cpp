// Sixteen pixels a step: three 16-byte vectors of 3-byte pixels against four of words.
// Compiled for SSSE3 by attribute, so the rest of the core keeps to SSE2; only
// unaligned loads and stores, so no vector ever needs an aligned stack slot.
#include "driver/pixels/core/three_byte_rows_ssse3.h"

#include <immintrin.h>

#include "driver/pixels/core/packed_texel_rows_avx2.h"
#include "driver/pixels/core/packed_texel_rows_ssse3.h"

namespace pixels {
namespace {

// Marks the functions that use SSSE3 intrinsics; the one-pixel helpers do without it.
#define PIXELS_SSSE3 __attribute__((target("ssse3")))

// The smallest count that fills whole vectors on both sides: 48 bytes of pixels and 64 bytes of
// words. Steps therefore never reach past the row.
constexpr std::size_t kStep = 16;

// Writes exactly three bytes, so the row's last pixel leaves the byte after it alone; the word's
// top byte is dropped.
void StoreNarrowed(std::uint8_t* pixel, std::uint32_t word)
{
    pixel[0] = static_cast<std::uint8_t>(word);
    pixel[1] = static_cast<std::uint8_t>(word >> 8);
    pixel[2] = static_cast<std::uint8_t>(word >> 16);
}

// Reads byte by byte, so p may have any alignment. Each byte is made unsigned before its shift,
// which keeps the top one out of an int's sign bit.
std::uint32_t LoadWord(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

PIXELS_SSSE3 void Widen(const std::uint8_t* pixels, std::uint32_t* words, std::size_t count)
{
    // Spreads the low 12 bytes, four pixels, over four words; each -1 puts 0 in a word's top byte,
    // as the loop for the remaining pixels does too.
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const std::uint8_t* in = pixels + 3 * i;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32));
        auto* out = reinterpret_cast<__m128i*>(words + i);
        _mm_storeu_si128(out, _mm_shuffle_epi8(a, spread));
        // Pixels 4 to 7 are bytes 12 to 23, which straddle a and b: the last 4 bytes of a, then
        // the first 8 of b.
        _mm_storeu_si128(out + 1, _mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread));
        // Pixels 8 to 11 are bytes 24 to 35, from byte 8 of b into c.
        _mm_storeu_si128(out + 2, _mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread));
        // Pixels 12 to 15 are bytes 36 to 47, all in c; shifting c instead of loading at byte 36
        // avoids reading beyond the step's 48 bytes.
        _mm_storeu_si128(out + 3, _mm_shuffle_epi8(_mm_srli_si128(c, 4), spread));
    }
    for (; i < count; ++i) {
        const std::uint8_t* in = pixels + 3 * i;
        words[i] = std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 | std::uint32_t{in[2]} << 16;
    }
}

// The low three bytes of four vectors of words, as 48 bytes.
PIXELS_SSSE3 void StoreNarrowed(std::uint8_t* pixels, __m128i w0, __m128i w1, __m128i w2, __m128i w3)
{
    // Leaves 12 pixel bytes at the bottom and zeros in the top four, so that neighbouring pieces
    // can be joined with a plain or.
    const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m128i p0 = _mm_shuffle_epi8(w0, pack);
    const __m128i p1 = _mm_shuffle_epi8(w1, pack);
    const __m128i p2 = _mm_shuffle_epi8(w2, pack);
    const __m128i p3 = _mm_shuffle_epi8(w3, pack);
    auto* out = reinterpret_cast<__m128i*>(pixels);
    // Each output vector takes what fits of the next piece: 12 + 4 bytes, then 8 + 8, then 4 + 12.
    _mm_storeu_si128(out, _mm_or_si128(p0, _mm_slli_si128(p1, 12)));
    _mm_storeu_si128(out + 1, _mm_or_si128(_mm_srli_si128(p1, 4), _mm_slli_si128(p2, 8)));
    _mm_storeu_si128(out + 2, _mm_or_si128(_mm_srli_si128(p2, 8), _mm_slli_si128(p3, 4)));
}

PIXELS_SSSE3 void Narrow(const std::uint32_t* words, std::uint8_t* pixels, std::size_t count)
{
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const auto* in = reinterpret_cast<const __m128i*>(words + i);
        StoreNarrowed(pixels + 3 * i, _mm_loadu_si128(in), _mm_loadu_si128(in + 1), _mm_loadu_si128(in + 2),
                      _mm_loadu_si128(in + 3));
    }
    for (; i < count; ++i) StoreNarrowed(pixels + 3 * i, words[i]);
}

// Where a texel's alpha is 0, the transparent colour instead.
PIXELS_SSSE3 __m128i ReplaceTransparent(__m128i texels, __m128i transparent)
{
    // The shift leaves the alpha alone in each lane, so comparing with zero gives all ones just
    // for alpha 0. 0x00123456 is replaced, 0x01123456 is kept.
    const __m128i clear = _mm_cmpeq_epi32(_mm_srli_epi32(texels, 24), _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(clear, transparent), _mm_andnot_si128(clear, texels));
}

PIXELS_SSSE3 void ReadBackTransparent(const std::uint8_t* texels, std::uint8_t* pixels, std::size_t count,
                                      std::uint32_t transparent)
{
    // The colour's top byte does not matter, since narrowing drops it along with the texels'
    // alpha.
    const __m128i colour = _mm_set1_epi32(static_cast<int>(transparent));
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const auto* in = reinterpret_cast<const __m128i*>(texels + 4 * i);
        StoreNarrowed(pixels + 3 * i, ReplaceTransparent(_mm_loadu_si128(in), colour),
                      ReplaceTransparent(_mm_loadu_si128(in + 1), colour),
                      ReplaceTransparent(_mm_loadu_si128(in + 2), colour),
                      ReplaceTransparent(_mm_loadu_si128(in + 3), colour));
    }
    // The rest of the row, up to 15 texels, follows the same rule as the vectors; a change to one
    // needs the same change in the other.
    for (; i < count; ++i) {
        const std::uint32_t texel = LoadWord(texels + 4 * i);
        StoreNarrowed(pixels + 3 * i, texel >> 24 == 0 ? transparent : texel);
    }
}

PIXELS_SSSE3 void ReadBackWithPlane(const std::uint8_t* texels, std::uint8_t* pixels, std::uint8_t* plane,
                                    std::size_t count)
{
    // The alpha bytes of vector n land on plane bytes 4n to 4n + 3.
    const __m128i alpha0 = _mm_setr_epi8(3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    // Texel 5 is the second word of vector 1, so its alpha is byte 7 there and goes to plane byte
    // 5.
    const __m128i alpha1 = _mm_setr_epi8(-1, -1, -1, -1, 3, 7, 11, 15, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i alpha2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 3, 7, 11, 15, -1, -1, -1, -1);
    const __m128i alpha3 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3, 7, 11, 15);
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const auto* in = reinterpret_cast<const __m128i*>(texels + 4 * i);
        const __m128i t0 = _mm_loadu_si128(in);
        const __m128i t1 = _mm_loadu_si128(in + 1);
        const __m128i t2 = _mm_loadu_si128(in + 2);
        const __m128i t3 = _mm_loadu_si128(in + 3);
        // Colours are stored whatever their alpha, since the plane carries the transparency.
        StoreNarrowed(pixels + 3 * i, t0, t1, t2, t3);
        // Each shuffle leaves zeros outside its own four bytes, so the four results combine
        // without disturbing each other.
        const __m128i alpha = _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(t0, alpha0), _mm_shuffle_epi8(t1, alpha1)),
                                           _mm_or_si128(_mm_shuffle_epi8(t2, alpha2), _mm_shuffle_epi8(t3, alpha3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + i), alpha);
    }
    for (; i < count; ++i) {
        const std::uint32_t texel = LoadWord(texels + 4 * i);
        StoreNarrowed(pixels + 3 * i, texel);
        plane[i] = static_cast<std::uint8_t>(texel >> 24);
    }
}

#undef PIXELS_SSSE3

}  // namespace

// The four functions named here finish the whole row, odd pixels included, while the packed rows
// behind them answer how many pixels they did and leave the rest to the caller.
const ThreeByteRows kSsse3ThreeByteRows{&Widen, &Narrow, &ReadBackTransparent, &ReadBackWithPlane,
                                        kSsse3PackedTexelRows};

// The AVX2 variant keeps these rows but for the 2-byte texels'.
const ThreeByteRows kAvx2ThreeByteRows{&Widen, &Narrow, &ReadBackTransparent, &ReadBackWithPlane,
                                       kAvx2PackedTexelRows};

}  // namespace pixels
