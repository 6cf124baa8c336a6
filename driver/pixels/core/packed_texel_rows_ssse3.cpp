// Sixteen pixels a step between 3-byte pixels and 2-byte texels: the pixels' bytes are
// shuffled into 16-bit lanes and every channel moves in them as codec::MoveChannel
// moves it, so the rows give the bits of the per-pixel loop. Compiled for SSSE3 by
// attribute; only unaligned loads and stores.
#include "driver/pixels/core/packed_texel_rows_ssse3.h"

#include <immintrin.h>

#include <algorithm>
#include <array>

#include "driver/pixels/core/pixel_codecs.h"
#include "driver/pixels/core/pixel_formats.h"

namespace pixels {
namespace {

#define PIXELS_SSSE3 __attribute__((target("ssse3")))

using codec::Channel;
using codec::ChannelLayout;
using Mode = TextureTransparencyMode;

constexpr std::size_t kStep = 16;

constexpr short Lane(std::uint32_t value) { return static_cast<short>(value); }

// codec::MoveChannel on every 16-bit lane.
template <Channel From, Channel To>
PIXELS_SSSE3 __m128i MoveChannel(__m128i lanes)
{
    constexpr int kKept = std::min(From.width, To.width);
    constexpr int kFromLow = From.position + From.width - kKept;
    constexpr int kToLow = To.position + To.width - kKept;
    const __m128i mask = _mm_set1_epi16(Lane(((1u << kKept) - 1) << kToLow));
    if constexpr (kFromLow >= kToLow) return _mm_and_si128(_mm_srli_epi16(lanes, kFromLow - kToLow), mask);
    else return _mm_and_si128(_mm_slli_epi16(lanes, kToLow - kFromLow), mask);
}

PIXELS_SSSE3 __m128i Load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

PIXELS_SSSE3 void Store(std::uint8_t* p, __m128i bytes) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), bytes); }

// whenTrue where mask is set, whenFalse elsewhere.
PIXELS_SSSE3 __m128i Select(__m128i mask, __m128i whenTrue, __m128i whenFalse)
{
    return _mm_or_si128(_mm_and_si128(mask, whenTrue), _mm_andnot_si128(mask, whenFalse));
}

// Eight 24-bit pixels as two vectors of lanes: R << 8 | G, and B.
struct PixelLanes {
    __m128i redGreen;
    __m128i blue;
};

// 48 bytes of pixels, 0 to 7 and 8 to 15.
PIXELS_SSSE3 std::array<PixelLanes, 2> LoadPixels(const std::uint8_t* pixels)
{
    // Four pixels of 12 bytes: their R << 8 | G lanes low, their B lanes high.
    const __m128i split = _mm_setr_epi8(1, 2, 4, 5, 7, 8, 10, 11, 0, -1, 3, -1, 6, -1, 9, -1);
    const __m128i a = Load(pixels);
    const __m128i b = Load(pixels + 16);
    const __m128i c = Load(pixels + 32);
    const __m128i s0 = _mm_shuffle_epi8(a, split);
    const __m128i s1 = _mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), split);
    const __m128i s2 = _mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), split);
    const __m128i s3 = _mm_shuffle_epi8(_mm_srli_si128(c, 4), split);
    return {{{_mm_unpacklo_epi64(s0, s1), _mm_unpackhi_epi64(s0, s1)},
             {_mm_unpacklo_epi64(s2, s3), _mm_unpackhi_epi64(s2, s3)}}};
}

template <TextureFormat Format, Mode How>
PIXELS_SSSE3 __m128i EightTexels(PixelLanes pixels, __m128i planeLanes, PixelLanes key)
{
    using Texel = codec::Texel<Format>;
    constexpr ChannelLayout kTo = Texel::kLayout;
    const __m128i colour =
        _mm_or_si128(_mm_or_si128(MoveChannel<Channel{8, 8}, kTo.red>(pixels.redGreen),
                                  MoveChannel<Channel{0, 8}, kTo.green>(pixels.redGreen)),
                     MoveChannel<Channel{0, 8}, kTo.blue>(pixels.blue));
    const __m128i alpha = _mm_set1_epi16(Lane(Texel::AlphaBits(0xFF)));
    if constexpr (How == Mode::Opaque) {
        return _mm_or_si128(colour, alpha);
    } else if constexpr (How == Mode::ColorKey) {
        const __m128i keyed = _mm_and_si128(_mm_cmpeq_epi16(pixels.redGreen, key.redGreen),
                                            _mm_cmpeq_epi16(pixels.blue, key.blue));
        return _mm_or_si128(colour, _mm_andnot_si128(keyed, alpha));
    } else {
        const __m128i clear = _mm_cmpeq_epi16(planeLanes, _mm_setzero_si128());
        return _mm_or_si128(colour, _mm_andnot_si128(clear, alpha));
    }
}

template <TextureFormat Format, Mode How>
PIXELS_SSSE3 std::size_t Upload(const std::uint8_t* pixels, const std::uint8_t* plane, std::uint8_t* texels,
                                std::size_t count, std::uint32_t key)
{
    const PixelLanes keyLanes{_mm_set1_epi16(Lane(key >> 8 & 0xFFFF)), _mm_set1_epi16(Lane(key & 0xFF))};
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const std::array<PixelLanes, 2> lanes = LoadPixels(pixels + 3 * i);
        __m128i planeLow = _mm_setzero_si128();
        __m128i planeHigh = _mm_setzero_si128();
        if constexpr (How == Mode::AlphaPlane) {
            const __m128i bytes = Load(plane + i);
            planeLow = _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
            planeHigh = _mm_unpackhi_epi8(bytes, _mm_setzero_si128());
        }
        Store(texels + 2 * i, EightTexels<Format, How>(lanes[0], planeLow, keyLanes));
        Store(texels + 2 * i + 16, EightTexels<Format, How>(lanes[1], planeHigh, keyLanes));
    }
    return i;
}

