// The textures that render-target surfaces made the device's render target, innermost
// on top. The stack borrows them: their surfaces keep them until they pop.
#include "driver/screen/screen_surface.h"

void ScreenSurface::PushRenderTarget(api::Texture* texture)
{
    if (renderTargetCount >= kRenderTargetStackSize) return;
    renderTargets[renderTargetCount++] = texture;
}

void ScreenSurface::PopRenderTarget()
{
    if (renderTargetCount <= 0) return;
    renderTargets[--renderTargetCount] = nullptr;
}

api::Texture* ScreenSurface::TopRenderTarget() const
{
    return renderTargetCount == 0 ? nullptr : renderTargets[renderTargetCount - 1];
}
