// The packed texel steps on 16-byte SSSE3 vectors: one 16-pixel group a vector.
// Compiled for SSSE3 by attribute; only unaligned loads and stores.
#include "driver/pixels/core/packed_texel_rows_ssse3.h"

#include <immintrin.h>

// Instantiates the shared upload and read-back loops for 16-byte vectors and gathers their
// addresses in a table with one entry per packed format. The loops see the hardware through the
// vector struct alone, so its operations must have the meaning the steps header expects. Byte
// shuffle and align are what need SSSE3; the other operations are SSE2.
#define PIXELS_ROW_TARGET __attribute__((target("ssse3")))
#include "driver/pixels/core/packed_texel_steps.h"

namespace pixels {
namespace {

using packed::Mode;

struct Ssse3 {
    using Vector = __m128i;
    // With one group the loops advance 16 pixels: a count of 20 converts 16 and returns 16,
    // leaving the last 4 untouched.
    static constexpr std::size_t kGroups = 1;

    // The stride is the distance to a second group, so it has no use here; the parameter keeps the
    // signature the shared loops call.
    PIXELS_ROW_TARGET static Vector LoadGroups(const std::uint8_t* p, std::size_t)
    {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    PIXELS_ROW_TARGET static void StoreGroups(std::uint8_t* p, std::size_t, Vector bytes)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), bytes);
    }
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
    // A match gives 0xFFFF and a mismatch 0, so the result works directly as a mask for And,
    // AndNot and Select.
    PIXELS_ROW_TARGET static Vector Equal16(Vector a, Vector b) { return _mm_cmpeq_epi16(a, b); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftLeft16(Vector a) { return _mm_slli_epi16(a, Bits); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftRight16(Vector a) { return _mm_srli_epi16(a, Bits); }
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftRightSigned16(Vector a) { return _mm_srai_epi16(a, Bits); }
    // Zeros enter at the top. SplitPixels shifts its third vector by 4 to bring pixels 12-15,
    // bytes 36-47 of the group, to the bottom.
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector ShiftBytesRight(Vector a) { return _mm_srli_si128(a, Bytes); }
    // Bytes Bytes to Bytes + 15 of low followed by high.
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector Align(Vector high, Vector low) { return _mm_alignr_epi8(high, low, Bytes); }
    PIXELS_ROW_TARGET static Vector Shuffle(Vector a, Vector control) { return _mm_shuffle_epi8(a, control); }
    PIXELS_ROW_TARGET static Vector UnpackLow64(Vector a, Vector b) { return _mm_unpacklo_epi64(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackHigh64(Vector a, Vector b) { return _mm_unpackhi_epi64(a, b); }
    // With a zero vector as b this widens bytes to 16-bit lanes, which lines up plane bytes 0-7
    // with the lanes of pixels 0-7.
    PIXELS_ROW_TARGET static Vector UnpackLow8(Vector a, Vector b) { return _mm_unpacklo_epi8(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackHigh8(Vector a, Vector b) { return _mm_unpackhi_epi8(a, b); }
    PIXELS_ROW_TARGET static Vector PackUnsigned16(Vector a, Vector b) { return _mm_packus_epi16(a, b); }
};

// Each row has every step inlined into it.
#define PIXELS_SSSE3_ROW __attribute__((target("ssse3"), flatten))

// The key is compared with the full 24-bit pixel before narrowing. For A1R5G5B5 and key 0xFF00FF,
// that pixel becomes 0x7C1F, while 0xFF00FE keeps its alpha bit and becomes 0xFC1F.
template <TextureFormat Format, Mode How>
PIXELS_SSSE3_ROW std::size_t Upload(const std::uint8_t* pixels, const std::uint8_t* plane, std::uint8_t* texels,
                                    std::size_t count, std::uint32_t key)
{
    return packed::Upload<Ssse3, Format, How>(pixels, plane, texels, count, key);
}

// A texel whose alpha field is clear comes back as the transparent colour whatever its colour
// bits: in A1R5G5B5, 0x7FFF gives that colour and 0xFFFF gives 0xF8F8F8.
template <TextureFormat Format>
PIXELS_SSSE3_ROW std::size_t ReadBackTransparent(const std::uint8_t* texels, std::uint8_t* pixels, std::size_t count,
                                                 std::uint32_t transparent)
{
    return packed::ReadBackTransparent<Ssse3, Format>(texels, pixels, count, transparent);
}

// The plane is written for formats without alpha too, as 0xFF, so it needs room for every
// converted pixel.
template <TextureFormat Format>
PIXELS_SSSE3_ROW std::size_t ReadBackWithPlane(const std::uint8_t* texels, std::uint8_t* pixels, std::uint8_t* plane,
                                               std::size_t count)
{
    return packed::ReadBackWithPlane<Ssse3, Format>(texels, pixels, plane, count);
}

#undef PIXELS_SSSE3_ROW

// Formats without alpha ignore the mode.
template <TextureFormat Format>
constexpr PackedTexelRows RowsFor()
{
    // The mode is fixed at compile time, so each table entry is a loop without a per-pixel test of
    // the mode.
    constexpr Mode kKeyed = HasAlphaChannel(Format) ? Mode::ColorKey : Mode::Opaque;
    constexpr Mode kPlane = HasAlphaChannel(Format) ? Mode::AlphaPlane : Mode::Opaque;
    return {{&Upload<Format, Mode::Opaque>, &Upload<Format, kKeyed>, &Upload<Format, kPlane>},
            &ReadBackTransparent<Format>,
            &ReadBackWithPlane<Format>};
}

}  // namespace

const PackedTexelRows kSsse3PackedTexelRows[kPackedTexelFormatCount] = {
    RowsFor<TextureFormat::R5G6B5>(),
    RowsFor<TextureFormat::X1R5G5B5>(),
    RowsFor<TextureFormat::A1R5G5B5>(),
    RowsFor<TextureFormat::A4R4G4B4>(),
};

}  // namespace pixels

#undef PIXELS_ROW_TARGET
