// The shader of an ink, shared by textured drawing and text: the effect to draw
// through, the record it comes from and what the record changes of the draw.
#pragma once

#include <cstdint>

#include "driver/api/d3d_api.h"
#include "driver/screen/draw_effect.h"
#include "host/effect_record.h"

class ScreenSurface;

struct InkEffect {
    api::Effect* effect = nullptr;  // null: the draw takes the plain path
    EffectRecord* record = nullptr;
    int backgroundStage = 0;
};

// Compiled (or attached) on first use; a record's ink replaces `colour` with the
// record's own.
InkEffect ChooseInkEffect(ScreenSurface& screen, draw_effect::InkShader shader, std::uint32_t param,
                          std::uint32_t& colour);

// The record's images on the stages after the background's and its pixel size, as its
// flags ask; answers the last stage an image took (0 for none).
int BindInkImages(ScreenSurface& screen, EffectRecord* record, int backgroundStage, int width, int height);
// Stages from `lastImageStage` down to 1 bound to no texture, and the background's
// stage (0 for none bound) when it lies beyond them: the capture is released after the
// draw, and no stage may keep it alive.
void UnbindInkStages(ScreenSurface& screen, int lastImageStage, int backgroundStage);
