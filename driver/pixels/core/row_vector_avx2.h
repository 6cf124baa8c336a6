// The AVX2 vector kind of the row steps (see packed_texel_steps.h): two 16-pixel
// groups a 32-byte vector, one in each half, since AVX2's byte shuffles stay within
// halves. Included only by the AVX2 rows' file, before the steps: it sets their
// instruction set.
#pragma once

#include <immintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

#define PIXELS_ROW_TARGET __attribute__((target("avx2")))

namespace pixels {
namespace {

struct Avx2 {
    using Vector = __m256i;
    static constexpr std::size_t kGroups = 2;

    // The group at p in the low half, the one at p + stride in the high half.
    PIXELS_ROW_TARGET static Vector LoadGroups(const std::uint8_t* p, std::size_t stride)
    {
        if (stride == 16) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + stride));
        return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
    }
    PIXELS_ROW_TARGET static void StoreGroups(std::uint8_t* p, std::size_t stride, Vector bytes)
    {
        if (stride == 16) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), bytes);
            return;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(bytes));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + stride), _mm256_extracti128_si256(bytes, 1));
    }
    // The same 16 bytes in both halves.
    PIXELS_ROW_TARGET static Vector Bytes(const std::array<std::int8_t, 16>& b)
    {
        return _mm256_broadcastsi128_si256(_mm_setr_epi8(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9],
                                                         b[10], b[11], b[12], b[13], b[14], b[15]));
    }
    PIXELS_ROW_TARGET static Vector Set16(short value) { return _mm256_set1_epi16(value); }
    PIXELS_ROW_TARGET static Vector Zero() { return _mm256_setzero_si256(); }
    PIXELS_ROW_TARGET static Vector And(Vector a, Vector b) { return _mm256_and_si256(a, b); }
    PIXELS_ROW_TARGET static Vector Or(Vector a, Vector b) { return _mm256_or_si256(a, b); }
    // ~a & b
    PIXELS_ROW_TARGET static Vector AndNot(Vector a, Vector b) { return _mm256_andnot_si256(a, b); }
    PIXELS_ROW_TARGET static Vector Equal16(Vector a, Vector b) { return _mm256_cmpeq_epi16(a, b); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftLeft16(Vector a) { return _mm256_slli_epi16(a, Bits); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftRight16(Vector a) { return _mm256_srli_epi16(a, Bits); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftRightSigned16(Vector a) { return _mm256_srai_epi16(a, Bits); }
    PIXELS_ROW_TARGET static Vector Set32(std::uint32_t value) { return _mm256_set1_epi32(static_cast<int>(value)); }
    PIXELS_ROW_TARGET static Vector Equal32(Vector a, Vector b) { return _mm256_cmpeq_epi32(a, b); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftRight32(Vector a) { return _mm256_srli_epi32(a, Bits); }
    // The rest, like every operation below, works on each half apart.
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector ShiftBytesRight(Vector a) { return _mm256_srli_si256(a, Bytes); }
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector ShiftBytesLeft(Vector a) { return _mm256_slli_si256(a, Bytes); }
    // Bytes Bytes to Bytes + 15 of low followed by high.
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector Align(Vector high, Vector low) { return _mm256_alignr_epi8(high, low, Bytes); }
    PIXELS_ROW_TARGET static Vector Shuffle(Vector a, Vector control) { return _mm256_shuffle_epi8(a, control); }
    PIXELS_ROW_TARGET static Vector UnpackLow64(Vector a, Vector b) { return _mm256_unpacklo_epi64(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackHigh64(Vector a, Vector b) { return _mm256_unpackhi_epi64(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackLow8(Vector a, Vector b) { return _mm256_unpacklo_epi8(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackHigh8(Vector a, Vector b) { return _mm256_unpackhi_epi8(a, b); }
    PIXELS_ROW_TARGET static Vector PackUnsigned16(Vector a, Vector b) { return _mm256_packus_epi16(a, b); }
};

}  // namespace
}  // namespace pixels
