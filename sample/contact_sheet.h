// The sample's contact sheet: one labelled tile per thing the plug-in draws, each tile
// drawn by a function of its own through the host's surface operations only.
#pragma once

#include <optional>
#include <span>

#include "rig/rig.h"

class SurfaceImpl;

namespace sheet {

inline constexpr int kTileSize = 96;
inline constexpr int kLabelHeight = 16;
inline constexpr int kGap = 8;
inline constexpr int kColumns = 7;

// What a tile function is given: the screen, inside an open scene, and the prototypes
// of the plug-in's other surface kinds. A tile draws inside the square of kTileSize at
// (x, y) and leaves the screen inside the scene, as it found it.
struct TileContext {
    SurfaceImpl& screen;
    const rig::Plugin& plugin;
    int x;
    int y;
};

struct Tile {
    const char* label;  // what the tile shows, printed under it
    // Null: the tile shows a frame drawn outside the sheet's scene, pasted in by
    // PasteFrames once the sheet is read back.
    void (*draw)(const TileContext& context);
};

// Every tile, in the order of the sheet (tile_table.cpp).
std::span<const Tile> Tiles();

struct Size {
    int width;
    int height;
};

Size SheetSize();
// The top-left corner of tile `index`'s square.
POINT TileCorner(int index);

// Draws every tile on the screen and answers the sheet read back through the device
// the driver record names, with the labels written under the tiles; empty when the
// back buffer cannot be read.
std::optional<rig::Image> PaintSheet(SurfaceImpl& screen, const rig::Plugin& plugin);

// Each frame shrunk to fit its tile, into the tiles without a draw function in order.
void PasteFrames(rig::Image& sheet, std::span<const rig::Image* const> frames);

}  // namespace sheet
