// A rectangle of the current screen's render target (its back buffer) copied into a
// texture surface's texture, opaque black becoming transparent. The scene that is
// ended around the copy and begun again is this screen's own.
#include "driver/api/com_reference.h"
#include "driver/api/drawing_api.h"
#include "driver/module/surface_kinds.h"
#include "driver/screen/current_screen.h"
#include "driver/screen/screen_surface.h"

namespace {

// Opaque black source pixels arrive as texel 0.
constexpr D3DCOLOR kBlackKey = 0xFF000000;

bool LoadRectangle(api::Device* source, api::Texture* texture, int dx, int dy, int sx, int sy, int w, int h)
{
    ComReference<api::Surface> renderTarget;
    ComReference<api::Surface> level;
    if (FAILED(api::GetRenderTarget(source, renderTarget.Out())) ||
        FAILED(texture->GetSurfaceLevel(0, level.Out())))
        return false;
    const RECT to{dx, dy, dx + w, dy + h};
    const RECT from{sx, sy, sx + w, sy + h};
    return D3DXLoadSurfaceFromSurface(level.Get(), nullptr, &to, renderTarget.Get(), nullptr, &from,
                                      D3DX_FILTER_NONE, kBlackKey) == D3D_OK;
}

}  // namespace

int ScreenSurface::CopyBackBufferTo(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h)
{
    if (!surface_kinds::IsTextureSurface(dest->GetKindId())) return 0;
    auto* target = static_cast<DriverSurface*>(dest);
    if (target->PictureTexture() == nullptr) target->UploadOwnPixels();
    api::Texture* texture = target->PictureTexture();
    if (texture == nullptr) return 0;
    ScreenSurface* current = CurrentScreenWithDevice();
    if (current == nullptr) return 0;

    const bool inScene = sceneNesting > 0;
    if (inScene) {
        EndSpriteBatch();
        if (device != nullptr) device->EndScene();
    }
    const bool loaded = LoadRectangle(current->device, texture, dx, dy, sx, sy, w, h);
    if (inScene) {
        if (device != nullptr) device->BeginScene();
        spriteOpen = false;
    }
    return loaded ? 1 : 0;
}
