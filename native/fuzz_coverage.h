// What the pixel fuzzer reached, printed when the run ends: the table cells that
// converted pixels under each row variant, and the row shapes they met.
#pragma once

#include <cstdint>
#include <cstdio>

#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/row_variants.h"
#include "driver/pixels/core/transparency.h"

namespace pixel_fuzz {

// Row shapes of a conversion that wrote pixels.
enum Shape : int {
    kNarrowRow,       // fewer than 16 pixels: only the rows' tails
    kBlockRow,        // 16 to 255 pixels: whole 16- or 32-pixel steps and a tail
    kWideRow,         // more than one word buffer (256 pixels)
    kTallLevel,       // more than 256 rows
    kPaddedPitch,     // a side whose pitch is more than its row
    kLargePadding,    // padding of more than 64 bytes
    kOddPadding,      // padding that is no multiple of the pixel size
    kShapeCount,
};

inline constexpr const char* kShapeNames[] = {
    "rows under 16 pixels", "rows of 16-255 pixels", "rows over 256 pixels", "over 256 rows",
    "padded pitch",         "padding over 64 bytes", "padding off the pixel size",
};

class Coverage {
public:
    static constexpr int kVariants = static_cast<int>(std::size(pixels::kRowVariants));
    static constexpr int kDepths = 4;
    static constexpr int kUploadCells = kDepths * pixels::kTextureFormatCount * pixels::kTransparencyModeCount;
    static constexpr int kReadBackCells = pixels::kTextureFormatCount * kDepths * 2;

    void Upload(pixels::RowVariant variant, std::int32_t depth, std::int32_t format, pixels::TextureTransparencyMode mode)
    {
        const int cell = (pixels::DepthIndex(depth) * pixels::kTextureFormatCount
                          + pixels::TextureFormatIndex(static_cast<pixels::TextureFormat>(format)))
                * pixels::kTransparencyModeCount
            + static_cast<int>(mode);
        ++upload_[static_cast<int>(variant)][cell];
    }

    void ReadBack(pixels::RowVariant variant, std::int32_t format, std::int32_t depth, bool plane)
    {
        const int cell = (pixels::TextureFormatIndex(static_cast<pixels::TextureFormat>(format)) * kDepths
                          + pixels::DepthIndex(depth))
                * 2
            + (plane ? 1 : 0);
        ++readBack_[static_cast<int>(variant)][cell];
    }

    void Shape(Shape shape) { ++shapes_[shape]; }

    ~Coverage()
    {
        std::printf("pixel fuzzer coverage (conversions that wrote pixels):\n");
        for (int v = 0; v < kVariants; ++v) {
            std::printf("  %-6s upload cells %d of %d, read-back cells %d of %d\n",
                        pixels::RowVariantName(pixels::kRowVariants[v]), Reached(upload_[v], kUploadCells),
                        kUploadCells, Reached(readBack_[v], kReadBackCells), kReadBackCells);
        }
        for (int s = 0; s < kShapeCount; ++s)
            std::printf("  %-28s %llu\n", kShapeNames[s], static_cast<unsigned long long>(shapes_[s]));
    }

private:
    static int Reached(const std::uint64_t* cells, int count)
    {
        int reached = 0;
        for (int i = 0; i < count; ++i) reached += cells[i] != 0;
        return reached;
    }

    std::uint64_t upload_[kVariants][kUploadCells] = {};
    std::uint64_t readBack_[kVariants][kReadBackCells] = {};
    std::uint64_t shapes_[kShapeCount] = {};
};

}  // namespace pixel_fuzz
