/*
 * Converts a clipped rectangle of a locked texture level into a host image, row by row.
 * ConvertTextureToHost checks its arguments, resolves them into a ReadBackJob of start pointers
 * and pitches, and calls one row function from a table built at compile time for each format,
 * depth and plane choice. That function either copies whole rows, where the layouts agree, or runs
 * ConvertRow on each. The active row variant counts twice: it picks the table, and for rows with a
 * 3-byte side it also decides which vector rows are used.
 */
#include "driver/pixels/core/readback_conversion.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>

#include "driver/pixels/core/pixel_codecs.h"
#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/row_copy.h"
#include "driver/pixels/core/row_variants.h"
#include "driver/pixels/core/row_walk.h"
#include "driver/pixels/core/transparency.h"

namespace pixels {
namespace {

// Everything the row loop of one read-back needs, resolved before the first row.
struct ReadBackJob {
    // Points at the rectangle's first texel, not at the level's start; target and alpha are offset
    // in the same way.
    const std::uint8_t* source;
    std::ptrdiff_t sourcePitch;
    std::uint8_t* target;
    std::ptrdiff_t targetPitch;
    // Null when the destination has no plane; the row function chosen for such a job never touches
    // it.
    std::uint8_t* alpha;
    std::ptrdiff_t alphaPitch;
    std::int32_t width;
    std::int32_t height;
    // Still a COLORREF here; ConvertRows brings it into the destination's layout, which depends on
    // the depth.
    std::uint32_t transparentColorRef;
};

using ReadBackRowsFunction = void (*)(const ReadBackJob&);

// These pairs hold the same bits in the same places, so their rows are copied as bytes, unused
// bits included. Formats with alpha are absent even where their colours would match, because their
// transparent texels need handling texel by texel.
template <TextureFormat Format, std::int32_t Depth>
constexpr bool kLayoutsAgree = (Format == TextureFormat::R8G8B8 && Depth == 24)
    || (Format == TextureFormat::X8R8G8B8 && Depth == 32) || (Format == TextureFormat::R5G6B5 && Depth == 16)
    || (Format == TextureFormat::X1R5G5B5 && Depth == 15);

// Tries the single-pass vector rows first and falls back to the per-pixel loop. transparent must
// already be in the destination's layout; with Plane set it goes unused, and without Plane the
// alpha span is empty.
template <TextureFormat Format, std::int32_t Depth, bool Plane>
void ConvertRow(std::span<const std::uint8_t> source, std::span<std::uint8_t> target,
                std::span<std::uint8_t> alpha, std::uint32_t transparent)
{
    using Source = codec::Texel<Format>;
    using Target = codec::HostPixel<Depth>;
    using Word = codec::WordFor<Source::kBytes, Target::kBytes>;
    std::uint8_t* plane = alpha.data();
    const std::size_t count = source.size() / Source::kBytes;
    if constexpr (Format == TextureFormat::A8R8G8B8 && Depth == 24) {
        // These rows convert the whole row, its odd pixels at the end included, so nothing is left
        // for the loop below.
        if (const ThreeByteRows* rows = ActiveThreeByteRows()) {
            if constexpr (Plane) rows->readBackWithPlane(source.data(), target.data(), plane, count);
            else rows->readBackTransparent(source.data(), target.data(), count, transparent);
            return;
        }
    }
    // An X8R8G8B8 texel's pixel is its low three bytes, and it is opaque.
    if constexpr (Format == TextureFormat::X8R8G8B8 && Depth == 24) {
        if (const ThreeByteRows* rows = ActiveThreeByteRows()) {
            rows->narrow(source.data(), target.data(), count);
            if constexpr (Plane) std::memset(plane, 0xFF, count);
            return;
        }
    }
    const auto transparentWord = static_cast<Word>(transparent);
    // The byte counts are parameters, not the formats' own sizes, because WalkRow may put 4-byte
    // words in place of a 3-byte side. in and out already point at pixel first, while plane still
    // points at the row's start, hence plane[first + i].
    const auto pixels = [=]<int InBytes, int OutBytes, codec::Access How>(const std::uint8_t* in, std::uint8_t* out,
                                                                         std::size_t first, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const auto texel = static_cast<Word>(codec::Load<InBytes, How>(in + i * InBytes));
            auto pixel = codec::Recode<Source::kLayout, Target::kLayout>(texel);
            // With a plane the colour is stored even for a transparent texel and the plane carries
            // the transparency. Without one, a mask picks between the two colours, so the loop has
            // no branch per pixel. Formats without alpha keep their pixel as it is.
            if constexpr (Plane)
                plane[first + i] = static_cast<std::uint8_t>(Source::PlaneByte(texel));
            else if constexpr (HasAlphaChannel(Format))
                pixel = codec::Select(codec::MaskIf<Word>(Source::IsTransparent(texel)), transparentWord, pixel);
            codec::Store<OutBytes, How>(out + i * OutBytes, pixel);
        }
    };
    if constexpr (Source::kBytes == 2 && Depth == 24) {
        if (const ThreeByteRows* rows = ActiveThreeByteRows()) {
            // The table starts at format 23, so format 23 takes entry 0 and format 26 entry 3.
            const PackedTexelRows& packed = rows->packedTexels[static_cast<int>(Format) - kFirstPackedTexelFormat];
            const std::size_t done = Plane
                ? packed.readBackWithPlane(source.data(), target.data(), plane, count)
                : packed.readBackTransparent(source.data(), target.data(), count, transparent);
            // The packed rows stop at their last whole step. If they answer 32 for a row of 37,
            // the last 5 pixels start at source byte 64, target byte 96 and plane byte 32. Exact
            // access keeps the last 3-byte pixel from being written beyond its end.
            pixels.template operator()<2, 3, codec::Access::Exact>(source.data() + 2 * done,
                                                                   target.data() + 3 * done, done, count - done);
            return;
        }
    }
    // Also reached for 24-bit destinations when the active variant has no 3-byte rows; WalkRow
    // then runs the loop directly on 3-byte pixels.
    codec::WalkRow<Source::kBytes, Target::kBytes>(source.data(), target.data(), count, pixels);
}

template <TextureFormat Format, std::int32_t Depth, bool Plane>
void ConvertRows(const ReadBackJob& job)
{
    const auto count = static_cast<std::size_t>(job.width);
    const std::size_t sourceBytes = count * codec::Texel<Format>::kBytes;
    const std::size_t targetBytes = count * codec::HostPixel<Depth>::kBytes;
    // Worked out once for the job, not per row. Pure red, COLORREF 0x000000FF, becomes 0xF800 at
    // depth 16.
    const std::uint32_t transparent =
        codec::Recode<codec::kRgb888, codec::HostPixel<Depth>::kLayout>(ColorRefToRgb(job.transparentColorRef));
    for (std::int32_t row = 0; row < job.height; ++row) {
        // Pitches are signed, so a negative one walks the image upwards. Without a plane no offset
        // is ever added to the null alpha pointer.
        const std::span<std::uint8_t> alphaRow =
            Plane ? std::span<std::uint8_t>(job.alpha + row * job.alphaPitch, count) : std::span<std::uint8_t>();
        ConvertRow<Format, Depth, Plane>({job.source + row * job.sourcePitch, sourceBytes},
                                         {job.target + row * job.targetPitch, targetBytes}, alphaRow, transparent);
    }
}

// The same rows for the AVX2 variant: everything they call is inlined into them, so
// the compiler's vector code of the row loops is AVX2 code.
template <TextureFormat Format, std::int32_t Depth, bool Plane>
__attribute__((target("avx2"), flatten)) void ConvertRowsAvx2(const ReadBackJob& job)
{
    ConvertRows<Format, Depth, Plane>(job);
}

// Layouts that agree carry no alpha, so a plane only becomes opaque.
template <int Bytes, bool Plane>
void CopyReadBackRows(const ReadBackJob& job)
{
    // One pixel size serves both sides, since layouts that agree are equally wide.
    const auto count = static_cast<std::size_t>(job.width);
    CopyRows(job.source, job.sourcePitch, job.target, job.targetPitch, count * Bytes, job.height);
    if constexpr (Plane) FillRows(job.alpha, job.alphaPitch, count, job.height, 0xFF);
}

template <TextureFormat Format, std::int32_t Depth, bool Plane, bool Avx2>
constexpr ReadBackRowsFunction SelectReadBackRows()
{
    // This must be decided at compile time: ConvertRows for R8G8B8 at depth 24 would instantiate
    // WalkRow with 3 bytes on both sides, which its static_assert rejects.
    if constexpr (kLayoutsAgree<Format, Depth>)
        return &CopyReadBackRows<codec::Texel<Format>::kBytes, Plane>;
    else if constexpr (Avx2)
        return &ConvertRowsAvx2<Format, Depth, Plane>;
    else
        return &ConvertRows<Format, Depth, Plane>;
}

constexpr int kDepthCount = static_cast<int>(std::size(kConvertibleDepths));
// Two cells for each depth: even without a plane, odd with one.
constexpr int kCellsPerFormat = kDepthCount * 2;

// Takes a cell number apart, the reverse of ReadBackCell; the two must change together. If there
// were four depths, cell 13 would be the second format (13 / 8 = 1), the third depth (13 / 2 % 4 =
// 2) and, being odd, a destination with a plane.
template <int Cell, bool Avx2>
constexpr ReadBackRowsFunction ReadBackRowsForCell()
{
    constexpr auto format = static_cast<TextureFormat>(kFirstTextureFormat + Cell / kCellsPerFormat);
    constexpr std::int32_t depth = kConvertibleDepths[Cell / 2 % kDepthCount];
    return SelectReadBackRows<format, depth, Cell % 2 == 1, Avx2>();
}

template <bool Avx2, int... Cells>
constexpr std::array<ReadBackRowsFunction, sizeof...(Cells)> MakeReadBackTable(std::integer_sequence<int, Cells...>)
{
    return {ReadBackRowsForCell<Cells, Avx2>()...};
}

// Indexed by texture format, then destination depth, then whether dest has a plane.
constexpr auto kReadBackTable =
    MakeReadBackTable<false>(std::make_integer_sequence<int, kTextureFormatCount * kCellsPerFormat>{});
// Laid out like kReadBackTable, so that one cell number serves both.
constexpr auto kAvx2ReadBackTable =
    MakeReadBackTable<true>(std::make_integer_sequence<int, kTextureFormatCount * kCellsPerFormat>{});

// The format and depth must have been found valid before this, since the result indexes the table
// unchecked.
int ReadBackCell(std::int32_t format, std::int32_t depth, bool plane)
{
    return TextureFormatIndex(static_cast<TextureFormat>(format)) * kCellsPerFormat + DepthIndex(depth) * 2
        + (plane ? 1 : 0);
}

// The sum is taken in 64 bits, so a start near the 32-bit limit cannot wrap and pass. A start of 4
// and length of 6 fit a size of 10; a start of 5 does not. The length must not be negative, which
// callers ensure by ruling out empty rectangles.
bool SpanFits(std::int32_t start, std::int32_t length, std::int32_t size)
{
    return start >= 0 && std::int64_t{start} + length <= size;
}

}  // namespace

