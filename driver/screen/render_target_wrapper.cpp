// The screen's render-target surface: the screen itself, or while a texture is pushed
// a new surface around that texture, which never releases it.
#include "driver/screen/render_target_wrapper.h"

#include "driver/screen/screen_surface.h"

SurfaceImpl* ScreenSurface::GetRenderTargetSurface()
{
    api::Texture* top = TopRenderTarget();
    return top != nullptr ? NewRenderTargetWrapper(top) : this;
}
