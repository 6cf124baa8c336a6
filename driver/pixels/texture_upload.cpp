// The Direct3D side of an upload: the format, the texture, the conversion into the
// format Direct3D really gave, and the copy into the default pool.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "driver/api/com_reference.h"
#include "driver/api/pixels_api.h"
#include "driver/pixels/core/upload_conversion.h"
#include "driver/pixels/core/upload_format.h"
#include "driver/pixels/texture_upload.h"
#include "driver/pixels/transfer_device.h"

namespace {

constexpr DWORD kNoUsage = 0;

// The caller has checked the rectangle against the surface read, so the image is taken
// to end where the rectangle does.
pixels::HostImageSource ImageAroundRectangle(const std::uint8_t* pixels, int pitch, int depth,
                                             const std::uint8_t* alpha, int alphaPitch,
                                             const pixels::UploadRectangle& rectangle)
{
    const auto end = [](int start, int length) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{start} + length, 0, INT_MAX));
    };
    return {pixels, pitch, alpha, alphaPitch, depth, end(rectangle.x, rectangle.width),
            end(rectangle.y, rectangle.height)};
}

// Converts into the whole of level 0, whose size may be below the rectangle's: only what
// fits is written. False when the texture must not be answered.
bool ConvertIntoLevel(api::Texture& texture, const api::SurfaceDescription& level,
                      const pixels::HostImageSource& image, const pixels::UploadRectangle& rectangle,
                      COLORREF transparent, pixels::TextureTransparencyMode mode)
{
    api::LockedRect locked{};
    if (texture.LockRect(0, &locked, nullptr, 0) != D3D_OK) return false;
    const pixels::TextureLevelTarget target{static_cast<std::uint8_t*>(locked.pBits), locked.Pitch,
                                            static_cast<std::int32_t>(level.Format),
                                            static_cast<std::int32_t>(level.Width),
                                            static_cast<std::int32_t>(level.Height)};
    const pixels::ConversionResult result =
        pixels::ConvertHostToTexture(image, rectangle, transparent, mode, target);
    texture.UnlockRect(0);
    // An image of a depth outside the tables leaves the texture as it was made.
    return result == pixels::ConversionResult::Converted || result == pixels::ConversionResult::DepthSkipped;
}

api::Texture* CopyIntoDefaultPool(api::Device* device, ComReference<api::Texture>& systemTexture,
                                  UINT width, UINT height, D3DFORMAT format)
{
    ComReference<api::Texture> final;
    if (D3DXCreateTexture(device, width, height, 1, kNoUsage, format, D3DPOOL_DEFAULT, final.Out()) != D3D_OK)
        return nullptr;
    const HRESULT updated = device->UpdateTexture(systemTexture.Get(), final.Get());
    systemTexture.Reset();
    return updated == D3D_OK ? final.Detach() : nullptr;
}

}  // namespace

api::Texture* ConvertPixelsToTexture(const std::uint8_t* pixels, int pitch, int depth,
                                     COLORREF transparent, const std::uint8_t* alpha,
                                     int alphaPitch, int x, int y, int width, int height,
                                     int opaque, int managed)
{
    const std::optional<TransferDevice> screen = CurrentTransferDevice();
    if (!screen || screen->device == nullptr) return nullptr;
    api::Device* device = screen->device;

    const pixels::TextureTransparencyMode mode = pixels::ChooseTransparencyMode(opaque != 0, alpha != nullptr);
    auto format = static_cast<D3DFORMAT>(pixels::RequestedTextureFormat(screen->depth, mode));
    auto textureWidth = static_cast<UINT>(width);
    auto textureHeight = static_cast<UINT>(height);
    UINT levels = 0;
    // A failed check is no failure: the requested format stays.
    D3DFORMAT checkedFormat = format;
    if (D3DXCheckTextureRequirements(device, &textureWidth, &textureHeight, &levels, kNoUsage, &checkedFormat,
                                     D3DPOOL_DEFAULT)
        == D3D_OK)
        format = checkedFormat;

    ComReference<api::Texture> texture;
    const D3DPOOL pool = managed != 0 ? D3DPOOL_MANAGED : D3DPOOL_SYSTEMMEM;
    if (D3DXCreateTexture(device, textureWidth, textureHeight, 1, kNoUsage, format, pool, texture.Out()) != D3D_OK)
        return nullptr;
    // The format Direct3D really gave chooses the conversion.
    api::SurfaceDescription level{};
    if (texture->GetLevelDesc(0, &level) != D3D_OK) return nullptr;

    if (pixels != nullptr) {
        const pixels::UploadRectangle rectangle{x, y, width, height};
        const pixels::HostImageSource image = ImageAroundRectangle(pixels, pitch, depth, alpha, alphaPitch, rectangle);
        if (!ConvertIntoLevel(*texture.Get(), level, image, rectangle, transparent, mode)) return nullptr;
    }
    if (managed != 0) return texture.Detach();
    return CopyIntoDefaultPool(device, texture, textureWidth, textureHeight, format);
}
