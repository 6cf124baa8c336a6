// The grayscale and invert effects, compiled on the screen's device at their first use
// and again after every failed attempt.
#include <string_view>

#include "driver/api/drawing_api.h"
#include "driver/screen/builtin_effect_texts.h"
#include "driver/screen/screen_surface.h"

namespace {

inline constexpr const char* kTechnique = "tech_main";

api::Effect* CompiledOnce(api::Effect*& effect, api::Device* device, std::string_view text)
{
    if (effect != nullptr) return effect;
    if (SUCCEEDED(api::CreateEffect(device, text.data(), static_cast<UINT>(text.size()), &effect, nullptr)))
        effect->SetTechnique(kTechnique);
    else
        effect = nullptr;
    return effect;
}

}  // namespace

api::Effect* ScreenSurface::GetGrayscaleEffect()
{
    return CompiledOnce(grayscaleEffect, device, builtin_effects::kGrayscaleText);
}

api::Effect* ScreenSurface::GetInvertEffect()
{
    return CompiledOnce(invertEffect, device, builtin_effects::kInvertText);
}
