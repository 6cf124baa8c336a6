/*
 * Fills the driver record for both families of texture surface through one function, so their
 * records differ only in the texture passed in. The caller sets the record's size beforehand; the
 * answer is the size needed, whether or not anything was written.
 */
#include "driver/textures/texture_driver_info.h"

#include "driver/module/direct3d_registry.h"
#include "driver/screen/screen_surface.h"
#include "driver/textures/render_target_surface.h"
#include "driver/textures/texture_surface_base.h"

// Without a current screen, the fields that describe a device keep what the caller
// put there.
int FillTextureDriverInfo(DriverInfo* info, api::Texture* texture)
{
    constexpr std::uint32_t kRecordSize = sizeof(DriverInfo);
    // A record that is too small is left untouched, and the answer tells the caller how large it
    // must be. A larger one is accepted, and its size is then lowered to the part filled here.
    if (info == nullptr || info->size < kRecordSize) return kRecordSize;
    info->size = kRecordSize;
    info->direct3DVersion = api::kVersion;
    ScreenSurface* current = nullptr;
    info->direct3D = registry::GetThreadDirect3D(&current);
    // Cleared first, so that without a current screen the caller reads null and not an old device.
    info->device = nullptr;
    if (current != nullptr) {
        info->device = current->device;
        info->pixelShaderVersion = current->pixelShaderVersion;
        info->reserved = 0;
        info->maxTextureWidth = current->maxTextureWidth;
        info->maxTextureHeight = current->maxTextureHeight;
    }
    info->texture = texture;
    return kRecordSize;
}

int TextureSurfaceBase::GetDriverInfo(DriverInfo* info)
{
    return FillTextureDriverInfo(info, texture);
}

int RenderTargetSurface::GetDriverInfo(DriverInfo* info)
{
    return FillTextureDriverInfo(info, texture);
}
