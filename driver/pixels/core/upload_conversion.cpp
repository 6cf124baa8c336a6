/*
 * Converts a rectangle of a host image into the texels of a texture level; for formats with alpha,
 * the mode makes it opaque, keyed by colour or read from a plane. ConvertHostToTexture checks its
 * arguments, cuts the size to the level and packs pointers, pitches and key forms into one
 * UploadJob. Depth, format and mode then pick a row loop from a table built at compile time, so
 * the pixel loop need not test them. Pairs with equal layouts are copied; the others go row by row
 * through ConvertRow, which gives 24-bit to 2-byte rows to vector code when such rows are active.
 */
#include "driver/pixels/core/upload_conversion.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "driver/pixels/core/pixel_codecs.h"
#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/row_copy.h"
#include "driver/pixels/core/row_variants.h"
#include "driver/pixels/core/row_walk.h"

namespace pixels {
namespace {

// Everything the row loop of one upload needs, resolved before the first row.
struct UploadJob {
    // The rectangle's first pixel, not the image's: x and y are already added in.
    const std::uint8_t* source;
    std::ptrdiff_t sourcePitch;
    // One byte per pixel, starting at the rectangle; null unless the mode is AlphaPlane.
    const std::uint8_t* alpha;
    std::ptrdiff_t alphaPitch;
    std::uint8_t* target;
    std::ptrdiff_t targetPitch;
    // Width and height are already cut to the level and are above 0.
    std::int32_t width;
    std::int32_t height;
    TransparentForms key;
    // The 5-5-5 word whose widened colour is the 24-bit form, or a value no masked
    // 15-bit pixel has when the form has a channel that is not a multiple of 8.
    std::uint32_t widenedKey555;
};

using UploadRowsFunction = void (*)(const UploadJob&);

// Pairs whose pixels can be copied as they are. The unused X bits then reach the texture with
// whatever the host had in them.
template <std::int32_t Depth, TextureFormat Format>
constexpr bool kLayoutsAgree = (Depth == 15 && Format == TextureFormat::X1R5G5B5)
    || (Depth == 16 && Format == TextureFormat::R5G6B5) || (Depth == 24 && Format == TextureFormat::R8G8B8)
    || (Depth == 32 && Format == TextureFormat::X8R8G8B8);

// The pixel bits that a colour key compares at each depth: X and bit 15 do not count.
template <std::int32_t Depth>
constexpr std::uint32_t kKeyedBits = Depth == 16 ? 0xFFFF : Depth == 15 ? 0x7FFF : 0x00FFFFFF;

// At depth 15 an A8R8G8B8 texel compares its widened colour, so only keys whose
// channels are multiples of 8 can match; the 1- and 4-bit alpha formats compare bits 0-14.
template <std::int32_t Depth, TextureFormat Format>
std::uint32_t KeyFor(const UploadJob& job)
{
    // The key must be in the form of the unconverted source pixel. COLORREF 0x000000F8, a red,
    // gives 0xF800 at depth 16, 0x7C00 at depth 15 and 0xF80000 at 24 and 32.
    if constexpr (Depth == 16) return job.key.rgb565;
    else if constexpr (Depth == 15 && Format == TextureFormat::A8R8G8B8) return job.widenedKey555;
    else if constexpr (Depth == 15) return job.key.rgb555;
    else return job.key.rgb24;
}

template <std::int32_t Depth, TextureFormat Format, TextureTransparencyMode Mode>
void ConvertRow(std::span<const std::uint8_t> source, std::span<const std::uint8_t> alpha,
                std::span<std::uint8_t> target, std::uint32_t key)
{
    using Source = codec::HostPixel<Depth>;
    using Target = codec::Texel<Format>;
    using Word = codec::WordFor<Source::kBytes, Target::kBytes>;
    // Null in the modes without a plane; the loop reads it in the AlphaPlane branch alone.
    const std::uint8_t* plane = alpha.data();
    const auto keyWord = static_cast<Word>(key);
    // Converts count pixels from in to out. These two already point at the piece to convert, but
    // plane points at the row's start, so first gives the piece's offset in the row.
    const auto pixels = [=]<int InBytes, int OutBytes, codec::Access How>(const std::uint8_t* in, std::uint8_t* out,
                                                                         std::size_t first, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const auto pixel = static_cast<Word>(codec::Load<InBytes, How>(in + i * InBytes));
            auto texel = codec::Recode<Source::kLayout, Target::kLayout>(pixel);
            if constexpr (Mode == TextureTransparencyMode::Opaque) {
                // Alpha is put in with OR, which can set bits but not clear them, so Recode has to
                // leave the alpha bits 0.
                texel |= static_cast<Word>(Target::AlphaBits(0xFF));
            } else if constexpr (Mode == TextureTransparencyMode::AlphaPlane) {
                texel |= static_cast<Word>(Target::AlphaBits(plane[first + i]));
            } else {
                // All ones for a pixel that differs from the key and 0 for a keyed one. At depth
                // 16 with key 0xF800, pixel 0xF800 gets alpha 0 and 0xF801 gets alpha 0xFF.
                const auto opaque = static_cast<Word>(~codec::MaskIf<Word>((pixel & kKeyedBits<Depth>) == keyWord));
                // A keyed 32-bit pixel leaves no colour behind in A8R8G8B8.
                if constexpr (Depth == 32 && Format == TextureFormat::A8R8G8B8)
                    texel = (texel | Target::AlphaBits(0xFF)) & opaque;
                else
                    texel |= static_cast<Word>(Target::AlphaBits(opaque & 0xFF));
            }
            codec::Store<OutBytes, How>(out + i * OutBytes, texel);
        }
    };
    const std::size_t count = target.size() / Target::kBytes;
    if constexpr (Depth == 24 && Target::kBytes == 2) {
        if (const ThreeByteRows* rows = ActiveThreeByteRows()) {
            // The table holds just the 2-byte formats, so the index counts from the first of them;
            // its order must follow the enum's.
            const PackedTexelRows& packed = rows->packedTexels[static_cast<int>(Format) - kFirstPackedTexelFormat];
            // The vector row returns how many pixels it converted, which may be fewer than count.
            const std::size_t done =
                packed.upload[static_cast<int>(Mode)](source.data(), plane, target.data(), count, key);
            // Finishes the row pixel by pixel. If 32 of 35 pixels are done, it starts 96 bytes
            // into the source, 64 into the target and at plane byte 32, for 3 pixels.
            pixels.template operator()<3, 2, codec::Access::Exact>(source.data() + 3 * done,
                                                                   target.data() + 2 * done, done, count - done);
            return;
        }
    }
    codec::WalkRow<Source::kBytes, Target::kBytes>(source.data(), target.data(), count, pixels);
}

template <std::int32_t Depth, TextureFormat Format, TextureTransparencyMode Mode>
void ConvertRows(const UploadJob& job)
{
    constexpr bool kReadsPlane = Mode == TextureTransparencyMode::AlphaPlane;
    const auto count = static_cast<std::size_t>(job.width);
    const std::size_t sourceBytes = count * codec::HostPixel<Depth>::kBytes;
    const std::size_t targetBytes = count * codec::Texel<Format>::kBytes;
    // The key is the same for all rows, so it is chosen once, outside the loop.
    const std::uint32_t key = KeyFor<Depth, Format>(job);
    for (std::int32_t row = 0; row < job.height; ++row) {
        // Without a plane job.alpha is null, so the row gets an empty span and no offset is added
        // to the pointer.
        const std::span<const std::uint8_t> alphaRow = kReadsPlane
            ? std::span<const std::uint8_t>(job.alpha + row * job.alphaPitch, count)
            : std::span<const std::uint8_t>();
        ConvertRow<Depth, Format, Mode>({job.source + row * job.sourcePitch, sourceBytes}, alphaRow,
                                        {job.target + row * job.targetPitch, targetBytes}, key);
    }
}

// The same rows for the AVX2 variant: everything they call is inlined into them, so
// the compiler's vector code of the row loops is AVX2 code.
template <std::int32_t Depth, TextureFormat Format, TextureTransparencyMode Mode>
__attribute__((target("avx2"), flatten)) void ConvertRowsAvx2(const UploadJob& job)
{
    ConvertRows<Depth, Format, Mode>(job);
}

// The row length is the pixels' bytes, not the pitch, so padding behind a row is not part of the
// copy.
template <int Bytes>
void CopyUploadRows(const UploadJob& job)
{
    CopyRows(job.source, job.sourcePitch, job.target, job.targetPitch,
             static_cast<std::size_t>(job.width) * Bytes, job.height);
}

// Formats without alpha ignore the mode, so their three cells share one loop.
template <std::int32_t Depth, TextureFormat Format, TextureTransparencyMode Mode, bool Avx2>
constexpr UploadRowsFunction SelectUploadRows()
{
    // The layout test comes before the mode matters, so a plain copy serves all three modes and
    // both tables.
    constexpr TextureTransparencyMode kMode = HasAlphaChannel(Format) ? Mode : TextureTransparencyMode::Opaque;
    if constexpr (kLayoutsAgree<Depth, Format>)
        return &CopyUploadRows<codec::HostPixel<Depth>::kBytes>;
    else if constexpr (Avx2)
        return &ConvertRowsAvx2<Depth, Format, kMode>;
    else
        return &ConvertRows<Depth, Format, kMode>;
}

constexpr int kCellsPerDepth = kTextureFormatCount * kTransparencyModeCount;

// Takes a cell number apart, the reverse of UploadCell: cell 5 is mode 2 (AlphaPlane), the second
// format and the first depth. A change to the order in one must be made in the other.
template <int Cell, bool Avx2>
constexpr UploadRowsFunction UploadRowsForCell()
{
    constexpr std::int32_t depth = kConvertibleDepths[Cell / kCellsPerDepth];
    constexpr auto format =
        static_cast<TextureFormat>(kFirstTextureFormat + Cell / kTransparencyModeCount % kTextureFormatCount);
    constexpr auto mode = static_cast<TextureTransparencyMode>(Cell % kTransparencyModeCount);
    return SelectUploadRows<depth, format, mode, Avx2>();
}

template <bool Avx2, int... Cells>
constexpr std::array<UploadRowsFunction, sizeof...(Cells)> MakeUploadTable(std::integer_sequence<int, Cells...>)
{
    return {UploadRowsForCell<Cells, Avx2>()...};
}

// Indexed by source depth, then real format, then mode.
constexpr auto kUploadTable = MakeUploadTable<false>(std::make_integer_sequence<int, 4 * kCellsPerDepth>{});
// Has the same cell order as kUploadTable, so one UploadCell index serves both.
constexpr auto kAvx2UploadTable = MakeUploadTable<true>(std::make_integer_sequence<int, 4 * kCellsPerDepth>{});

// Checks nothing itself: depth, format and mode must have passed the tests in
// ConvertHostToTexture, or the index could lie outside the table.
int UploadCell(std::int32_t depth, std::int32_t format, TextureTransparencyMode mode)
{
    return DepthIndex(depth) * kCellsPerDepth
        + TextureFormatIndex(static_cast<TextureFormat>(format)) * kTransparencyModeCount
        + static_cast<int>(mode);
}

// An enum class with a fixed underlying type can hold any int32 value, so a mode cast from a
// number is tested before it becomes a table index.
bool IsTransparencyMode(TextureTransparencyMode mode)
{
    const auto value = static_cast<std::int32_t>(mode);
    return value >= 0 && value < kTransparencyModeCount;
}

}  // namespace

