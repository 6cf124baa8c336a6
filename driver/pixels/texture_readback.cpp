// Texture level 0 into a host memory surface: clipping, the system-memory copy of the
// level, and the conversion into the host's layout.
#include <algorithm>
#include <cstdint>

#include "driver/api/com_reference.h"
#include "driver/api/pixels_api.h"
#include "driver/pixels/core/readback_clipping.h"
#include "driver/pixels/core/readback_conversion.h"
#include "driver/pixels/host_pixel_lock.h"
#include "driver/pixels/texture_readback.h"
#include "driver/pixels/transfer_device.h"

namespace {

// Callers pass a picture no larger than level 0; one that is larger is cut to the level,
// so that no texel outside it is read.
pixels::ReadBackRectangle CutToLevel(pixels::ReadBackRectangle rectangle, const api::SurfaceDescription& level)
{
    rectangle.width = static_cast<std::int32_t>(
        std::min<std::int64_t>(rectangle.width, std::int64_t{level.Width} - rectangle.sx));
    rectangle.height = static_cast<std::int32_t>(
        std::min<std::int64_t>(rectangle.height, std::int64_t{level.Height} - rectangle.sy));
    return rectangle;
}

}  // namespace

int CopyTextureToMemorySurface(SurfaceImpl* dest, int dx, int dy, api::Texture* texture, int texW,
                               int texH, int sx, int sy, int w, int h, int isRenderTarget)
{
    const std::optional<TransferDevice> screen = CurrentTransferDevice();
    if (!screen || screen->device == nullptr) return 0;

    pixels::ClipRectangle clip;
    dest->GetClipRect(&clip.x, &clip.y, &clip.width, &clip.height);
    // Also cut to dest's own size: a clip rectangle reaching beyond it writes nothing there.
    const pixels::ReadBackRectangle rectangle =
        pixels::ClipReadBackRectangle({dx, dy, sx, sy, w, h}, texW, texH, clip, dest->width, dest->height);
    if (pixels::IsEmpty(rectangle)) return 0;

    const HostPixelLock lock(*dest);
    if (!lock.HasPixels()) return 0;
    api::SurfaceDescription level{};
    texture->GetLevelDesc(0, &level);
    ComReference<api::Surface> staging;
    if (FAILED(api::CreateStagingSurface(screen->device, level.Width, level.Height, level.Format, staging.Out())))
        return 0;
    ComReference<api::Surface> levelSurface;
    if (FAILED(texture->GetSurfaceLevel(0, levelSurface.Out()))) return 0;
    if (FAILED(api::CopyLevelToStaging(screen->device, levelSurface.Get(), staging.Get(), isRenderTarget != 0)))
        return 0;
    api::LockedRect locked{};
    if (FAILED(staging->LockRect(&locked, nullptr, 0))) return 0;

    const COLORREF transparent = dest->GetTransparentColor();
    const pixels::TextureLevelSource source{static_cast<const std::uint8_t*>(locked.pBits), locked.Pitch,
                                            static_cast<std::int32_t>(level.Format),
                                            static_cast<std::int32_t>(level.Width),
                                            static_cast<std::int32_t>(level.Height)};
    const pixels::HostImageTarget target{dest->pixels, dest->pitch, dest->alpha, dest->alphaPitch,
                                         dest->depth,  dest->width, dest->height};
    const pixels::ConversionResult result =
        pixels::ConvertTextureToHost(source, CutToLevel(rectangle, level), transparent, target);
    staging->UnlockRect();
    // A format or depth outside the tables writes nothing and is no failure.
    return result == pixels::ConversionResult::Refused ? 0 : 1;
}
