// Making render-target surfaces, their texture, and ending them.
#include "driver/textures/render_target_surface.h"

#include <new>

#include "driver/api/drawing_api.h"
#include "driver/api/pixels_api.h"
#include "driver/screen/current_screen.h"
#include "driver/screen/display_depth.h"
#include "driver/screen/render_target_wrapper.h"
#include "host/host_functions.h"

namespace {

constexpr int kDepth = 32;

}  // namespace

// A rendering still open is not ended; the surfaces it held go with the object.
RenderTargetSurface::~RenderTargetSurface()
{
    DropTexture();
}

SurfaceImpl* RenderTargetSurface::CreateInstance(int width, int height)
{
    ScreenSurface* screen = CurrentScreenWithDevice();
    if (screen == nullptr) return nullptr;
    auto* made = new (std::nothrow) RenderTargetSurface;
    if (made == nullptr) return nullptr;
    if (InitSurface(made, this, width, height, RowPitch(depth, width)) == 0 ||
        api::CreateRenderTargetTexture(screen->device, width, height, &made->texture) != D3D_OK) {
        made->DeletingDestructor(1);
        return nullptr;
    }
    made->ownsTexture = true;
    TakeDepth(*made, kDepth);
    return made;
}

int RenderTargetSurface::GetKindId()
{
    return kKindNumber;
}

// The size comes from the texture's level 0; a null texture gives 1 x 1.
void RenderTargetSurface::AttachTexture(api::Texture* wrapped)
{
    int w = 1;
    int h = 1;
    if (wrapped != nullptr) {
        api::SurfaceDescription level{};
        wrapped->GetLevelDesc(0, &level);
        w = static_cast<int>(level.Width);
        h = static_cast<int>(level.Height);
    }
    SetBaseDepth(this, kDepth);
    InitSurface(this, this, w, h, ((depth * w + 31) / 8) & ~3);
    texture = wrapped;
    ownsTexture = false;
}

SurfaceImpl* NewRenderTargetWrapper(api::Texture* texture)
{
    auto* wrapper = new (std::nothrow) RenderTargetSurface;
    if (wrapper == nullptr) return nullptr;
    wrapper->AttachTexture(texture);
    return wrapper;
}

api::Texture* RenderTargetSurface::CreateRenderTexture()
{
    if (texture != nullptr || width == 0 || height == 0) return texture;
    ScreenSurface* screen = CurrentScreenWithDevice();
    if (screen == nullptr) return nullptr;
    if (api::CreateRenderTargetTexture(screen->device, width, height, &texture) == D3D_OK)
        ownsTexture = true;
    return texture;
}

// The picture is lost; the flag only chooses the new texture's format and is not kept.
int RenderTargetSurface::SetOpaque(int flag)
{
    DropTexture();
    ScreenSurface* screen = CurrentScreenWithDevice();
    if (width == 0 || height == 0 || screen == nullptr) return 0;
    const D3DFORMAT format = flag != 0 ? D3DFMT_X8R8G8B8 : D3DFMT_A8R8G8B8;
    if (api::CreateRenderTargetTexture(screen->device, width, height, &texture, format) == D3D_OK)
        ownsTexture = true;
    return 0;
}

// The next BeginRender makes a new texture.
void RenderTargetSurface::ReleaseTexture()
{
    DropTexture();
}

void RenderTargetSurface::DropTexture()
{
    if (!ownsTexture || texture == nullptr) return;
    try {
        texture->Release();
    } catch (...) {
    }
    texture = nullptr;
}

int RenderTargetSurface::ConstantOne87()
{
    return 1;
}

int RenderTargetSurface::ConstantOne89()
{
    return 1;
}
