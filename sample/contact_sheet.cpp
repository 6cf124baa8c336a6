#include "sample/contact_sheet.h"

#include <windows.h>

#include "host/records.h"
#include "host/surface_impl.h"
#include "sample/driver_report.h"
#include "sample/sheet_labels.h"

namespace sheet {

namespace {

constexpr int kCell = kTileSize + kLabelHeight + kGap;

int Rows()
{
    return (static_cast<int>(Tiles().size()) + kColumns - 1) / kColumns;
}

}  // namespace

Size SheetSize()
{
    return {kGap + kColumns * (kTileSize + kGap), kGap + Rows() * kCell};
}

POINT TileCorner(int index)
{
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
        tiles[i].draw(TileContext{screen, plugin, corner.x, corner.y});
    }
    screen.EndRender();

    std::optional<rig::Image> image = rig::ReadBackBuffer(DriverInfoOf(screen).device);
    if (!image) return image;
    std::vector<Label> labels;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const POINT corner = TileCorner(static_cast<int>(i));
        labels.push_back({RECT{corner.x - kGap / 2, corner.y + kTileSize + 1, corner.x + kTileSize + kGap / 2,
                               corner.y + kTileSize + kLabelHeight},
                          tiles[i].label});
    }
    WriteLabels(*image, labels);
    return image;
}

}  // namespace sheet
