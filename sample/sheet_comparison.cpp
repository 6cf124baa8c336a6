/*
 * Decodes a PNG into an image and prints how far two images of equal size lie apart, first as a
 * whole and then for those tiles that differ. Both measurements use the same pixel loop, which is
 * handed a rectangle. Tile positions and labels come from the tile table, so a label is right only
 * when both sheets were laid out in that table's order.
 */
#include "sample/sheet_comparison.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "sample/contact_sheet.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace sheet {

namespace {

struct Difference {
    int largest = 0;
    long differing = 0;
};

// The area leaves out its right and bottom edges and is not clipped, so it must lie inside both
// images. Alpha counts like the colours. For example, 0xFF102030 against 0xFF10283F is one
// differing pixel with channel differences 8 and 15, so the largest becomes 15.
Difference Compare(const rig::Image& a, const rig::Image& b, RECT area)
{
    Difference difference;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t p = a.At(x, y), q = b.At(x, y);
            if (p == q) continue;
            ++difference.differing;
            for (int shift = 0; shift < 32; shift += 8)
                difference.largest = std::max(
                    difference.largest, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
        }
    }
    return difference;
}

}  // namespace

std::optional<rig::Image> ReadPng(const char* path)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<unsigned char> bytes(GetFileSize(file, nullptr));
    DWORD read = 0;
    // A short read counts as a failure, so the decoder never gets a partly filled buffer.
    const bool whole = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size();
    CloseHandle(file);
    if (!whole) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives RGBA bytes whatever layout the file has.
    unsigned char* rgba = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (rgba == nullptr) return std::nullopt;
    rig::Image image{width, height, {}};
    image.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = rgba + 4 * i;
        // Repacked as 0xAARRGGBB: the bytes 10 20 30 FF become 0xFF102030.
        image.pixels.push_back(static_cast<std::uint32_t>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2]);
    }
    stbi_image_free(rgba);
    return image;
}

void PrintComparison(const rig::Image& sheet, const rig::Image& other, const char* otherName)
{
    // Compare reads both images at the same coordinates, so unequal sizes must stop here.
    if (sheet.width != other.width || sheet.height != other.height) {
        std::printf("  against %s: the sheets differ in size (%d x %d and %d x %d)\n", otherName, sheet.width,
                    sheet.height, other.width, other.height);
        return;
    }
    const Difference whole = Compare(sheet, other, RECT{0, 0, sheet.width, sheet.height});
    std::printf("  against %s: largest channel difference %d, pixels differing %ld of %ld\n", otherName,
                whole.largest, whole.differing, static_cast<long>(sheet.pixels.size()));
    const std::span<const Tile> tiles = Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const POINT corner = TileCorner(static_cast<int>(i));
        const Difference tile =
            Compare(sheet, other, RECT{corner.x, corner.y, corner.x + kTileSize, corner.y + kTileSize});
        if (tile.differing != 0)
            std::printf("    %-36s largest %3d, pixels %ld\n", tiles[i].label, tile.largest, tile.differing);
    }
}

}  // namespace sheet
