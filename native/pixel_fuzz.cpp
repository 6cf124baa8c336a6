// Feeds random host images, texture levels, formats, modes and rectangles through
// both conversion directions, under every row variant this processor runs. Images
// range from empty to rows of thousands of pixels and levels of thousands of rows,
// with pitch padding from none to kilobytes. AddressSanitizer guards every byte
// outside the rows (row padding is poisoned, the last row ends the allocation); the
// invariants are that the answer is the one the inputs call for, that nothing outside
// the written rectangle changes, and that every written pixel is the reference's.
// What was reached is printed when the run ends.
#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/readback_clipping.h"
#include "driver/pixels/core/readback_conversion.h"
#include "driver/pixels/core/row_variants.h"
#include "driver/pixels/core/upload_conversion.h"
#include "fuzz_choices.h"
#include "fuzz_coverage.h"
#include "tests/pixels/reference_conversions.h"
#include "tests/pixels/test_images.h"

namespace {

using namespace pixels;

// One input makes one case: its choices fix sizes, formats and rectangles, and what is left fills
// the buffers. The fuzz functions work out the expected answer from those choices, snapshot the
// buffers, then run the same case under each available row variant, restoring the destination in
// between. Afterwards each destination pixel is compared, either with the reference or with its
// old value. A failed condition aborts, which the fuzzer records as a crash along with the input.
// The order of the draws is part of a saved input's meaning: moving one changes the case that the
// input replays.
void Require(bool condition)
{
    if (!condition) std::abort();
}

// Rows of rowBytes with poisoned padding between them and nothing after the last.
// The first bytes come from the input, the rest from the choices' generator.
class GuardedRows {
public:
    // The padding is drawn before any content, and pitch_ is declared ahead of bytes_ because the
    // size depends on it. Three rows of 12 bytes at a pitch of 16 take 2 * 16 + 12 = 44 bytes, so
    // a read past the last row leaves the allocation at once. No rows means no bytes.
    GuardedRows(pixel_fuzz::Choices& input, std::int32_t rowBytes, std::int32_t rows)
        : rowBytes_(rowBytes), rows_(rows), pitch_(rowBytes + Padding(input)),
          bytes_(rows > 0 ? static_cast<std::size_t>(rows - 1) * pitch_ + rowBytes : 0)
    {
        const std::vector<std::uint8_t> given = input.Bytes(std::min<std::size_t>(bytes_.size(), 4096));
        std::copy(given.begin(), given.end(), bytes_.begin());
        for (std::size_t i = given.size(); i < bytes_.size(); ++i) bytes_[i] = static_cast<std::uint8_t>(input.Next());
        // The last row is left out because no padding follows it; poisoning there would reach
        // beyond the allocation.
        for (std::int32_t row = 0; row + 1 < rows_; ++row)
            ASAN_POISON_MEMORY_REGION(Row(row) + rowBytes_, pitch_ - rowBytes_);
    }
    // Poison marks belong to addresses, not to the vector, so they are lifted before bytes_ gives
    // its memory back.
    ~GuardedRows() { ASAN_UNPOISON_MEMORY_REGION(bytes_.data(), bytes_.size()); }
    // A copy would have to read the poisoned padding, which AddressSanitizer reports, and its own
    // padding would carry no marks.
    GuardedRows(const GuardedRows&) = delete;
    GuardedRows& operator=(const GuardedRows&) = delete;

    std::uint8_t* Row(std::int32_t row) { return bytes_.data() + static_cast<std::size_t>(row) * pitch_; }
    // Null for an empty buffer, which the expected answers below rely on. An image of width 0 may
    // still be non-null: with three rows and 5 bytes of padding it holds 10 bytes.
    std::uint8_t* Data() { return bytes_.empty() ? nullptr : bytes_.data(); }
    std::int32_t Pitch() const { return pitch_; }

    std::int32_t Padding() const { return pitch_ - rowBytes_; }