bool ReadBackRectangleFits(const TextureLevelSource& source, const ReadBackRectangle& rectangle,
                           const HostImageTarget& destination)
{
    if (IsEmpty(rectangle)) return true;
    return SpanFits(rectangle.sx, rectangle.width, source.width) && SpanFits(rectangle.sy, rectangle.height, source.height)
        && SpanFits(rectangle.dx, rectangle.width, destination.width)
        && SpanFits(rectangle.dy, rectangle.height, destination.height);
}

ConversionResult ConvertTextureToHost(const TextureLevelSource& source, const ReadBackRectangle& rectangle,
                                      std::uint32_t transparentColorRef, const HostImageTarget& destination)
{
    // The order of these checks decides the answer: an unknown format or depth is reported even
    // for an empty rectangle, while an empty rectangle counts as converted even when the pointers
    // are null.
    if (!IsKnownTextureFormat(source.format)) return ConversionResult::FormatUnknown;
    if (!IsConvertibleDepth(destination.depth)) return ConversionResult::DepthSkipped;
    if (IsEmpty(rectangle)) return ConversionResult::Converted;
    if (source.bits == nullptr || destination.pixels == nullptr
        || !ReadBackRectangleFits(source, rectangle, destination))
        return ConversionResult::Refused;

    const auto format = static_cast<TextureFormat>(source.format);
    const bool plane = destination.alpha != nullptr;
    const std::ptrdiff_t sx = rectangle.sx;
    const std::ptrdiff_t sy = rectangle.sy;
    const std::ptrdiff_t dx = rectangle.dx;
    const std::ptrdiff_t dy = rectangle.dy;
    // Filled by position, so the order must follow the struct's fields. The plane has one byte per
    // pixel, so dx is added to it unscaled. For R5G6B5 with a pitch of 64, texel (3, 2) starts at
    // byte 2 * 64 + 3 * 2 = 134.
    const ReadBackJob job{
        source.bits + sy * source.pitch + sx * BytesPerTexel(format),
        source.pitch,
        destination.pixels + dy * destination.pitch + dx * BytesPerPixel(destination.depth),
        destination.pitch,
        plane ? destination.alpha + dy * destination.alphaPitch + dx : nullptr,
        destination.alphaPitch,
        rectangle.width,
        rectangle.height,
        transparentColorRef,
    };
    // SSE2 and SSSE3 share the plain table; they part later, where ActiveThreeByteRows is asked
    // for each row.
    const auto& table = ActiveRowVariant() == RowVariant::Avx2 ? kAvx2ReadBackTable : kReadBackTable;
    table[ReadBackCell(source.format, destination.depth, plane)](job);
    return ConversionResult::Converted;
}

}  // namespace pixels
