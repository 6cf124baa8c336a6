// Feeds random host images, texture levels, formats, modes and rectangles through
// both conversion directions. AddressSanitizer guards every byte outside the rows
// (row padding is poisoned, the last row ends the allocation); the invariants are
// that the answer is the one the inputs call for, that nothing outside the written
// rectangle changes, and that every written pixel is the reference's.
#include <sanitizer/asan_interface.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/readback_clipping.h"
#include "driver/pixels/core/readback_conversion.h"
#include "driver/pixels/core/upload_conversion.h"
#include "tests/pixels/reference_conversions.h"
#include "tests/pixels/test_images.h"

namespace {

using namespace pixels;

void Require(bool condition)
{
    if (!condition) std::abort();
}

// Rows of rowBytes with poisoned padding between them and nothing after the last.
class GuardedRows {
public:
    GuardedRows(FuzzedDataProvider& input, std::int32_t rowBytes, std::int32_t rows)
        : rowBytes_(rowBytes), rows_(rows), pitch_(rowBytes + input.ConsumeIntegralInRange(0, 7)),
          bytes_(rows > 0 ? static_cast<std::size_t>(rows - 1) * pitch_ + rowBytes : 0)
    {
        for (std::uint8_t& byte : bytes_) byte = input.ConsumeIntegral<std::uint8_t>();
        for (std::int32_t row = 0; row + 1 < rows_; ++row)
            ASAN_POISON_MEMORY_REGION(Row(row) + rowBytes_, pitch_ - rowBytes_);
    }
    ~GuardedRows() { ASAN_UNPOISON_MEMORY_REGION(bytes_.data(), bytes_.size()); }
    GuardedRows(const GuardedRows&) = delete;
    GuardedRows& operator=(const GuardedRows&) = delete;

    std::uint8_t* Row(std::int32_t row) { return bytes_.data() + static_cast<std::size_t>(row) * pitch_; }
    std::uint8_t* Data() { return bytes_.empty() ? nullptr : bytes_.data(); }
    std::int32_t Pitch() const { return pitch_; }