    // Puts back rows that Snapshot took.
    void Restore(const std::vector<std::uint8_t>& snapshot)
    {
        // A snapshot is packed, so it is indexed by rowBytes_ while the buffer goes by pitch_.
        // With 12-byte rows at a pitch of 16, row 2 is read from offset 24 and written at offset
        // 32.
        for (std::int32_t row = 0; row < rows_; ++row)
            std::copy_n(snapshot.begin() + static_cast<std::ptrdiff_t>(row) * rowBytes_, rowBytes_, Row(row));
    }

    // The bytes of the rows without their padding.
    std::vector<std::uint8_t> Snapshot()
    {
        // Copies row by row, since one copy of the whole buffer would touch the poisoned padding.
        std::vector<std::uint8_t> copy;
        for (std::int32_t row = 0; row < rows_; ++row) copy.insert(copy.end(), Row(row), Row(row) + rowBytes_);
        return copy;
    }

private:
    static std::int32_t Padding(pixel_fuzz::Choices& input)
    {
        // Six draws in eight give 0 to 7 bytes, which covers no padding and odd alignments. The
        // others give up to 4096 bytes, or a multiple of four up to 256.
        switch (input.Range(0, 7)) {
        case 6: return input.Range(8, 4096);
        case 7: return input.Range(0, 64) * 4;
        default: return input.Range(0, 7);
        }
    }

