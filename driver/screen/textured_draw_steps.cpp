// The steps of textured drawing that DrawTexture and DrawTextureTransformed share: the
// ink's colour, blend pair and shader, the test for a plain copy, the blending, and the
// sprite paths with the keeping of the texture.
#include "driver/screen/ink_effect.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/textured_draw.h"

using draw_effect::InkShader;

TexturedDraw DrawOfInk(api::Texture* texture, const draw_effect::Ink& ink)
{
    TexturedDraw draw;
    draw.texture = texture;
    draw.colour = ink.colour;
    draw.srcBlend = ink.srcBlend;
    draw.destBlend = ink.destBlend;
    return draw;
}

void ChooseEffect(ScreenSurface& screen, InkShader shader, std::uint32_t param, TexturedDraw& draw)
{
    const InkEffect chosen = ChooseInkEffect(screen, shader, param, draw.colour);
    draw.effect = chosen.effect;
    draw.record = chosen.record;
    draw.backgroundStage = chosen.backgroundStage;
}

bool OnlyPixelsMatter(const TexturedDraw& draw, std::uint32_t code, int transparent)
{
    return transparent == 0 && draw.colour == draw_effect::kOpaqueWhite && code == draw_effect::kPlain;
}

void ChooseBlending(TexturedDraw& draw, std::uint32_t code, int transparent, std::uint32_t flags)
{
    if ((flags & draw_flags::kCopy) != 0) {
        draw.srcBlend = draw_effect::kBlendOne;
        draw.destBlend = draw_effect::kBlendZero;
    } else {
        draw.blending = !(transparent == 0 &&
                          (draw.colour & draw_effect::kAlphaMask) == draw_effect::kAlphaMask &&
                          code == draw_effect::kPlain);
    }
}

void DrawThroughSprite(ScreenSurface& screen, const TexturedDraw& draw, api::SpritePlacement& placement,
                       std::uint32_t flags)
{
    if (draw.effect != nullptr)
        DrawWithEffect(screen, draw, placement);
    else
        DrawWithSprite(screen, draw, placement);
    if ((flags & draw_flags::kDoNotKeep) == 0) screen.KeepTextureForScene(draw.texture);
}
