// The steps of textured drawing that DrawTexture and DrawTextureTransformed share: the
// ink's colour, blend pair and shader, the test for a plain copy, the blending, and the
// sprite paths with the keeping of the texture.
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
