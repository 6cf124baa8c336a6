// The values of one textured draw, once the ink, tiling and scale are worked out, the
// steps the textured draws share, and the three ways a draw reaches the render target.
#pragma once

#include <windows.h>

#include <cstdint>

#include "driver/api/d3d_api.h"
#include "driver/api/drawing_api.h"
#include "driver/screen/draw_effect.h"
#include "driver/screen/tiling.h"
#include "host/effect_record.h"

class ScreenSurface;

// A rectangle by its top-left corner and size.
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct TexturedDraw {
    api::Texture* texture = nullptr;
    RECT source{};  // {sx, sy, sx + sw, sy + sh}
    int sw = 0;
    int sh = 0;
    int dx = 0;
    int dy = 0;
    int dw = 0;  // a tiled draw's are the source size: one tile
    int dh = 0;
    // Where a shader ink's background is captured: the destination, or the unturned box.
    PixelBox background;
    std::uint32_t colour = 0xFFFFFFFF;
    bool blending = true;
    int srcBlend = 5;
    int destBlend = 6;
    bool tiled = false;
    TileCounts tiles;
    bool scaled = false;
    bool setsFilter = false;  // scaled, or for the transformed draw, turned
    int filter = 1;           // D3DTEXF_POINT
    api::Effect* effect = nullptr;
    EffectRecord* record = nullptr;
    int backgroundStage = 0;
};

// The colour and blend pair of the ink; nothing drawn yet.
TexturedDraw DrawOfInk(api::Texture* texture, const draw_effect::Ink& ink);
// The shader of the ink, compiled (or attached) on first use; the colour and the
// background stage of a record's ink come from the record.
void ChooseEffect(ScreenSurface& screen, draw_effect::InkShader shader, std::uint32_t param,
                  TexturedDraw& draw);
// No transparency, colour or ink: only the pixels matter, so a copy may do.
bool OnlyPixelsMatter(const TexturedDraw& draw, std::uint32_t code, int transparent);
// Flag 0x04 copies with ONE / ZERO; otherwise an opaque plain draw needs no blending.
void ChooseBlending(TexturedDraw& draw, std::uint32_t code, int transparent, std::uint32_t flags);
// Through the shader path or the plain sprite path, then the texture kept for the scene
// unless the flags say otherwise.
void DrawThroughSprite(ScreenSurface& screen, const TexturedDraw& draw,
                       api::SpritePlacement& placement, std::uint32_t flags);

// Surface to surface into the current render target; false when the platform refuses
// (nothing was drawn).
bool CopyToRenderTarget(ScreenSurface& screen, const TexturedDraw& draw);
// Through the sprite batch with the draw's colour, joining the open batch when the
// states it needs are those of the cache.
void DrawWithSprite(ScreenSurface& screen, const TexturedDraw& draw, api::SpritePlacement& placement);
// The effect's passes around the sprite draws, with background, images and tint.
void DrawWithEffect(ScreenSurface& screen, const TexturedDraw& draw, api::SpritePlacement& placement);

// Where the draw's first sprite goes (scaled draws carry their placement in the scale).
api::SpritePlacement PlacementOf(const ScreenSurface& screen, const TexturedDraw& draw);
// The draw's sprites: one, or one per tile row by row from (dx, dy); of a draw of very
// many tiles, only those that can reach the viewport.
void DrawQuads(ScreenSurface& screen, const TexturedDraw& draw, api::SpritePlacement& placement,
               api::Texture* texture, const RECT& source, std::uint32_t colour);
// Blending, and the blend pair when it is on, through the cache.
void SetBlendStates(ScreenSurface& screen, const TexturedDraw& draw);
// Those, and the filter of a scaled (or turned) draw.
void SetDrawStates(ScreenSurface& screen, const TexturedDraw& draw);
