// The packed texel steps on 32-byte AVX2 vectors: two 16-pixel groups a vector, one
// in each 16-byte half, since AVX2's byte shuffles stay within halves. Compiled for
// AVX2 by attribute; only unaligned loads and stores.
#include "driver/pixels/core/packed_texel_rows_avx2.h"

#include <immintrin.h>

// Binds the shared conversion loops to AVX2 and publishes them as a table with one entry per
// packed format. The target macro must come before the steps header, which stops the build without
// it and puts it on its own functions. The vector struct supplies the operations, the row
// templates instantiate the shared loops with that struct, and RowsFor chooses the instances whose
// addresses fill the table. Running a row needs a CPU with AVX2.
#define PIXELS_ROW_TARGET __attribute__((target("avx2")))
#include "driver/pixels/core/packed_texel_steps.h"

namespace pixels {
namespace {

using packed::Mode;

struct Avx2 {
    using Vector = __m256i;
    // The shared loops advance 16 * kGroups pixels, here 32: a count of 100 converts 96 and
    // returns 96, and a count below 32 writes nothing and returns 0.
    static constexpr std::size_t kGroups = 2;

    // The group at p in the low half, the one at p + stride in the high half.
    PIXELS_ROW_TARGET static Vector LoadGroups(const std::uint8_t* p, std::size_t stride)
    {
        // Groups 16 bytes apart are adjacent, as in the alpha plane, so one 32-byte load fetches
        // both.
        if (stride == 16) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + stride));
        return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
    }
    // Pixel stores at offsets 0, 16 and 32 with stride 48 write bytes 0-15 and 48-63, 16-31 and
    // 64-79, then 32-47 and 80-95: 96 bytes without gap or overlap.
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
        // Shuffle indices count from the start of each half, so both halves need the same control.
        // b[0] becomes the lowest byte.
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
    // Copies of the top bit fill the lane: shifted by 15, a set A1R5G5B5 alpha bit gives 0xFFFF
    // and a clear one 0.
    template <int Bits>
    PIXELS_ROW_TARGET static Vector ShiftRightSigned16(Vector a) { return _mm256_srai_epi16(a, Bits); }
    // The rest, like every operation below, works on each half apart.
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector ShiftBytesRight(Vector a) { return _mm256_srli_si256(a, Bytes); }
    // Bytes Bytes to Bytes + 15 of low followed by high.
    template <int Bytes>
    PIXELS_ROW_TARGET static Vector Align(Vector high, Vector low) { return _mm256_alignr_epi8(high, low, Bytes); }
    // A control byte of -1 yields 0, which lets StorePixels OR together bytes shuffled from
    // different sources.
    PIXELS_ROW_TARGET static Vector Shuffle(Vector a, Vector control) { return _mm256_shuffle_epi8(a, control); }
    PIXELS_ROW_TARGET static Vector UnpackLow64(Vector a, Vector b) { return _mm256_unpacklo_epi64(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackHigh64(Vector a, Vector b) { return _mm256_unpackhi_epi64(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackLow8(Vector a, Vector b) { return _mm256_unpacklo_epi8(a, b); }
    PIXELS_ROW_TARGET static Vector UnpackHigh8(Vector a, Vector b) { return _mm256_unpackhi_epi8(a, b); }
    // Saturates signed lanes to 0-255. The red and plane lanes passed in already lie in that
    // range, so their values survive; in each half a's eight bytes precede b's, keeping pixels 0-7
    // before 8-15.
    PIXELS_ROW_TARGET static Vector PackUnsigned16(Vector a, Vector b) { return _mm256_packus_epi16(a, b); }
};

// Each row has every step inlined into it.
#define PIXELS_AVX2_ROW __attribute__((target("avx2"), flatten))

template <TextureFormat Format, Mode How>
PIXELS_AVX2_ROW std::size_t Upload(const std::uint8_t* pixels, const std::uint8_t* plane, std::uint8_t* texels,
                                   std::size_t count, std::uint32_t key)
{
    return packed::Upload<Avx2, Format, How>(pixels, plane, texels, count, key);
}

template <TextureFormat Format>
PIXELS_AVX2_ROW std::size_t ReadBackTransparent(const std::uint8_t* texels, std::uint8_t* pixels, std::size_t count,
                                                std::uint32_t transparent)
{
    return packed::ReadBackTransparent<Avx2, Format>(texels, pixels, count, transparent);
}

template <TextureFormat Format>
PIXELS_AVX2_ROW std::size_t ReadBackWithPlane(const std::uint8_t* texels, std::uint8_t* pixels, std::uint8_t* plane,
                                              std::size_t count)
{
    return packed::ReadBackWithPlane<Avx2, Format>(texels, pixels, plane, count);
}

#undef PIXELS_AVX2_ROW

// Formats without alpha ignore the mode.
template <TextureFormat Format>
constexpr PackedTexelRows RowsFor()
{
    // Without an alpha channel all three upload entries point to the same Opaque instance, so a
    // key or plane passed to them has no effect.
    constexpr Mode kKeyed = HasAlphaChannel(Format) ? Mode::ColorKey : Mode::Opaque;
    constexpr Mode kPlane = HasAlphaChannel(Format) ? Mode::AlphaPlane : Mode::Opaque;
    return {{&Upload<Format, Mode::Opaque>, &Upload<Format, kKeyed>, &Upload<Format, kPlane>},
            &ReadBackTransparent<Format>,
            &ReadBackWithPlane<Format>};
}

}  // namespace

// The entries must keep the order given beside the declaration in the header. That extern
// declaration also gives this const array external linkage.
const PackedTexelRows kAvx2PackedTexelRows[kPackedTexelFormatCount] = {
    RowsFor<TextureFormat::R5G6B5>(),
    RowsFor<TextureFormat::X1R5G5B5>(),
    RowsFor<TextureFormat::A1R5G5B5>(),
    RowsFor<TextureFormat::A4R4G4B4>(),
};

}  // namespace pixels

#undef PIXELS_ROW_TARGET