    // The bytes of the rows without their padding.
    std::vector<std::uint8_t> Snapshot()
    {
        std::vector<std::uint8_t> copy;
        for (std::int32_t row = 0; row < rows_; ++row) copy.insert(copy.end(), Row(row), Row(row) + rowBytes_);
        return copy;
    }

private:
    std::int32_t rowBytes_;
    std::int32_t rows_;
    std::int32_t pitch_;
    std::vector<std::uint8_t> bytes_;
};

std::int32_t Coordinate(FuzzedDataProvider& input)
{
    if (input.ConsumeIntegralInRange(0, 15) == 0) return input.ConsumeIntegral<std::int32_t>();
    return input.ConsumeIntegralInRange(-8, 64);
}

int SizeOfPixel(std::int32_t depth) { return std::max(1, BytesPerPixel(std::clamp(depth, 1, 32))); }

int SizeOfTexel(std::int32_t format)
{
    return IsKnownTextureFormat(format) ? BytesPerTexel(static_cast<TextureFormat>(format)) : 4;
}

std::uint32_t Load(const std::vector<std::uint8_t>& rows, std::int32_t rowBytes, std::int32_t x, std::int32_t y,
                   int bytes)
{
    return test::LoadLittleEndian(&rows[static_cast<std::size_t>(y) * rowBytes + x * bytes], bytes);
}

std::int32_t PickDepth(FuzzedDataProvider& input)
{
    static constexpr std::int32_t kDepths[] = {15, 16, 24, 32, 8};
    const int pick = input.ConsumeIntegralInRange(0, 5);
    return pick < 5 ? kDepths[pick] : input.ConsumeIntegralInRange(0, 40);
}

void FuzzUpload(FuzzedDataProvider& input)
{
    const std::int32_t depth = PickDepth(input);
    const std::int32_t width = input.ConsumeIntegralInRange(0, 40);
    const std::int32_t height = input.ConsumeIntegralInRange(0, 40);
    const bool withPlane = input.ConsumeBool();
    const bool withPixels = input.ConsumeIntegralInRange(0, 15) != 0;
    const std::int32_t format = input.ConsumeIntegralInRange(kFirstTextureFormat - 2, kLastTextureFormat + 2);
    const std::int32_t levelWidth = input.ConsumeIntegralInRange(0, 48);
    const std::int32_t levelHeight = input.ConsumeIntegralInRange(0, 48);
    const auto mode = static_cast<TextureTransparencyMode>(input.ConsumeIntegralInRange(0, 3));
    const UploadRectangle rectangle{Coordinate(input), Coordinate(input), Coordinate(input), Coordinate(input)};
    const auto colorRef = input.ConsumeIntegral<std::uint32_t>();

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

    const ConversionResult result = ConvertHostToTexture(source, rectangle, colorRef, mode, target);

    Require(pixels.Snapshot() == pixelsBefore && plane.Snapshot() == planeBefore);
    const std::vector<std::uint8_t> levelAfter = level.Snapshot();
    const bool empty = rectangle.width <= 0 || rectangle.height <= 0;
    const std::int32_t cutWidth = std::min(rectangle.width, levelWidth);
    const std::int32_t cutHeight = std::min(rectangle.height, levelHeight);
    const bool modeValid = static_cast<std::int32_t>(mode) >= 0 && static_cast<std::int32_t>(mode) < 3;
    const bool readable = withPixels && source.pixels != nullptr && modeValid
        && (mode != TextureTransparencyMode::AlphaPlane || withPlane) && UploadRectangleFits(source, rectangle);
    const bool writable = cutWidth <= 0 || cutHeight <= 0 || target.bits != nullptr;

    if (!IsConvertibleDepth(depth)) Require(result == ConversionResult::DepthSkipped);
    else if (!IsKnownTextureFormat(format)) Require(result == ConversionResult::FormatUnknown);
    else if (empty) Require(result == ConversionResult::Converted);
    else Require(result == (readable && writable ? ConversionResult::Converted : ConversionResult::Refused));

    const bool wrote = result == ConversionResult::Converted && !empty;
    for (std::int32_t y = 0; y < levelHeight; ++y) {
        for (std::int32_t x = 0; x < levelWidth; ++x) {
            const std::uint32_t now = Load(levelAfter, levelWidth * texelBytes, x, y, texelBytes);
            if (!wrote || x >= cutWidth || y >= cutHeight) {
                Require(now == Load(levelBefore, levelWidth * texelBytes, x, y, texelBytes));
                continue;
            }
            const std::uint32_t pixel = Load(pixelsBefore, width * pixelBytes, rectangle.x + x, rectangle.y + y, pixelBytes);
            const std::uint8_t planeByte = mode == TextureTransparencyMode::AlphaPlane
                ? planeBefore[static_cast<std::size_t>(rectangle.y + y) * width + rectangle.x + x]
                : std::uint8_t{0};
            Require(now == test::ReferenceUploadTexel(depth, static_cast<TextureFormat>(format), mode, pixel, planeByte, colorRef));
        }
    }
}

void FuzzReadBack(FuzzedDataProvider& input)
{
    const std::int32_t format = input.ConsumeIntegralInRange(kFirstTextureFormat - 2, kLastTextureFormat + 2);
    const std::int32_t levelWidth = input.ConsumeIntegralInRange(0, 40);
    const std::int32_t levelHeight = input.ConsumeIntegralInRange(0, 40);
    const std::int32_t depth = PickDepth(input);
    const std::int32_t width = input.ConsumeIntegralInRange(0, 40);
    const std::int32_t height = input.ConsumeIntegralInRange(0, 40);
    const bool withPlane = input.ConsumeBool();
    const std::int32_t pictureWidth = input.ConsumeIntegralInRange(0, levelWidth + 4);
    const std::int32_t pictureHeight = input.ConsumeIntegralInRange(0, levelHeight + 4);
    const ReadBackRectangle request{Coordinate(input), Coordinate(input), Coordinate(input),
                                    Coordinate(input), Coordinate(input), Coordinate(input)};
    const ClipRectangle clip{Coordinate(input), Coordinate(input), Coordinate(input), Coordinate(input)};
    const auto colorRef = input.ConsumeIntegral<std::uint32_t>();

    const ReadBackRectangle rectangle =
        ClipReadBackRectangle(request, pictureWidth, pictureHeight, clip, width, height);
    if (!IsEmpty(rectangle)) {
        Require(rectangle.sx >= 0 && std::int64_t{rectangle.sx} + rectangle.width <= pictureWidth);
        Require(rectangle.sy >= 0 && std::int64_t{rectangle.sy} + rectangle.height <= pictureHeight);
        Require(rectangle.dx >= std::max(clip.x, 0) && rectangle.dy >= std::max(clip.y, 0));
        Require(std::int64_t{rectangle.dx} + rectangle.width <= std::min<std::int64_t>(std::int64_t{clip.x} + clip.width, width));
        Require(std::int64_t{rectangle.dy} + rectangle.height <= std::min<std::int64_t>(std::int64_t{clip.y} + clip.height, height));
        Require(rectangle.width <= request.width && rectangle.height <= request.height);
    } else {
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

    const ConversionResult result = ConvertTextureToHost(source, rectangle, colorRef, destination);

    Require(level.Snapshot() == levelBefore);
    const bool fits = ReadBackRectangleFits(source, rectangle, destination);
    if (!IsKnownTextureFormat(format)) Require(result == ConversionResult::FormatUnknown);
    else if (!IsConvertibleDepth(depth)) Require(result == ConversionResult::DepthSkipped);
    else if (IsEmpty(rectangle)) Require(result == ConversionResult::Converted);
    else Require(result == (fits && source.bits && destination.pixels ? ConversionResult::Converted : ConversionResult::Refused));

    const bool wrote = result == ConversionResult::Converted && !IsEmpty(rectangle);
    const std::vector<std::uint8_t> pixelsAfter = pixels.Snapshot();
    const std::vector<std::uint8_t> planeAfter = plane.Snapshot();
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t planeAt = static_cast<std::size_t>(y) * width + x;
            const std::uint32_t now = Load(pixelsAfter, width * pixelBytes, x, y, pixelBytes);
            const bool inside = wrote && x >= rectangle.dx && x < rectangle.dx + rectangle.width && y >= rectangle.dy
                && y < rectangle.dy + rectangle.height;
            if (!inside) {
                Require(now == Load(pixelsBefore, width * pixelBytes, x, y, pixelBytes));
                if (withPlane) Require(planeAfter[planeAt] == planeBefore[planeAt]);
                continue;
            }
            const std::uint32_t texel = Load(levelBefore, levelWidth * texelBytes, rectangle.sx + x - rectangle.dx,
                                             rectangle.sy + y - rectangle.dy, texelBytes);
            const test::ReferenceHostPixel expected =
                test::ReferenceReadBack(static_cast<TextureFormat>(format), depth, withPlane, texel, colorRef);
            Require(now == expected.pixel);
            if (withPlane) Require(planeAfter[planeAt] == expected.planeByte);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool()) FuzzUpload(input);
    else FuzzReadBack(input);
    return 0;
}