// Shuffle control for 16 of the 48 bytes of 16 pixels (vector 0, 1 or 2), taking what
// comes from source 0 or 1 (B | G << 8 lanes of pixels 0-7, 8-15) or 2 (their 16 R bytes).
constexpr std::array<std::int8_t, 16> Gather(int vector, int source)
{
    std::array<std::int8_t, 16> control{};
    for (int j = 0; j < 16; ++j) {
        const int byte = 16 * vector + j;
        const int pixel = byte / 3;
        const int channel = byte % 3;  // B, G, R
        const int from = channel == 2 ? 2 : pixel / 8;
        const int at = channel == 2 ? pixel : 2 * (pixel % 8) + channel;
        control[static_cast<std::size_t>(j)] = static_cast<std::int8_t>(from == source ? at : -1);
    }
    return control;
}

template <int Vector, int Source>
PIXELS_SSSE3 __m128i Take(__m128i bytes)
{
    static constexpr std::array<std::int8_t, 16> kControl = Gather(Vector, Source);
    return _mm_shuffle_epi8(bytes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kControl.data())));
}

PIXELS_SSSE3 void StorePixels(std::uint8_t* pixels, __m128i blueGreenLow, __m128i blueGreenHigh, __m128i red)
{
    Store(pixels, _mm_or_si128(Take<0, 0>(blueGreenLow), Take<0, 2>(red)));
    Store(pixels + 16, _mm_or_si128(_mm_or_si128(Take<1, 0>(blueGreenLow), Take<1, 1>(blueGreenHigh)), Take<1, 2>(red)));
    Store(pixels + 32, _mm_or_si128(Take<2, 1>(blueGreenHigh), Take<2, 2>(red)));
}

// Eight texels as the lanes of their 24-bit pixels: B | G << 8, and R.
struct TexelLanes {
    __m128i blueGreen;
    __m128i red;
};

template <TextureFormat Format>
PIXELS_SSSE3 TexelLanes SplitTexels(__m128i texels)
{
    constexpr ChannelLayout kFrom = codec::Texel<Format>::kLayout;
    return {_mm_or_si128(MoveChannel<kFrom.blue, Channel{0, 8}>(texels), MoveChannel<kFrom.green, Channel{8, 8}>(texels)),
            MoveChannel<kFrom.red, Channel{0, 8}>(texels)};
}

// The formats' alpha fields are all or nothing of 0xFF's alpha bits: clear means transparent.
template <TextureFormat Format>
PIXELS_SSSE3 TexelLanes ReplaceTransparent(__m128i texels, TexelLanes lanes, TexelLanes transparent)
{
    constexpr std::uint32_t kAlphaField = codec::Texel<Format>::AlphaBits(0xFF);
    if constexpr (kAlphaField == 0) {
        return lanes;
    } else {
        const __m128i clear = _mm_cmpeq_epi16(_mm_and_si128(texels, _mm_set1_epi16(Lane(kAlphaField))),
                                              _mm_setzero_si128());
        return {Select(clear, transparent.blueGreen, lanes.blueGreen), Select(clear, transparent.red, lanes.red)};
    }
}

template <TextureFormat Format>
PIXELS_SSSE3 std::size_t ReadBackTransparent(const std::uint8_t* texels, std::uint8_t* pixels, std::size_t count,
                                             std::uint32_t transparent)
{
    const TexelLanes transparentLanes{_mm_set1_epi16(Lane(transparent & 0xFFFF)),
                                      _mm_set1_epi16(Lane(transparent >> 16 & 0xFF))};
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const __m128i low = Load(texels + 2 * i);
        const __m128i high = Load(texels + 2 * i + 16);
        const TexelLanes first = ReplaceTransparent<Format>(low, SplitTexels<Format>(low), transparentLanes);
        const TexelLanes second = ReplaceTransparent<Format>(high, SplitTexels<Format>(high), transparentLanes);
        StorePixels(pixels + 3 * i, first.blueGreen, second.blueGreen, _mm_packus_epi16(first.red, second.red));
    }
    return i;
}

// codec::Texel::PlaneByte on every 16-bit lane.
template <TextureFormat Format>
PIXELS_SSSE3 __m128i PlaneBytes(__m128i texels)
{
    if constexpr (Format == TextureFormat::A1R5G5B5)
        return _mm_and_si128(_mm_srai_epi16(texels, 15), _mm_set1_epi16(0xFF));
    else if constexpr (Format == TextureFormat::A4R4G4B4)
        return _mm_slli_epi16(_mm_srli_epi16(texels, 12), 4);
    else
        return _mm_set1_epi16(0xFF);
}

template <TextureFormat Format>
PIXELS_SSSE3 std::size_t ReadBackWithPlane(const std::uint8_t* texels, std::uint8_t* pixels, std::uint8_t* plane,
                                           std::size_t count)
{
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const __m128i low = Load(texels + 2 * i);
        const __m128i high = Load(texels + 2 * i + 16);
        const TexelLanes first = SplitTexels<Format>(low);
        const TexelLanes second = SplitTexels<Format>(high);
        StorePixels(pixels + 3 * i, first.blueGreen, second.blueGreen, _mm_packus_epi16(first.red, second.red));
        Store(plane + i, _mm_packus_epi16(PlaneBytes<Format>(low), PlaneBytes<Format>(high)));
    }
    return i;
}

#undef PIXELS_SSSE3

// Formats without alpha ignore the mode.
template <TextureFormat Format>
constexpr PackedTexelRows RowsFor()
{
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
