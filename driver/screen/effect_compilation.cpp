// Compiling an effect record's text on a screen's device, and attaching the record to
// the screen whose device its effect lives on.
#include <cstring>

#include "driver/api/drawing_api.h"
#include "driver/screen/effect_parameters.h"
#include "driver/screen/screen_surface.h"

namespace {

inline constexpr const char* kTechnique = "tech_main";

bool HasFloat(api::Effect* effect, const char* name)
{
    float scratch = 0.0f;
    return effect->GetFloat(name, &scratch) == D3D_OK;
}

}  // namespace

api::Effect* ScreenSurface::CompileEffect(ScreenSurface* screen, EffectRecord* record)
{
    if (record == nullptr || record->source == nullptr || screen == nullptr || screen->device == nullptr) return nullptr;
    api::Effect* effect = nullptr;
    if (api::CreateEffect(screen->device, record->source, static_cast<UINT>(std::strlen(record->source)),
                          &effect, nullptr) != D3D_OK)
        return nullptr;
    record->compiled = effect;
    effect->SetTechnique(kTechnique);
    for (int i = 0; i < record->parameterCount; ++i)
        SetEffectParameterValue(effect, EffectParameterName(*record, i), record->parameters[i]);
    if (HasFloat(effect, "fPixelWidth") || HasFloat(effect, "fPixelHeight"))
        record->SetFlags(record->GetFlags() | kEffectFlagPixelSize);
    return effect;
}

// A record keeps the effect of the screen that compiled it until it is detached.
void ScreenSurface::AttachEffect(EffectRecord* record)
{
    if (record == nullptr || record->compiled != nullptr) return;
    record->compiled = CompileEffect(this, record);
    if (record->compiled == nullptr) return;
    record->owner = this;
    effects.Append(record);
}
