// The SSSE3 vector kind of the row steps (see packed_texel_steps.h): one 16-pixel
// group a 16-byte vector. Included only by the SSSE3 rows' file, before the steps:
// it sets their instruction set.
#pragma once

#include <immintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

// Set per function, so that code without the attribute keeps the file's own instruction set.
#define PIXELS_ROW_TARGET __attribute__((target("ssse3")))

namespace pixels {
namespace {

// Offers the same operations under the same names as the AVX2 kind, so steps written against one
// kind work with the other; an operation added here is needed there too.
struct Ssse3 {
    using Vector = __m128i;
    static constexpr std::size_t kGroups = 1;

    // The stride is ignored because a vector holds a single group. The address needs no alignment.
    PIXELS_ROW_TARGET static Vector LoadGroups(const std::uint8_t* p, std::size_t)
    {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    PIXELS_ROW_TARGET static void StoreGroups(std::uint8_t* p, std::size_t, Vector bytes)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), bytes);
    }
    // b[0] becomes the lowest byte, the one stored at the lowest address.
    PIXELS_ROW_TARGET static Vector Bytes(const std::array<std::int8_t, 16>& b)
    {
        return _mm_setr_epi8(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                             b[14], b[15]);
    }
    PIXELS_ROW_TARGET static Vector Set16(short value) { return _mm_set1_epi16(value); }
    PIXELS_ROW_TARGET static Vector Zero() { return _mm_setzero_si128(); }
    PIXELS_ROW_TARGET static Vector And(Vector a, Vector b) { return _mm_and_si128(a, b); }
    PIXELS_ROW_TARGET static Vector Or(Vector a, Vector b) { return _mm_or_si128(a, b); }
    // ~a & b
    PIXELS_ROW_TARGET static Vector AndNot(Vector a, Vector b) { return _mm_andnot_si128(a, b); }
    // Equal lanes become 0xFFFF and others 0, a mask ready for And and AndNot.
    PIXELS_ROW_TARGET static Vector Equal16(Vector a, Vector b) { return _mm_cmpeq_epi16(a, b); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftLeft16(Vector a) { return _mm_slli_epi16(a, Bits); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftRight16(Vector a) { return _mm_srli_epi16(a, Bits); }
    // Copies the sign bit downwards: 0x8000 shifted by 15 gives 0xFFFF, where ShiftRight16 gives
    // 1. A texel's top bit can thus become a full mask.
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftRightSigned16(Vector a) { return _mm_srai_epi16(a, Bits); }
    PIXELS_ROW_TARGET static Vector Set32(std::uint32_t value) { return _mm_set1_epi32(static_cast<int>(value)); }
    PIXELS_ROW_TARGET static Vector Equal32(Vector a, Vector b) { return _mm_cmpeq_epi32(a, b); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftRight32(Vector a) { return _mm_srli_epi32(a, Bits); }
    // Counts bytes, not bits, and moves them towards higher addresses; zeros fill the gap.
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector ShiftBytesLeft(Vector a) { return _mm_slli_si128(a, Bytes); }
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector ShiftBytesRight(Vector a) { return _mm_srli_si128(a, Bytes); }
    // Bytes Bytes to Bytes + 15 of low followed by high.
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector Align(Vector high, Vector low) { return _mm_alignr_epi8(high, low, Bytes); }
    // A control byte with its top bit set yields 0; otherwise its low four bits choose the byte of
    // a.
    PIXELS_ROW_TARGET static Vector Shuffle(Vector a, Vector control) { return _mm_shuffle_epi8(a, control); }
    PIXELS_ROW_TARGET static Vector UnpackLow64(Vector a, Vector b) { return _mm_unpacklo_epi64(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackHigh64(Vector a, Vector b) { return _mm_unpackhi_epi64(a, b); }
    // Interleaves as a0, b0, a1, b1 and so on, so a zero b widens bytes to 16-bit lanes.
    PIXELS_ROW_TARGET static Vector UnpackLow8(Vector a, Vector b) { return _mm_unpacklo_epi8(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackHigh8(Vector a, Vector b) { return _mm_unpackhi_epi8(a, b); }
    // Reads the lanes as signed and clamps them to 0 to 255: 300 becomes 255 and -1 becomes 0. The
    // lanes of a fill the low eight bytes.
    PIXELS_ROW_TARGET static Vector PackUnsigned16(Vector a, Vector b) { return _mm_packus_epi16(a, b); }
};

}  // namespace
}  // namespace pixels
