/*
 * Finds the effect a textured or text draw goes through and surrounds that draw with the stage
 * bindings it needs. ChooseInkEffect fills an InkEffect, BindInkImages sets up what the record's
 * flags ask for before the passes, and its answer goes back to UnbindInkStages after them.
 */
#include "driver/screen/ink_effect.h"

#include "driver/api/drawing_api.h"
#include "driver/screen/screen_surface.h"

InkEffect ChooseInkEffect(ScreenSurface& screen, draw_effect::InkShader shader, std::uint32_t param,
                          std::uint32_t& colour)
{
    using draw_effect::InkShader;
    InkEffect chosen;
    switch (shader) {
    case InkShader::kInvert:
        chosen.effect = screen.GetInvertEffect();
        break;
    case InkShader::kGrayscale:
        chosen.effect = screen.GetGrayscaleEffect();
        break;
    case InkShader::kRecord: {
        auto* record = reinterpret_cast<EffectRecord*>(static_cast<std::uintptr_t>(param));
        if (record == nullptr) break;
        chosen.record = record;
        // Colour and background stage are taken before the effect is known, so they hold even if
        // the effect stays null.
        colour = record->colour;
        chosen.backgroundStage = record->GetBackgroundStage();
        if (record->compiled == nullptr) screen.AttachEffect(record);
        chosen.effect = static_cast<api::Effect*>(record->compiled);
        break;
    }
    case InkShader::kNone:
        break;
    }
    return chosen;
}

int BindInkImages(ScreenSurface& screen, EffectRecord* record, int backgroundStage, int width, int height)
{
    if (record == nullptr) return 0;
    int lastStage = 0;
    const std::uint32_t recordFlags = record->GetFlags();
    if ((recordFlags & kEffectFlagImages) != 0) lastStage = screen.BindEffectImages(record, 0, backgroundStage);
    if ((recordFlags & kEffectFlagPixelSize) != 0) ScreenSurface::SetEffectPixelSize(record, width, height);
    return lastStage;
}

void UnbindInkStages(ScreenSurface& screen, int lastImageStage, int backgroundStage)
{
    for (int stage = lastImageStage; stage >= 1; --stage) api::SetTexture(screen.device, stage, nullptr);
    // With images up to stage 2 and the background on 3, the loop clears 2 and 1 and this clears
    // 3; a background on 1 was already cleared by the loop.
    if (backgroundStage > lastImageStage) api::SetTexture(screen.device, backgroundStage, nullptr);
}
