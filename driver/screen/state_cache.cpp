// The four device states the driver remembers, so that each reaches the device only
// when it changes; and the textures kept alive for the scene.
#include "driver/screen/screen_surface.h"

// What the sprite's begin has just set. Its filter may differ from the screen's (an
// anisotropic one), which a draw then sets through the cache.
void ScreenSurface::ResetStateCache()
{
    alphaBlendState = true;
    srcBlendState = D3DBLEND_SRCALPHA;
    destBlendState = D3DBLEND_INVSRCALPHA;
    filterState = api::FilterAfterSpriteBegin(textureFilter);
}

void ScreenSurface::SetAlphaBlendThroughCache(bool on)
{
    if (on == alphaBlendState) return;
    alphaBlendState = on;
    if (device != nullptr) api::SetRenderState(device, D3DRS_ALPHABLENDENABLE, on ? 1 : 0);
}

void ScreenSurface::SetSrcBlendThroughCache(int blend)
{
    if (blend == srcBlendState) return;
    srcBlendState = blend;
    if (device != nullptr) api::SetRenderState(device, D3DRS_SRCBLEND, static_cast<std::uint32_t>(blend));
}

void ScreenSurface::SetDestBlendThroughCache(int blend)
{
    if (blend == destBlendState) return;
    destBlendState = blend;
    if (device != nullptr) api::SetRenderState(device, D3DRS_DESTBLEND, static_cast<std::uint32_t>(blend));
}

void ScreenSurface::SetFilterThroughCache(int filter)
{
    if (filter == filterState) return;
    filterState = filter;
    if (device != nullptr) api::SetStageFilter(device, static_cast<std::uint32_t>(filter));
}

void ScreenSurface::KeepTextureForScene(api::Texture* texture)
{
    if (texture != nullptr && sceneTextures.Append(texture)) texture->AddRef();
}
