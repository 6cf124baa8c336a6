// The steps of the rows between 3-byte pixels and 2-byte texels, written once for any
// vector kind V (row_vector_ssse3.h, row_vector_avx2.h). The pixels' bytes are
// shuffled into 16-bit lanes and every channel moves in them as codec::MoveChannel
// moves it, so the rows give the bits of the per-pixel loop. V works on 16-pixel
// groups, one per 16-byte part of its vectors (V::kGroups of them), and provides the
// group loads and stores; everything else is lane-wise. A row converts its whole steps
// and answers how many pixels that was. Included after V's header, which sets the
// instruction set; internal linkage, so that each file's copy stays its own.
#pragma once

#ifndef PIXELS_ROW_TARGET
#error "include a row_vector_*.h header first"
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "driver/pixels/core/pixel_codecs.h"
#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/transparency.h"

namespace pixels {
namespace {
namespace packed {

using codec::Channel;
using codec::ChannelLayout;
using Mode = TextureTransparencyMode;

constexpr short Lane(std::uint32_t value) { return static_cast<short>(value); }

// codec::MoveChannel on every 16-bit lane.
template <typename V, Channel From, Channel To>
PIXELS_ROW_TARGET typename V::Vector MoveChannel(typename V::Vector lanes)
{
    constexpr int kKept = std::min(From.width, To.width);
    constexpr int kFromLow = From.position + From.width - kKept;
    constexpr int kToLow = To.position + To.width - kKept;
    const auto mask = V::Set16(Lane(((1u << kKept) - 1) << kToLow));
    if constexpr (kFromLow >= kToLow) return V::And(V::template ShiftRight16<kFromLow - kToLow>(lanes), mask);
    else return V::And(V::template ShiftLeft16<kToLow - kFromLow>(lanes), mask);
}

// whenTrue where mask is set, whenFalse elsewhere.
template <typename V>
PIXELS_ROW_TARGET typename V::Vector Select(typename V::Vector mask, typename V::Vector whenTrue,
                                            typename V::Vector whenFalse)
{
    return V::Or(V::And(mask, whenTrue), V::AndNot(mask, whenFalse));
}

// Eight pixels of each group as two vectors of lanes: R << 8 | G, and B.
template <typename V>
struct PixelLanes {
    typename V::Vector redGreen;
    typename V::Vector blue;
};

// The 48 bytes of each group's pixels as lanes of its pixels 0 to 7 and 8 to 15.
template <typename V>
PIXELS_ROW_TARGET std::array<PixelLanes<V>, 2> SplitPixels(typename V::Vector a, typename V::Vector b,
                                                           typename V::Vector c)
{
    // Four pixels of 12 bytes: their R << 8 | G lanes low, their B lanes high.
    const auto split = V::Bytes({1, 2, 4, 5, 7, 8, 10, 11, 0, -1, 3, -1, 6, -1, 9, -1});
    const auto s0 = V::Shuffle(a, split);
    const auto s1 = V::Shuffle(V::template Align<12>(b, a), split);
    const auto s2 = V::Shuffle(V::template Align<8>(c, b), split);
    const auto s3 = V::Shuffle(V::template ShiftBytesRight<4>(c), split);
    return {{{V::UnpackLow64(s0, s1), V::UnpackHigh64(s0, s1)}, {V::UnpackLow64(s2, s3), V::UnpackHigh64(s2, s3)}}};
}

template <typename V, TextureFormat Format, Mode How>
PIXELS_ROW_TARGET typename V::Vector EightTexels(PixelLanes<V> pixels, typename V::Vector planeLanes,
                                                 PixelLanes<V> key)
{
    using Texel = codec::Texel<Format>;
    constexpr ChannelLayout kTo = Texel::kLayout;
    const auto colour = V::Or(V::Or(MoveChannel<V, Channel{8, 8}, kTo.red>(pixels.redGreen),
                                    MoveChannel<V, Channel{0, 8}, kTo.green>(pixels.redGreen)),
                              MoveChannel<V, Channel{0, 8}, kTo.blue>(pixels.blue));
    const auto alpha = V::Set16(Lane(Texel::AlphaBits(0xFF)));
    if constexpr (How == Mode::Opaque) {
        return V::Or(colour, alpha);
    } else if constexpr (How == Mode::ColorKey) {
        const auto keyed =
            V::And(V::Equal16(pixels.redGreen, key.redGreen), V::Equal16(pixels.blue, key.blue));
        return V::Or(colour, V::AndNot(keyed, alpha));
    } else {
        const auto clear = V::Equal16(planeLanes, V::Zero());
        return V::Or(colour, V::AndNot(clear, alpha));
    }
}

template <typename V, TextureFormat Format, Mode How>
PIXELS_ROW_TARGET std::size_t Upload(const std::uint8_t* pixels, const std::uint8_t* plane, std::uint8_t* texels,
                                     std::size_t count, std::uint32_t key)
{
    constexpr std::size_t kStep = 16 * V::kGroups;
    const PixelLanes<V> keyLanes{V::Set16(Lane(key >> 8 & 0xFFFF)), V::Set16(Lane(key & 0xFF))};
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const std::uint8_t* in = pixels + 3 * i;
        const std::array<PixelLanes<V>, 2> lanes =
            SplitPixels<V>(V::LoadGroups(in, 48), V::LoadGroups(in + 16, 48), V::LoadGroups(in + 32, 48));
        auto planeLow = V::Zero();
        auto planeHigh = V::Zero();
        if constexpr (How == Mode::AlphaPlane) {
            const auto bytes = V::LoadGroups(plane + i, 16);
            planeLow = V::UnpackLow8(bytes, V::Zero());
            planeHigh = V::UnpackHigh8(bytes, V::Zero());
        }
        std::uint8_t* out = texels + 2 * i;
        V::StoreGroups(out, 32, EightTexels<V, Format, How>(lanes[0], planeLow, keyLanes));
        V::StoreGroups(out + 16, 32, EightTexels<V, Format, How>(lanes[1], planeHigh, keyLanes));
    }
    return i;
}

// Shuffle control for 16 of the 48 bytes of a group's pixels (part 0, 1 or 2), taking
// what comes from source 0 or 1 (B | G << 8 lanes of pixels 0-7, 8-15) or 2 (the R bytes).
constexpr std::array<std::int8_t, 16> Gather(int part, int source)
{
    std::array<std::int8_t, 16> control{};
    for (int j = 0; j < 16; ++j) {
        const int byte = 16 * part + j;
        const int pixel = byte / 3;
        const int channel = byte % 3;  // B, G, R
        const int from = channel == 2 ? 2 : pixel / 8;
        const int at = channel == 2 ? pixel : 2 * (pixel % 8) + channel;
        control[static_cast<std::size_t>(j)] = static_cast<std::int8_t>(from == source ? at : -1);
    }
    return control;
}

template <typename V, int Part, int Source>
PIXELS_ROW_TARGET typename V::Vector Take(typename V::Vector bytes)
{
    static constexpr std::array<std::int8_t, 16> kControl = Gather(Part, Source);
    return V::Shuffle(bytes, V::Bytes(kControl));
}

template <typename V>
PIXELS_ROW_TARGET void StorePixels(std::uint8_t* pixels, typename V::Vector blueGreenLow,
                                   typename V::Vector blueGreenHigh, typename V::Vector red)
{
    V::StoreGroups(pixels, 48, V::Or(Take<V, 0, 0>(blueGreenLow), Take<V, 0, 2>(red)));
    V::StoreGroups(pixels + 16, 48,
                   V::Or(V::Or(Take<V, 1, 0>(blueGreenLow), Take<V, 1, 1>(blueGreenHigh)), Take<V, 1, 2>(red)));
    V::StoreGroups(pixels + 32, 48, V::Or(Take<V, 2, 1>(blueGreenHigh), Take<V, 2, 2>(red)));
}

// Eight texels of each group as the lanes of their 24-bit pixels: B | G << 8, and R.
template <typename V>
struct TexelLanes {
    typename V::Vector blueGreen;
    typename V::Vector red;
};

template <typename V, TextureFormat Format>
PIXELS_ROW_TARGET TexelLanes<V> SplitTexels(typename V::Vector texels)
{
    constexpr ChannelLayout kFrom = codec::Texel<Format>::kLayout;
    return {V::Or(MoveChannel<V, kFrom.blue, Channel{0, 8}>(texels),
                  MoveChannel<V, kFrom.green, Channel{8, 8}>(texels)),
            MoveChannel<V, kFrom.red, Channel{0, 8}>(texels)};
}

// The formats' alpha fields are all or nothing of 0xFF's alpha bits: clear means transparent.
template <typename V, TextureFormat Format>
PIXELS_ROW_TARGET TexelLanes<V> ReplaceTransparent(typename V::Vector texels, TexelLanes<V> lanes,
                                                   TexelLanes<V> transparent)
{
    constexpr std::uint32_t kAlphaField = codec::Texel<Format>::AlphaBits(0xFF);
    if constexpr (kAlphaField == 0) {
        return lanes;
    } else {
        const auto clear = V::Equal16(V::And(texels, V::Set16(Lane(kAlphaField))), V::Zero());
        return {Select<V>(clear, transparent.blueGreen, lanes.blueGreen), Select<V>(clear, transparent.red, lanes.red)};
    }
}

template <typename V, TextureFormat Format>
PIXELS_ROW_TARGET std::size_t ReadBackTransparent(const std::uint8_t* texels, std::uint8_t* pixels,
                                                  std::size_t count, std::uint32_t transparent)
{
    constexpr std::size_t kStep = 16 * V::kGroups;
    const TexelLanes<V> transparentLanes{V::Set16(Lane(transparent & 0xFFFF)),
                                         V::Set16(Lane(transparent >> 16 & 0xFF))};
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const auto low = V::LoadGroups(texels + 2 * i, 32);
        const auto high = V::LoadGroups(texels + 2 * i + 16, 32);
        const TexelLanes<V> first = ReplaceTransparent<V, Format>(low, SplitTexels<V, Format>(low), transparentLanes);
        const TexelLanes<V> second =
            ReplaceTransparent<V, Format>(high, SplitTexels<V, Format>(high), transparentLanes);
        StorePixels<V>(pixels + 3 * i, first.blueGreen, second.blueGreen, V::PackUnsigned16(first.red, second.red));
    }
    return i;
}

// codec::Texel::PlaneByte on every 16-bit lane.
template <typename V, TextureFormat Format>
PIXELS_ROW_TARGET typename V::Vector PlaneBytes(typename V::Vector texels)
{
    if constexpr (Format == TextureFormat::A1R5G5B5)
        return V::And(V::template ShiftRightSigned16<15>(texels), V::Set16(0xFF));
    else if constexpr (Format == TextureFormat::A4R4G4B4)
        return V::template ShiftLeft16<4>(V::template ShiftRight16<12>(texels));
    else
        return V::Set16(0xFF);
}

template <typename V, TextureFormat Format>
PIXELS_ROW_TARGET std::size_t ReadBackWithPlane(const std::uint8_t* texels, std::uint8_t* pixels,
                                                std::uint8_t* plane, std::size_t count)
{
    constexpr std::size_t kStep = 16 * V::kGroups;
    std::size_t i = 0;
    for (; i + kStep <= count; i += kStep) {
        const auto low = V::LoadGroups(texels + 2 * i, 32);
        const auto high = V::LoadGroups(texels + 2 * i + 16, 32);
        const TexelLanes<V> first = SplitTexels<V, Format>(low);
        const TexelLanes<V> second = SplitTexels<V, Format>(high);
        StorePixels<V>(pixels + 3 * i, first.blueGreen, second.blueGreen, V::PackUnsigned16(first.red, second.red));
        V::StoreGroups(plane + i, 16, V::PackUnsigned16(PlaneBytes<V, Format>(low), PlaneBytes<V, Format>(high)));
    }
    return i;
}

}  // namespace packed
}  // namespace
}  // namespace pixels
