// Every blit of every surface kind ends here: a source rectangle of a texture drawn into
// the device's current render target with an ink, at the source size, stretched or
// tiled; copied surface to surface when nothing but the pixels matter.
#include <cstdint>

#include "driver/screen/draw_effect.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/textured_draw.h"

namespace {

using draw_effect::InkShader;

constexpr int kPointFilter = 1;  // D3DTEXF_POINT

// The shader of the ink, compiled (or attached) on first use; the colour and the
// background stage of a record's ink come from the record.
void ChooseEffect(ScreenSurface& screen, InkShader shader, std::uint32_t param, TexturedDraw& draw)
{
    switch (shader) {
    case InkShader::kInvert:
        draw.effect = screen.GetInvertEffect();
        break;
    case InkShader::kGrayscale:
        draw.effect = screen.GetGrayscaleEffect();
        break;
    case InkShader::kRecord: {
        auto* record = reinterpret_cast<EffectRecord*>(static_cast<std::uintptr_t>(param));
        if (record == nullptr) break;
        draw.record = record;
        draw.colour = record->colour;
        draw.backgroundStage = record->GetBackgroundStage();
        if (record->compiled == nullptr) screen.AttachEffect(record);
        draw.effect = static_cast<api::Effect*>(record->compiled);
        break;
    }
    case InkShader::kNone:
        break;
    }
}

}  // namespace

int ScreenSurface::DrawTexture(int dx, int dy, int dw, int dh, api::Texture* texture, int sx, int sy,
                               int sw, int sh, int transparent, std::uint32_t effect,
                               std::uint32_t param, std::uint32_t flags)
{
    if (device == nullptr || (sceneNesting == 0 && TopRenderTarget() == nullptr) || sprite == nullptr)
        return 0;

    const draw_effect::Ink ink = draw_effect::InkOf(effect, param);
    if (ink.drawsNothing) return 1;
    TexturedDraw draw;
    draw.texture = texture;
    draw.colour = ink.colour;
    draw.srcBlend = ink.srcBlend;
    draw.destBlend = ink.destBlend;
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
    draw.sw = sw;
    draw.sh = sh;
    draw.source = RECT{sx, sy, sx + sw, sy + sh};
    draw.scaled = sw != dw || sh != dh;
    draw.filter = (flags & draw_flags::kSmooth) != 0 ? textureFilter : kPointFilter;

    const bool keep = (flags & draw_flags::kDoNotKeep) == 0;
    const bool copyable = transparent == 0 && draw.colour == draw_effect::kOpaqueWhite &&
                          ink.code == draw_effect::kPlain && !draw.tiled &&
                          (api::kCopyScales || !draw.scaled);
    if (copyable && CopyToRenderTarget(*this, draw)) {
        if (keep) KeepTextureForScene(texture);
        return 1;
    }

    if ((flags & draw_flags::kCopy) != 0) {
        draw.srcBlend = draw_effect::kBlendOne;
        draw.destBlend = draw_effect::kBlendZero;
    } else {
        draw.blending = !(transparent == 0 && (draw.colour & draw_effect::kAlphaMask) == draw_effect::kAlphaMask &&
                          ink.code == draw_effect::kPlain);
    }

    if (draw.effect != nullptr)
        DrawWithEffect(*this, draw);
    else
        DrawWithSprite(*this, draw);
    if (keep) KeepTextureForScene(texture);
    return 1;
}