bool UploadRectangleFits(const HostImageSource& source, const UploadRectangle& rectangle)
{
    if (rectangle.width <= 0 || rectangle.height <= 0) return true;
    // Summed in 64 bits, because x = 2147483647 with width 1 would overflow an int32 and could
    // then seem to fit.
    const std::int64_t right = std::int64_t{rectangle.x} + rectangle.width;
    const std::int64_t bottom = std::int64_t{rectangle.y} + rectangle.height;
    return rectangle.x >= 0 && rectangle.y >= 0 && right <= source.width && bottom <= source.height;
}

// The order of the checks decides the result: an unknown depth or format is reported even for an
// empty rectangle, while an empty rectangle counts as converted even with null pixels or an
// invalid mode.
ConversionResult ConvertHostToTexture(const HostImageSource& source, const UploadRectangle& rectangle,
                                      std::uint32_t transparentColorRef, TextureTransparencyMode mode,
                                      const TextureLevelTarget& target)
{
    if (!IsConvertibleDepth(source.depth)) return ConversionResult::DepthSkipped;
    if (!IsKnownTextureFormat(target.format)) return ConversionResult::FormatUnknown;
    if (rectangle.width <= 0 || rectangle.height <= 0) return ConversionResult::Converted;
    const bool readsPlane = mode == TextureTransparencyMode::AlphaPlane;
    // The full rectangle must fit the image, even if the cut to the level below would bring it
    // inside.
    if (!IsTransparencyMode(mode) || source.pixels == nullptr || (readsPlane && source.alpha == nullptr)
        || !UploadRectangleFits(source, rectangle))
        return ConversionResult::Refused;

    // A level smaller than the rectangle takes only what fits.
    const std::int32_t width = std::min(rectangle.width, target.width);
    const std::int32_t height = std::min(rectangle.height, target.height);
    // A level without any area needs no memory, so this comes before the null test of its bits.
    if (width <= 0 || height <= 0) return ConversionResult::Converted;
    if (target.bits == nullptr) return ConversionResult::Refused;

    const TransparentForms forms = MakeTransparentForms(transparentColorRef);
    // Widened before the multiplication, so that y * pitch is not computed in 32 bits where
    // pointers are 64 bits wide.
    const std::ptrdiff_t x = rectangle.x;
    const std::ptrdiff_t y = rectangle.y;
    // The last field tests the low three bits of each channel. Key 0xF80000 has none set and gives
    // 0x7C00; 0xFF0000 gives 0xFFFF, which a pixel masked with 0x7FFF cannot equal.
    const UploadJob job{
        source.pixels + y * source.pitch + x * BytesPerPixel(source.depth),
        source.pitch,
        readsPlane ? source.alpha + y * source.alphaPitch + x : nullptr,
        source.alphaPitch,
        target.bits,
        target.pitch,
        width,
        height,
        forms,
        (forms.rgb24 & 0x070707) == 0 ? forms.rgb555 : 0xFFFFu,
    };
    const auto& table = ActiveRowVariant() == RowVariant::Avx2 ? kAvx2UploadTable : kUploadTable;
    table[UploadCell(source.depth, target.format, mode)](job);
    return ConversionResult::Converted;
}

}  // namespace pixels
