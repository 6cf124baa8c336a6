// The rows of one vector kind V, as row_variants.h hands them out: each has every step
// inlined into it. Included by the variant's table file after V's header.
#pragma once

#include "driver/pixels/core/packed_texel_steps.h"
#include "driver/pixels/core/row_variants.h"
#include "driver/pixels/core/three_byte_steps.h"

// Needs PIXELS_ROW_TARGET from V's header, and is undefined again at the end so that the name
// stays local to these rows.
#define PIXELS_ROW __attribute__((flatten)) PIXELS_ROW_TARGET

namespace pixels {
namespace {
namespace vector_rows {

using Mode = TextureTransparencyMode;

// Converts the whole row, rest included, so the caller has nothing to finish, unlike with the
// packed rows below.
template <typename V>
PIXELS_ROW void Widen(const std::uint8_t* pixels, std::uint32_t* words, std::size_t count)
{
    three_byte::Widen<V>(pixels, words, count);
}

template <typename V>
PIXELS_ROW void Narrow(const std::uint8_t* words, std::uint8_t* pixels, std::size_t count)
{
    three_byte::Narrow<V>(words, pixels, count);
}

template <typename V>
PIXELS_ROW void ReadBackTransparent(const std::uint8_t* texels, std::uint8_t* pixels, std::size_t count,
                                    std::uint32_t transparent)
{
    three_byte::ReadBackTransparent<V>(texels, pixels, count, transparent);
}

template <typename V>
PIXELS_ROW void ReadBackWithPlane(const std::uint8_t* texels, std::uint8_t* pixels, std::uint8_t* plane,
                                  std::size_t count)
{
    three_byte::ReadBackWithPlane<V>(texels, pixels, plane, count);
}

// Passes on the number of pixels converted; ConvertRow finishes the row from there. The plane
// pointer may be null unless How is AlphaPlane.
template <typename V, TextureFormat Format, Mode How>
PIXELS_ROW std::size_t UploadPacked(const std::uint8_t* pixels, const std::uint8_t* plane, std::uint8_t* texels,
                                    std::size_t count, std::uint32_t key)
{
    return packed::Upload<V, Format, How>(pixels, plane, texels, count, key);
}

// Like UploadPacked, it hands back the count from the packed step, so a caller must look at the
// result and not take the row as complete.
template <typename V, TextureFormat Format>
PIXELS_ROW std::size_t ReadBackPackedTransparent(const std::uint8_t* texels, std::uint8_t* pixels,
                                                 std::size_t count, std::uint32_t transparent)
{
    return packed::ReadBackTransparent<V, Format>(texels, pixels, count, transparent);
}

template <typename V, TextureFormat Format>
PIXELS_ROW std::size_t ReadBackPackedWithPlane(const std::uint8_t* texels, std::uint8_t* pixels,
                                               std::uint8_t* plane, std::size_t count)
{
    return packed::ReadBackWithPlane<V, Format>(texels, pixels, plane, count);
}

// Formats without alpha ignore the mode.
template <typename V, TextureFormat Format>
constexpr PackedTexelRows PackedRows()
{
    // With both modes folded to Opaque, the three upload entries of a format without alpha are the
    // same function, and no keyed or plane code is instantiated for it.
    constexpr Mode kKeyed = HasAlphaChannel(Format) ? Mode::ColorKey : Mode::Opaque;
    constexpr Mode kPlane = HasAlphaChannel(Format) ? Mode::AlphaPlane : Mode::Opaque;
    // The upload entries must stand in the order of the enum values, Opaque 0, ColorKey 1,
    // AlphaPlane 2, since ConvertRow indexes them with the mode's number.
    return {{&UploadPacked<V, Format, Mode::Opaque>, &UploadPacked<V, Format, kKeyed>,
             &UploadPacked<V, Format, kPlane>},
            &ReadBackPackedTransparent<V, Format>,
            &ReadBackPackedWithPlane<V, Format>};
}

template <typename V>
constexpr ThreeByteRows Rows()
{
    // ConvertRow finds a packed entry by its format's distance from kFirstPackedTexelFormat, so
    // these four must keep the order of the TextureFormat values. A swap would still compile, but
    // would write texels in the wrong layout.
    return {&Widen<V>,
            &Narrow<V>,
            &ReadBackTransparent<V>,
            &ReadBackWithPlane<V>,
            {PackedRows<V, TextureFormat::R5G6B5>(), PackedRows<V, TextureFormat::X1R5G5B5>(),
             PackedRows<V, TextureFormat::A1R5G5B5>(), PackedRows<V, TextureFormat::A4R4G4B4>()}};
}

}  // namespace vector_rows
}  // namespace
}  // namespace pixels

#undef PIXELS_ROW
