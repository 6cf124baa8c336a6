// The shader inks: the effect's passes around the sprite draws, with the captured
// background and the images on their stages and the colour carried by a tinted copy.
#include "driver/api/com_reference.h"
#include "driver/screen/draw_effect.h"
#include "driver/screen/ink_effect.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/textured_draw.h"

void DrawWithEffect(ScreenSurface& screen, const TexturedDraw& draw, api::SpritePlacement& placement)
{
    api::Texture* drawn = draw.texture;
    RECT source = draw.source;
    ComReference<api::Texture> background(
        draw.backgroundStage != 0
            ? screen.CaptureBackground(draw.background.x, draw.background.y, draw.background.w,
                                       draw.background.h)
            : nullptr);
    // The sprites of this path draw in opaque white: the colour reaches the picture only
    // through the tinted copy.
    ComReference<api::Texture> tinted(draw.colour != draw_effect::kOpaqueWhite
                                          ? screen.MakeTintedTexture(draw.texture, draw.source.left,
                                                                     draw.source.top, draw.sw, draw.sh,
                                                                     draw.colour)
                                          : nullptr);
    if (tinted) {
        drawn = tinted.Get();
        source = RECT{0, 0, draw.sw, draw.sh};
    }

    if (!screen.spriteOpen)
        screen.OpenSpriteBatch();
    else
        screen.FlushSpriteBatch();
    SetDrawStates(screen, draw);
    placement.Apply(screen.sprite);
    if (background) api::SetTexture(screen.device, draw.backgroundStage, background.Get());

    const int lastImageStage = BindInkImages(screen, draw.record, draw.backgroundStage, draw.sw, draw.sh);

    UINT passes = 0;
    if (FAILED(draw.effect->Begin(&passes, 0))) passes = 0;
    for (UINT pass = 0; pass < passes; ++pass) {
        api::BeginEffectPass(draw.effect, pass);
        DrawQuads(screen, draw, placement, drawn, source, draw_effect::kOpaqueWhite);
        screen.FlushSpriteBatch();
        // The Direct3D 8 flush began the sprite anew with its own states: the next pass
        // draws with the draw's.
        SetDrawStates(screen, draw);
        api::EndEffectPass(draw.effect);
    }
    draw.effect->End();

    UnbindInkStages(screen, lastImageStage, background ? draw.backgroundStage : 0);
    background.Reset();
    tinted.Reset();
    placement.Restore(screen.sprite);
}
