/*
 * Places tiles on a grid, lets each one draw itself on the screen and turns the back buffer into a
 * labelled image. Painting, labelling and pasting all take their positions from TileCorner, so
 * they agree on where a tile lies. PaintSheet clears, draws inside one scene and reads back;
 * PasteFrames then works on that image in memory and fills the tiles that have no draw function.
 * It needs a sheet of the size SheetSize gives, because pixels are written without a bounds check.
 */
#include "sample/contact_sheet.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "host/records.h"
#include "host/surface_impl.h"
#include "sample/driver_report.h"
#include "sample/sheet_labels.h"

namespace sheet {

namespace {

// The step from one row to the next, 96 + 16 + 8 = 120 pixels. Columns step by kTileSize + kGap =
// 104.
constexpr int kCell = kTileSize + kLabelHeight + kGap;

// The average of the frame's pixels that fall in each pixel of a w x h copy.
void PasteShrunk(rig::Image& sheet, int left, int top, int w, int h, const rig::Image& frame)
{
    for (int y = 0; y < h; ++y) {
        // Target row y averages source rows y0 up to, not including, y1: with 768 rows shrunk to
        // 72, row 1 takes rows 10 to 20. The max keeps one row in the range when the frame is
        // smaller than the target, so the division by count never meets zero.
        const int y0 = y * frame.height / h, y1 = std::max(y0 + 1, (y + 1) * frame.height / h);
        for (int x = 0; x < w; ++x) {
            const int x0 = x * frame.width / w, x1 = std::max(x0 + 1, (x + 1) * frame.width / w);
            std::uint64_t sums[3] = {};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += frame.At(sx, sy) >> (8 * channel) & 0xFF;
            const std::uint64_t count = static_cast<std::uint64_t>(y1 - y0) * (x1 - x0);
            std::uint32_t pixel = 0xFF000000;
            for (int channel = 0; channel < 3; ++channel)
                pixel |= static_cast<std::uint32_t>(sums[channel] / count) << (8 * channel);
            sheet.pixels[static_cast<std::size_t>(top + y) * sheet.width + left + x] = pixel;
        }
    }
}

int Rows()
{
    // Rounds up, so a part-filled last row counts: 15 tiles in 7 columns give 21 / 7 = 3 rows.
    return (static_cast<int>(Tiles().size()) + kColumns - 1) / kColumns;
}

}  // namespace

Size SheetSize()
{
    return {kGap + kColumns * (kTileSize + kGap), kGap + Rows() * kCell};
}

POINT TileCorner(int index)
{
    // Index 9 lies in column 2 of row 1, so its corner is (8 + 2 * 104, 8 + 120) = (216, 128).
    return {kGap + (index % kColumns) * (kTileSize + kGap), kGap + (index / kColumns) * kCell};
}

std::optional<rig::Image> PaintSheet(SurfaceImpl& screen, const rig::Plugin& plugin)
{
    const Size size = SheetSize();
    // Texture surfaces load their pictures through the thread's current screen.
    screen.MakeCurrent();
    // Outside a scene a fill clears its rectangle: the sheet's backdrop, then each tile's.
    screen.FillRect(0, 0, size.width, size.height, RGB(40, 40, 48));
    const std::span<const Tile> tiles = Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const POINT corner = TileCorner(static_cast<int>(i));
        screen.FillRect(corner.x, corner.y, kTileSize, kTileSize, RGB(16, 16, 20));
    }
    screen.BeginRender(0, 0);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const POINT corner = TileCorner(static_cast<int>(i));
        if (tiles[i].draw != nullptr) tiles[i].draw(TileContext{screen, plugin, corner.x, corner.y});
    }
    screen.EndRender();

    // The labels are written into the copy read back, so the screen itself never shows them.
    std::optional<rig::Image> image = rig::ReadBackBuffer(DriverInfoOf(screen).device);
    if (!image) return image;
    std::vector<Label> labels;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const POINT corner = TileCorner(static_cast<int>(i));
        // The label reaches half a gap past the tile on both sides. That makes it 104 pixels wide,
        // the column step, so neighbouring labels touch but do not overlap.
        labels.push_back({RECT{corner.x - kGap / 2, corner.y + kTileSize + 1, corner.x + kTileSize + kGap / 2,
                               corner.y + kTileSize + kLabelHeight},
                          tiles[i].label});
    }
    WriteLabels(*image, labels);
    return image;
}

void PasteFrames(rig::Image& sheet, std::span<const rig::Image* const> frames)
{
    const std::span<const Tile> tiles = Tiles();
    std::size_t next = 0;
    for (std::size_t i = 0; i < tiles.size() && next < frames.size(); ++i) {
        if (tiles[i].draw != nullptr) continue;
        // The frame is taken before its size is checked, so an empty one still uses up its tile
        // and later frames keep their places.
        const rig::Image& frame = *frames[next++];
        if (frame.width <= 0 || frame.height <= 0) continue;
        // The longer side fills the tile; the other keeps the frame's proportions.
        const bool wide = frame.width >= frame.height;
        // A 1024 x 768 frame becomes 96 x 72 and is centred with 12 pixels above and below. The
        // max keeps a very thin frame one pixel thick where the division would give 0.
        const int w = wide ? kTileSize : std::max(1, kTileSize * frame.width / frame.height);
        const int h = wide ? std::max(1, kTileSize * frame.height / frame.width) : kTileSize;
        const POINT corner = TileCorner(static_cast<int>(i));
        PasteShrunk(sheet, corner.x + (kTileSize - w) / 2, corner.y + (kTileSize - h) / 2, w, h, frame);
    }
}

}  // namespace sheet
