// Sixteen pixels a step: three 16-byte vectors of 3-byte pixels against four of words.
// Compiled for SSSE3 by attribute, so the rest of the core keeps to SSE2; only
// unaligned loads and stores, so no vector ever needs an aligned stack slot.
#include "driver/pixels/core/three_byte_rows_ssse3.h"

#include <immintrin.h>

namespace pixels {
namespace {

#define PIXELS_SSSE3 __attribute__((target("ssse3")))

constexpr std::size_t kStep = 16;

PIXELS_SSSE3 void Widen(const std::uint8_t* pixels, std::uint32_t* words, std::size_t count)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const std::uint8_t* in = pixels + 3 * i;
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32));
        auto* out = reinterpret_cast<__m128i*>(words + i);
        _mm_storeu_si128(out, _mm_shuffle_epi8(a, spread));
        _mm_storeu_si128(out + 1, _mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread));
        _mm_storeu_si128(out + 2, _mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread));
        _mm_storeu_si128(out + 3, _mm_shuffle_epi8(_mm_srli_si128(c, 4), spread));
    }
    for (; i < count; ++i) {
        const std::uint8_t* in = pixels + 3 * i;
        words[i] = std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8 | std::uint32_t{in[2]} << 16;
    }
}

PIXELS_SSSE3 void Narrow(const std::uint32_t* words, std::uint8_t* pixels, std::size_t count)
{
    const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const auto* in = reinterpret_cast<const __m128i*>(words + i);
        const __m128i p0 = _mm_shuffle_epi8(_mm_loadu_si128(in), pack);
        const __m128i p1 = _mm_shuffle_epi8(_mm_loadu_si128(in + 1), pack);
        const __m128i p2 = _mm_shuffle_epi8(_mm_loadu_si128(in + 2), pack);
        const __m128i p3 = _mm_shuffle_epi8(_mm_loadu_si128(in + 3), pack);
        auto* out = reinterpret_cast<__m128i*>(pixels + 3 * i);
        _mm_storeu_si128(out, _mm_or_si128(p0, _mm_slli_si128(p1, 12)));
        _mm_storeu_si128(out + 1, _mm_or_si128(_mm_srli_si128(p1, 4), _mm_slli_si128(p2, 8)));
        _mm_storeu_si128(out + 2, _mm_or_si128(_mm_srli_si128(p2, 8), _mm_slli_si128(p3, 4)));
    }
    for (; i < count; ++i) {
        std::uint8_t* out = pixels + 3 * i;
        out[0] = static_cast<std::uint8_t>(words[i]);
        out[1] = static_cast<std::uint8_t>(words[i] >> 8);
        out[2] = static_cast<std::uint8_t>(words[i] >> 16);
    }
}

#undef PIXELS_SSSE3

}  // namespace

const ThreeByteRows kSsse3ThreeByteRows{&Widen, &Narrow};

}  // namespace pixels
