// Tiles of the inks: a disc with an alpha plane blitted from a texture surface over
// stripes, with each ink code of the effect word and a shader record.
#include <windows.h>

#include <cmath>
#include <cstdint>

#include "host/standin/standin_api.h"
#include "host/surface_impl.h"
#include "sample/tiles/host_pictures.h"
#include "sample/tiles/tiles.h"

namespace sheet {

namespace {

constexpr int kDisc = 64;

// Blue at the centre to white at the rim, opaque inside, fading out at the edge.
SurfaceImpl* MakeDisc()
{
    SurfaceImpl* disc = ZovsCreateMemorySurface(kDisc, kDisc, 32, 1);
    if (disc == nullptr) return nullptr;
    for (int y = 0; y < kDisc; ++y) {
        std::uint8_t* row = ZovsSurfaceRow(disc, y);
        std::uint8_t* alpha = ZovsSurfaceAlphaRow(disc, y);
        for (int x = 0; x < kDisc; ++x) {
            const double dx = x - 31.5, dy = y - 31.5;
            const double distance = std::sqrt(dx * dx + dy * dy);
            row[4 * x] = 0xC0;
            row[4 * x + 1] = static_cast<std::uint8_t>(y * 4);
            row[4 * x + 2] = static_cast<std::uint8_t>(x * 4);
            row[4 * x + 3] = 0;
            alpha[x] = distance < 24 ? 255 : distance > 31 ? 0 : static_cast<std::uint8_t>(255 * (31 - distance) / 7);
        }
    }
    return disc;
}

void DrawInk(const TileContext& c, std::uint32_t effect, std::uint32_t param)
{
    COLORREF corners[4] = {RGB(30, 30, 60), RGB(90, 40, 40), RGB(40, 90, 40), RGB(200, 200, 200)};
    c.screen.FillGradient(c.x, c.y, kTileSize, kTileSize, corners, 0);
    // Stripes under the disc, so that what blends shows it.
    for (int i = 0; i < 4; ++i)
        c.screen.FillRect(c.x, c.y + 22 + i * 16, kTileSize, 8, i % 2 == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    SurfaceImpl* disc = MakeDisc();
    SurfaceImpl* prototype = c.plugin.Prototype(6);
    SurfaceImpl* texture = disc != nullptr && prototype != nullptr ? prototype->CreateInstance(kDisc, kDisc) : nullptr;
    if (texture != nullptr && texture->LoadFromSurface(disc) != 0)
        texture->Blit(&c.screen, c.x + (kTileSize - kDisc) / 2, c.y + (kTileSize - kDisc) / 2, 0, 0, kDisc, kDisc, 1,
                      effect, param, 0);
    if (texture != nullptr) texture->Destroy();
    if (disc != nullptr) disc->Destroy();
}

}  // namespace

void DrawPlainInk(const TileContext& c) { DrawInk(c, 0, 0); }
void DrawSemiTransparentInk(const TileContext& c) { DrawInk(c, 1, 64); }
void DrawAdditiveInk(const TileContext& c) { DrawInk(c, 9, 0); }
void DrawSubtractiveInk(const TileContext& c) { DrawInk(c, 0x100B, 0xFF808080); }
void DrawInvertInk(const TileContext& c) { DrawInk(c, 2, 0); }
void DrawGrayscaleInk(const TileContext& c) { DrawInk(c, 10, 0); }
void DrawColouredInk(const TileContext& c) { DrawInk(c, 0x1000, 0xC0FF8040); }

// The record's effect multiplies by its colour parameter; the record is let go once the
// draw is done (its passes ran at once).
void DrawShaderRecordInk(const TileContext& c)
{
    EffectRecord* record = MakeTintRecord(0xFF40FF80);
    if (record == nullptr) return;
    DrawInk(c, 13, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(record)));
    c.screen.DetachEffect(record);
    ZovsDestroyEffectRecord(record);
}

}  // namespace sheet
