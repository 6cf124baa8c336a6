// A texture surface's life and picture: made from a model whose texture it shares,
// given pictures of its own by the pixel upload, ended with its reference released.
#include "driver/textures/texture_surface_base.h"

#include "driver/module/direct3d_registry.h"
#include "driver/pixels/texture_upload.h"
#include "driver/screen/display_depth.h"
#include "host/host_functions.h"

TextureSurfaceBase::~TextureSurfaceBase()
{
    if (!ownsTexture || texture == nullptr) return;
    try {
        texture->Release();
    } catch (...) {
    }
}

// The new object shows the model's texture with a reference of its own; its depth
// follows the display, which needs no current screen.
bool TextureSurfaceBase::SetUpInstance(TextureSurfaceBase& made, const TextureSurfaceBase& model,
                                       int width, int height, bool managed)
{
    if (InitSurface(&made, const_cast<TextureSurfaceBase*>(&model), width, height,
                    RowPitch(model.depth, width)) == 0)
        return false;
    made.texture = model.texture;
    if (made.texture != nullptr) {
        made.texture->AddRef();
        made.ownsTexture = true;
    }
    made.managedPool = managed;
    TakeDisplayDepth(made, registry::GetThreadDirect3D(nullptr));
    return true;
}

int TextureSurfaceBase::SetOpaque(int flag)
{
    opaque = flag != 0;
    return flag;
}

int TextureSurfaceBase::LoadFromSurface(SurfaceImpl* source)
{
    if (source == nullptr) return 0;
    api::Texture* built =
        CreateTextureFromSurface(source, 0, 0, source->width, source->height, opaque, managedPool);
    if (built == nullptr) return 0;
    ReplaceTexture(built);
    return 1;
}

void TextureSurfaceBase::UploadOwnPixels()
{
    api::Texture* built = CreateTextureFromSurface(this, 0, 0, width, height, opaque, managedPool);
    if (built != nullptr) ReplaceTexture(built);
}

// Takes over the one reference `built` comes with.
void TextureSurfaceBase::ReplaceTexture(api::Texture* built)
{
    if (ownsTexture && texture != nullptr) texture->Release();
    texture = built;
    ownsTexture = true;
}
