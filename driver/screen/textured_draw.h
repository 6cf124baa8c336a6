// The values of one textured draw, once the ink, tiling and scale are worked out, and
// the three ways it reaches the render target.
#pragma once

#include <windows.h>

#include <cstdint>

#include "driver/api/d3d_api.h"
#include "driver/api/drawing_api.h"
#include "driver/screen/tiling.h"
#include "host/effect_record.h"

class ScreenSurface;

struct TexturedDraw {
    api::Texture* texture = nullptr;
    RECT source{};  // {sx, sy, sx + sw, sy + sh}
    int sw = 0;
    int sh = 0;
    int dx = 0;
    int dy = 0;
    int dw = 0;  // a tiled draw's are the source size: one tile
    int dh = 0;
    std::uint32_t colour = 0xFFFFFFFF;
    bool blending = true;
    int srcBlend = 5;
    int destBlend = 6;
    bool tiled = false;
    TileCounts tiles;
    bool scaled = false;
    int filter = 1;  // D3DTEXF_POINT
    api::Effect* effect = nullptr;
    EffectRecord* record = nullptr;
    int backgroundStage = 0;
};

// Surface to surface into the current render target; false when the platform refuses
// (nothing was drawn).
bool CopyToRenderTarget(ScreenSurface& screen, const TexturedDraw& draw);
// Through the sprite batch with the draw's colour, joining the open batch when the
// states it needs are those of the cache.
void DrawWithSprite(ScreenSurface& screen, const TexturedDraw& draw);
// The effect's passes around the sprite draws, with background, images and tint.
void DrawWithEffect(ScreenSurface& screen, const TexturedDraw& draw);

// Where the draw's first sprite goes (scaled draws carry their placement in the scale).
api::SpritePlacement PlacementOf(const ScreenSurface& screen, const TexturedDraw& draw);
// The draw's sprites: one, or one per tile row by row from (dx, dy).
void DrawQuads(ScreenSurface& screen, const TexturedDraw& draw, api::SpritePlacement& placement,
               api::Texture* texture, const RECT& source, std::uint32_t colour);
// Blending, and the blend pair when it is on, through the cache.
void SetBlendStates(ScreenSurface& screen, const TexturedDraw& draw);
// Those, and the filter of a scaled draw.
void SetDrawStates(ScreenSurface& screen, const TexturedDraw& draw);
