// Preparing a record's compiled effect: a changed parameter value, the images of its
// image parameters on texture stages, and the size of the source pixel.
#include "driver/api/drawing_api.h"
#include "driver/module/surface_kinds.h"
#include "driver/screen/effect_parameters.h"
#include "driver/screen/screen_surface.h"

namespace {

// The texture of a render-target, texture or managed-texture surface; none of any
// other kind.
api::Texture* TextureOf(SurfaceImpl* image)
{
    if (!surface_kinds::HoldsTexture(image->GetKindId())) return nullptr;
    return static_cast<DriverSurface*>(image)->PictureTexture();
}

}  // namespace

// The record's own effect is set: the screen it is called on plays no part. Nothing
// set answers D3DERR_INVALIDCALL, except an image parameter, which needs no setting.
int ScreenSurface::SetEffectParameter(EffectRecord* record, int index)
{
    if (record == nullptr || record->compiled == nullptr || index < 0 || index >= record->parameterCount)
        return D3DERR_INVALIDCALL;
    auto* effect = static_cast<api::Effect*>(record->compiled);
    return SetEffectParameterValue(effect, EffectParameterName(*record, index), record->parameters[index])
        .value_or(D3D_OK);
}

// Image parameters take the stages after `stage` in order, passing over skipStage; an
// image parameter without image still uses its stage up.
int ScreenSurface::BindEffectImages(EffectRecord* record, int stage, int skipStage)
{
    const int count = record->GetParameterCount();
    for (int i = 0; i < count; ++i) {
        if (record->GetParameterType(i) != kEffectParameterImage) continue;
        ++stage;
        if (stage == skipStage) ++stage;
        SurfaceImpl* image = record->GetParameterImage(i);
        if (image != nullptr) api::SetTexture(device, stage, TextureOf(image));
    }
    return stage;
}

void ScreenSurface::SetEffectPixelSize(EffectRecord* record, int width, int height)
{
    if (record->compiled == nullptr || width == 0 || height == 0) return;
    auto* effect = static_cast<api::Effect*>(record->compiled);
    effect->SetFloat("fPixelWidth", static_cast<float>(1.0 / width));
    effect->SetFloat("fPixelHeight", static_cast<float>(1.0 / height));
}
