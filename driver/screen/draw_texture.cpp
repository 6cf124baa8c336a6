// Every blit of every surface kind ends here: a source rectangle of a texture drawn into
// the device's current render target with an ink, at the source size, stretched or
// tiled; copied surface to surface when nothing but the pixels matter.
#include <cstdint>

#include "driver/screen/draw_effect.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/textured_draw.h"

namespace {

constexpr int kPointFilter = 1;  // D3DTEXF_POINT

}  // namespace

int ScreenSurface::DrawTexture(int dx, int dy, int dw, int dh, api::Texture* texture, int sx, int sy,
                               int sw, int sh, int transparent, std::uint32_t effect,
                               std::uint32_t param, std::uint32_t flags)
{
    if (device == nullptr || (sceneNesting == 0 && TopRenderTarget() == nullptr) || sprite == nullptr)
        return 0;

    const draw_effect::Ink ink = draw_effect::InkOf(effect, param);
    if (ink.drawsNothing) return 1;
    TexturedDraw draw = DrawOfInk(texture, ink);
    ChooseEffect(*this, ink.shader, param, draw);
    if ((draw.colour & draw_effect::kAlphaMask) == 0) return 1;

    draw.tiled = (flags & draw_flags::kTile) != 0;
    if (draw.tiled) {
        draw.tiles = TilesFor(dw, dh, sw, sh);
        dw = sw;
        dh = sh;
    }
    draw.dx = dx;
    draw.dy = dy;
    draw.dw = dw;
    draw.dh = dh;
    draw.background = PixelBox{dx, dy, dw, dh};
    draw.sw = sw;
    draw.sh = sh;
    draw.source = RECT{sx, sy, sx + sw, sy + sh};
    draw.scaled = sw != dw || sh != dh;
    draw.setsFilter = draw.scaled;
    draw.filter = (flags & draw_flags::kSmooth) != 0 ? textureFilter : kPointFilter;

    if (OnlyPixelsMatter(draw, ink.code, transparent) && !draw.tiled &&
        (api::kCopyScales || !draw.scaled) && CopyToRenderTarget(*this, draw)) {
        if ((flags & draw_flags::kDoNotKeep) == 0) KeepTextureForScene(texture);
        return 1;
    }

    ChooseBlending(draw, ink.code, transparent, flags);
    api::SpritePlacement placement = PlacementOf(*this, draw);
    DrawThroughSprite(*this, draw, placement, flags);
    return 1;
}
