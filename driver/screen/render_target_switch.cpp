/*
 * Redirects drawing into a texture and back, ending the sprite batch before each change so that
 * queued sprites land in the target they were meant for.
 */
#include "driver/screen/render_target_switch.h"

#include "driver/api/drawing_api.h"
#include "driver/screen/screen_surface.h"

bool RenderTargetSwitch::To(api::Texture* texture, int srcBlend, int destBlend)
{
    screen_.EndSpriteBatch();
    if (FAILED(api::GetRenderTarget(screen_.device, saved_.Out()))) return false;
    if (FAILED(texture->GetSurfaceLevel(0, level_.Out()))) return false;
    api::SetRenderTarget(screen_.device, level_.Get());
    screen_.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0x00000000, 1.0f, 0);
    screen_.OpenSpriteBatch();
    screen_.SetAlphaBlendThroughCache(true);
    screen_.SetSrcBlendThroughCache(srcBlend);
    screen_.SetDestBlendThroughCache(destBlend);
    return true;
}

void RenderTargetSwitch::Back()
{
    // The level is still the target here; saved_ is released only after it has been set again.
    screen_.EndSpriteBatch();
    api::SetRenderTarget(screen_.device, saved_.Get());
    level_.Reset();
    saved_.Reset();
}
