// The screen's render-target surface: the screen itself, or while a texture is pushed
// a new surface around that texture, which never releases it.
#include <new>

#include "driver/screen/screen_surface.h"
#include "driver/textures/render_target_surface.h"

SurfaceImpl* ScreenSurface::GetRenderTargetSurface()
{
    api::Texture* top = TopRenderTarget();
    if (top == nullptr) return this;
    auto* wrapper = new (std::nothrow) RenderTargetSurface;
    if (wrapper == nullptr) return nullptr;
    wrapper->AttachTexture(top);
    return wrapper;
}