    std::int32_t rowBytes_;
    std::int32_t rows_;
    std::int32_t pitch_;
    std::vector<std::uint8_t> bytes_;
};

// Counts build up over all inputs of the process and are printed by the destructor at normal exit.
// An abort from Require skips destructors, so a failing run prints no table.
pixel_fuzz::Coverage coverage;

// Most images are small; some have rows of thousands of pixels or thousands of rows,
// never more than kMostPixels in all.
constexpr std::int64_t kMostPixels = std::int64_t{1} << 18;

std::int32_t Extent(pixel_fuzz::Choices& input)
{
    // Six draws in eight stay at 40 or below, which keeps most cases fast; the other two reach
    // rows and heights beyond 256.
    switch (input.Range(0, 7)) {
    case 6: return input.Range(41, 1100);
    case 7: return input.Range(1100, 4100);
    default: return input.Range(0, 40);
    }
}

// A height cut so that the image stays within kMostPixels.
std::int32_t Cut(std::int32_t height, std::int32_t width)
{
    // Division by zero is avoided for empty rows, which hold no pixels at any height. A width of
    // 4100 allows 262144 / 4100 = 63 rows, and a smaller height is left as it is.
    return width == 0 ? height : static_cast<std::int32_t>(std::min<std::int64_t>(height, kMostPixels / width));
}

// The width has to be drawn first, because the limit on the height depends on it.
std::int32_t ExtentBeside(pixel_fuzz::Choices& input, std::int32_t width)
{
    return Cut(Extent(input), width);
}

// Neither number is checked: start may be negative and length may be zero, negative or reach past
// the image.
struct Span {
    std::int32_t start;
    std::int32_t length;
};

// Mostly a span inside an image of `extent` (the whole of it when the input has run
// out), else one crossing its edges, at times any numbers at all.
Span SpanIn(pixel_fuzz::Choices& input, std::int32_t extent)
{
    switch (input.Range(0, 7)) {
    // Braces evaluate their elements from left to right, so start always takes its bytes of input
    // before length. As function arguments the two draws could come in either order, depending on
    // the compiler.
    case 6: return {input.Range(-8, extent + 8), input.Range(-8, extent + 8)};
    case 7: return {input.Any<std::int32_t>(), input.Any<std::int32_t>()};
    default: {
        const std::int32_t start = input.Range(0, extent);
        // Takes a cut off what remains after start. With extent 40, start 10 and a draw of 5 the
        // length is 25, covering 10 to 34; a start at the extent leaves length 0.
        return {start, extent - start - input.Range(0, extent - start)};
    }
    }
}

// Callers pass the size of the rectangle actually written, not that of the image, and for each
// side its padding and pixel size.
void CountShapes(std::int32_t width, std::int32_t height, std::initializer_list<std::pair<std::int32_t, int>> sides)
{
    // The limits are inclusive at 256: a row of 256 pixels counts as a block row and one of 257 as
    // wide.
    coverage.Shape(width < 16 ? pixel_fuzz::kNarrowRow : width <= 256 ? pixel_fuzz::kBlockRow : pixel_fuzz::kWideRow);
    if (height > 256) coverage.Shape(pixel_fuzz::kTallLevel);
    for (const auto& [padding, pixelBytes] : sides) {
        if (padding > 0) coverage.Shape(pixel_fuzz::kPaddedPitch);
        if (padding > 64) coverage.Shape(pixel_fuzz::kLargePadding);
        // The padding tests are independent, so one side can count three times: 70 bytes beside
        // 3-byte pixels are padded, large and odd, as 70 % 3 is 1.
        if (padding % pixelBytes != 0) coverage.Shape(pixel_fuzz::kOddPadding);
    }
}

// Depths the conversions skip still need a buffer. Clamping to 1 to 32 and the floor of one byte
// keep its rows sensible and the remainder in CountShapes free of a zero divisor.
int SizeOfPixel(std::int32_t depth) { return std::max(1, BytesPerPixel(std::clamp(depth, 1, 32))); }

// An unknown format gets 4 bytes a texel, so that the level exists and the answer can be blamed on
// the format alone.
int SizeOfTexel(std::int32_t format)
{
    return IsKnownTextureFormat(format) ? BytesPerTexel(static_cast<TextureFormat>(format)) : 4;
}

std::uint32_t Load(const std::vector<std::uint8_t>& rows, std::int32_t rowBytes, std::int32_t x, std::int32_t y,
                   int bytes)
{
    // Rows come from a snapshot, so rowBytes is the packed row length and not the pitch. Pixel 3
    // of row 2, with 12-byte rows of 3-byte pixels, starts at 2 * 12 + 3 * 3 = 33.
    return test::LoadLittleEndian(&rows[static_cast<std::size_t>(y) * rowBytes + x * bytes], bytes);
}

std::int32_t PickDepth(pixel_fuzz::Choices& input)
{
    static constexpr std::int32_t kDepths[] = {15, 16, 24, 32, 8};
    // Five of the six picks use the table; the sixth takes any depth from 0 to 40, so the skipping
    // path is exercised as well.
    const int pick = input.Range(0, 5);
    return pick < 5 ? kDepths[pick] : input.Range(0, 40);
}

// A level's extent: most often near the image's, so that whole rows convert.
std::int32_t LevelExtent(pixel_fuzz::Choices& input, std::int32_t imageExtent)
{
    if (input.Bool()) return Extent(input);
    // Gives the image's extent plus or minus 8, so the level cuts the rectangle in some cases and
    // leaves room in others. An image of 3 with a draw of 16 would give -5, hence the floor at 0.
    return std::max(0, imageExtent - input.Range(0, 16) + 8);
}

// Mostly one of the known formats, at times one just outside them.
std::int32_t PickFormat(pixel_fuzz::Choices& input)
{
    static constexpr std::int32_t kOutside[] = {kFirstTextureFormat - 2, kFirstTextureFormat - 1,
                                                kLastTextureFormat + 1, kLastTextureFormat + 2};
    const int pick = input.Range(0, kTextureFormatCount + 1);
    // Two of the picks lie past the known formats and lead to the four numbers next to the range,
    // where a bound that is off by one would show.
    return pick < kTextureFormatCount ? kFirstTextureFormat + pick : kOutside[input.Range(0, 3)];
}

void FuzzUpload(pixel_fuzz::Choices& input)
{
    const std::int32_t depth = PickDepth(input);
    const std::int32_t width = Extent(input);
    const std::int32_t height = ExtentBeside(input, width);
    const bool withPlane = input.Bool();
    // One case in sixteen passes a null pixel pointer, which must be refused once there is
    // something to convert.
    const bool withPixels = input.Range(0, 15) != 15;
    const std::int32_t format = PickFormat(input);
    const std::int32_t levelWidth = LevelExtent(input, width);
    const std::int32_t levelHeight = Cut(LevelExtent(input, height), levelWidth);
    // The draw goes one past the last valid mode on purpose; modeValid below expects 3 to be
    // refused.
    const auto mode = static_cast<TextureTransparencyMode>(input.Range(0, 3));
    const Span across = SpanIn(input, width);
    const Span down = SpanIn(input, height);
    const UploadRectangle rectangle{across.start, down.start, across.length, down.length};
    const auto colorRef = input.Any<std::uint32_t>();

    const int pixelBytes = SizeOfPixel(depth);
    const int texelBytes = SizeOfTexel(format);
    GuardedRows pixels(input, width * pixelBytes, height);
    GuardedRows plane(input, withPlane ? width : 0, withPlane ? height : 0);
    GuardedRows level(input, levelWidth * texelBytes, levelHeight);
    const HostImageSource source{withPixels ? pixels.Data() : nullptr, pixels.Pitch(), withPlane ? plane.Data() : nullptr,
                                 plane.Pitch(), depth, width, height};
    const TextureLevelTarget target{level.Data(), level.Pitch(), format, levelWidth, levelHeight};
    const std::vector<std::uint8_t> pixelsBefore = pixels.Snapshot();
    const std::vector<std::uint8_t> planeBefore = plane.Snapshot();
    const std::vector<std::uint8_t> levelBefore = level.Snapshot();

    const bool empty = rectangle.width <= 0 || rectangle.height <= 0;
    // Texels are written from the level's top left corner, so a rectangle larger than the level
    // loses its right and bottom parts. This cut size bounds the comparison further down.
    const std::int32_t cutWidth = std::min(rectangle.width, levelWidth);
    const std::int32_t cutHeight = std::min(rectangle.height, levelHeight);
    const bool modeValid = static_cast<std::int32_t>(mode) >= 0 && static_cast<std::int32_t>(mode) < 3;
    // The whole rectangle has to fit the image, not just the part left after the cut. The plane
    // matters in AlphaPlane mode alone; in the others a missing one is no reason to refuse.
    const bool readable = withPixels && source.pixels != nullptr && modeValid
        && (mode != TextureTransparencyMode::AlphaPlane || withPlane) && UploadRectangleFits(source, rectangle);
    // A null level is acceptable when the cut leaves nothing to write: a level of width 0 still
    // answers Converted.
    const bool writable = cutWidth <= 0 || cutHeight <= 0 || target.bits != nullptr;

    for (const RowVariant variant : kRowVariants) {
        // False means that this variant cannot run here, so it is passed over. The others all get
        // the same case and have to match the same reference.
        if (!ForceRowVariant(variant)) continue;
        // Without this, a variant that wrote nothing could pass on the correct texels left by the
        // one before it.
        level.Restore(levelBefore);
        const ConversionResult result = ConvertHostToTexture(source, rectangle, colorRef, mode, target);

        Require(pixels.Snapshot() == pixelsBefore && plane.Snapshot() == planeBefore);
        // The order of these tests is the order of precedence: with both depth and format unusable
        // the answer is DepthSkipped, and an empty rectangle counts as converted even when the
        // pointers are null.
        if (!IsConvertibleDepth(depth)) Require(result == ConversionResult::DepthSkipped);
        else if (!IsKnownTextureFormat(format)) Require(result == ConversionResult::FormatUnknown);
        else if (empty) Require(result == ConversionResult::Converted);
        else Require(result == (readable && writable ? ConversionResult::Converted : ConversionResult::Refused));

        // Converted alone does not mean that texels changed, since empty rectangles and empty
        // levels get the same answer.
        const bool wrote = result == ConversionResult::Converted && !empty && cutWidth > 0 && cutHeight > 0;
        if (wrote) {
            coverage.Upload(variant, depth, format, mode);
            CountShapes(cutWidth, cutHeight, {{pixels.Padding(), pixelBytes}, {level.Padding(), texelBytes}});
        }
        const std::vector<std::uint8_t> levelAfter = level.Snapshot();
        for (std::int32_t y = 0; y < levelHeight; ++y) {
            for (std::int32_t x = 0; x < levelWidth; ++x) {
                const std::uint32_t now = Load(levelAfter, levelWidth * texelBytes, x, y, texelBytes);
                // When nothing was written this holds for every texel; otherwise it catches writes
                // to the right of the cut rectangle or below it.
                if (!wrote || x >= cutWidth || y >= cutHeight) {
                    Require(now == Load(levelBefore, levelWidth * texelBytes, x, y, texelBytes));
                    continue;
                }
                // Reads the snapshot, so the reference works from bytes that the conversion cannot
                // have touched. Converted implies that the rectangle fits, which keeps these
                // indices inside the image.
                const std::uint32_t pixel =
                    Load(pixelsBefore, width * pixelBytes, rectangle.x + x, rectangle.y + y, pixelBytes);
                const std::uint8_t planeByte = mode == TextureTransparencyMode::AlphaPlane
                    ? planeBefore[static_cast<std::size_t>(rectangle.y + y) * width + rectangle.x + x]
                    : std::uint8_t{0};
                Require(now == test::ReferenceUploadTexel(depth, static_cast<TextureFormat>(format), mode, pixel,
                                                          planeByte, colorRef));
            }
        }
    }
}

void FuzzReadBack(pixel_fuzz::Choices& input)
{
    const std::int32_t format = PickFormat(input);
    const std::int32_t levelWidth = Extent(input);
    const std::int32_t levelHeight = ExtentBeside(input, levelWidth);
    const std::int32_t depth = PickDepth(input);
    const std::int32_t width = LevelExtent(input, levelWidth);
    const std::int32_t height = Cut(LevelExtent(input, levelHeight), width);
    const bool withPlane = input.Bool();
    // The picture within the level, at times past it.
    const std::int32_t pictureWidth = levelWidth - input.Range(0, levelWidth)
        + (input.Range(0, 15) == 15 ? 4 : 0);
    // One time in sixteen the picture is made 4 rows taller, which can push it past the level. The
    // clipped rectangle may then fail to fit the level, and the conversion has to refuse it.
    const std::int32_t pictureHeight = levelHeight - input.Range(0, levelHeight)
        + (input.Range(0, 15) == 15 ? 4 : 0);
    const Span across = SpanIn(input, width);
    const Span down = SpanIn(input, height);
    const Span sourceAcross = SpanIn(input, pictureWidth);
    const Span sourceDown = SpanIn(input, pictureHeight);
    // Only the starts of the two source spans are used. Width and height come from the destination
    // spans, so the request can run past the picture and leave the cutting to
    // ClipReadBackRectangle.
    const ReadBackRectangle request{across.start, down.start, sourceAcross.start, sourceDown.start, across.length,
                                    down.length};
    const Span clipAcross = SpanIn(input, width);
    const Span clipDown = SpanIn(input, height);
    const ClipRectangle clip{clipAcross.start, clipDown.start, clipAcross.length, clipDown.length};
    const auto colorRef = input.Any<std::uint32_t>();

    const ReadBackRectangle rectangle =
        ClipReadBackRectangle(request, pictureWidth, pictureHeight, clip, width, height);
    if (!IsEmpty(rectangle)) {
        // The sums are 64 bits wide because clip and request may hold any int32: 2147483647 + 1
        // would overflow in 32 bits and spoil the check itself.
        Require(rectangle.sx >= 0 && std::int64_t{rectangle.sx} + rectangle.width <= pictureWidth);
        Require(rectangle.sy >= 0 && std::int64_t{rectangle.sy} + rectangle.height <= pictureHeight);
        Require(rectangle.dx >= std::max(clip.x, 0) && rectangle.dy >= std::max(clip.y, 0));
        Require(std::int64_t{rectangle.dx} + rectangle.width <= std::min<std::int64_t>(std::int64_t{clip.x} + clip.width, width));
        Require(std::int64_t{rectangle.dy} + rectangle.height <= std::min<std::int64_t>(std::int64_t{clip.y} + clip.height, height));
        Require(rectangle.width <= request.width && rectangle.height <= request.height);
    } else {
        // An empty result has to be all zeros, not a leftover position with no size.
        Require(rectangle == ReadBackRectangle{});
    }

    const int texelBytes = SizeOfTexel(format);
    const int pixelBytes = SizeOfPixel(depth);
    GuardedRows level(input, levelWidth * texelBytes, levelHeight);
    GuardedRows pixels(input, width * pixelBytes, height);
    GuardedRows plane(input, withPlane ? width : 0, withPlane ? height : 0);
    const TextureLevelSource source{level.Data(), level.Pitch(), format, levelWidth, levelHeight};
    const HostImageTarget destination{pixels.Data(), pixels.Pitch(), withPlane ? plane.Data() : nullptr,
                                      plane.Pitch(), depth, width, height};
    const std::vector<std::uint8_t> levelBefore = level.Snapshot();
    const std::vector<std::uint8_t> pixelsBefore = pixels.Snapshot();
    const std::vector<std::uint8_t> planeBefore = plane.Snapshot();
    // Clipping kept the rectangle inside the picture and the host image, but the picture may be
    // larger than the level, so the fit is still open. It does not depend on the row variant and
    // is worked out once.
    const bool fits = ReadBackRectangleFits(source, rectangle, destination);

    for (const RowVariant variant : kRowVariants) {
        if (!ForceRowVariant(variant)) continue;
        pixels.Restore(pixelsBefore);
        plane.Restore(planeBefore);
        const ConversionResult result = ConvertTextureToHost(source, rectangle, colorRef, destination);

        Require(level.Snapshot() == levelBefore);
        // Here the format takes precedence over the depth, the reverse of the upload: with both
        // unusable the answer is FormatUnknown.
        if (!IsKnownTextureFormat(format)) Require(result == ConversionResult::FormatUnknown);
        else if (!IsConvertibleDepth(depth)) Require(result == ConversionResult::DepthSkipped);
        else if (IsEmpty(rectangle)) Require(result == ConversionResult::Converted);
        else Require(result == (fits && source.bits && destination.pixels ? ConversionResult::Converted : ConversionResult::Refused));

        const bool wrote = result == ConversionResult::Converted && !IsEmpty(rectangle);
        if (wrote) {
            coverage.ReadBack(variant, format, depth, withPlane);
            CountShapes(rectangle.width, rectangle.height, {{level.Padding(), texelBytes}, {pixels.Padding(), pixelBytes}});
        }
        const std::vector<std::uint8_t> pixelsAfter = pixels.Snapshot();
        const std::vector<std::uint8_t> planeAfter = plane.Snapshot();
        for (std::int32_t y = 0; y < height; ++y) {
            for (std::int32_t x = 0; x < width; ++x) {
                const std::size_t planeAt = static_cast<std::size_t>(y) * width + x;
                const std::uint32_t now = Load(pixelsAfter, width * pixelBytes, x, y, pixelBytes);
                // These sums cannot overflow, since the clipped rectangle lies within the host
                // image. If nothing was written, every pixel counts as outside and must be
                // unchanged.
                const bool inside = wrote && x >= rectangle.dx && x < rectangle.dx + rectangle.width
                    && y >= rectangle.dy && y < rectangle.dy + rectangle.height;
                if (!inside) {
                    Require(now == Load(pixelsBefore, width * pixelBytes, x, y, pixelBytes));
                    // Without a plane the snapshots are empty and planeAt would index past their
                    // end.
                    if (withPlane) Require(planeAfter[planeAt] == planeBefore[planeAt]);
                    continue;
                }
                // Maps the host pixel back to its texel: with sx 5 and dx 10, host column 12 comes
                // from level column 7.
                const std::uint32_t texel = Load(levelBefore, levelWidth * texelBytes, rectangle.sx + x - rectangle.dx,
                                                 rectangle.sy + y - rectangle.dy, texelBytes);
                const test::ReferenceHostPixel expected =
                    test::ReferenceReadBack(static_cast<TextureFormat>(format), depth, withPlane, texel, colorRef);
                Require(now == expected.pixel);
                if (withPlane) Require(planeAfter[planeAt] == expected.planeByte);
            }
        }
    }
}

}  // namespace

// libFuzzer calls this once per input, in one process, so coverage is the state that carries over
// from call to call. A single Choices object goes by reference through all draws; a copy would
// hand out the same choices again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pixel_fuzz::Choices input(data, size);
    if (input.Bool()) FuzzUpload(input);
    else FuzzReadBack(input);
    return 0;
}
