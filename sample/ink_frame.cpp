/*
 * Builds two textures and an effect record, then draws them through the screen's textured drawing
 * in one scene. Disc and Checker compute single texels, and MakeTexture runs either over a whole
 * texture and uploads it. PaintInkFrame owns both textures and the record: it makes them before
 * the scene opens and lets them go after it ends.
 */
#include "sample/ink_frame.h"

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "driver/screen/screen_surface.h"
#include "host/records.h"
#include "host/standin/standin_api.h"

namespace {

// Also the size of the disc texture, so the swatches are drawn one texel to a pixel. Disc has its
// centre and radii written for 48 and must change with it.
constexpr int kSwatch = 48;
// Seven swatches at a step of 64 end at 16 + 6 * 64 + 48 = 448, inside the frame's 480.
constexpr int kGap = 16;
constexpr int kTop = 40;
// The lower draws are up to 96 high and end at 232, inside the frame's 240.
constexpr int kBottom = 136;

// Pure blue at the centre to white at the rim, opaque inside a disc, fading out at its
// edge.
std::uint32_t Disc(int x, int y)
{
    // The middle of texels 0 to 47 is 23.5, between two texels, which makes the disc symmetrical.
    const double dx = x - 23.5, dy = y - 23.5;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Alpha falls in a line from 1 at distance 18 to 0 at 23: distance 20.5 gives 0.5, stored as
    // 127.
    const double alpha = distance < 18 ? 1.0 : distance > 23 ? 0.0 : (23 - distance) / 5;
    const auto a = static_cast<std::uint32_t>(alpha * 255);
    // Red grows with x and green with y. The largest value is 47 * 5 = 235, so neither spills into
    // the next byte.
    const auto r = static_cast<std::uint32_t>(x * 5);
    const auto g = static_cast<std::uint32_t>(y * 5);
    return a << 24 | r << 16 | g << 8 | 0xC0;
}

// Squares of six texels.
std::uint32_t Checker(int x, int y)
{
    return ((x / 6 + y / 6) % 2) != 0 ? 0xFFFFD040 : 0xFF2060A0;
}

#if ZOV_D3D_VERSION == 9
// Direct3D 9 takes a shared-handle argument that Direct3D 8 lacks. Both versions of this helper
// have one signature, so MakeTexture needs no version check.
HRESULT CreateTexture(api::Device* device, int width, int height, D3DPOOL pool, api::Texture** texture)
{
    return device->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, pool, texture, nullptr);
}
#else
HRESULT CreateTexture(api::Device* device, int width, int height, D3DPOOL pool, api::Texture** texture)
{
    return device->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, pool, texture);
}
#endif

// Filled in system memory and copied into the default pool, where both the sprite and
// the surface copy can read it.
template <typename Pixel>
api::Texture* MakeTexture(api::Device* device, int width, int height, Pixel pixel)
{
    // UpdateTexture copies only from system memory to the default pool, hence two textures. The
    // staging one is released here; the caller owns the one returned and must release it. Null
    // comes back when either cannot be created or the copy fails.
    api::Texture* staging = nullptr;
    api::Texture* texture = nullptr;
    if (FAILED(CreateTexture(device, width, height, D3DPOOL_SYSTEMMEM, &staging))) return nullptr;
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(staging->LockRect(0, &locked, nullptr, 0))) {
        for (int y = 0; y < height; ++y) {
            // Rows are found by the pitch in bytes, which may be larger than width * 4.
            const std::span row(
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked.pBits) + y * locked.Pitch),
                static_cast<std::size_t>(width));
            for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = pixel(x, y);
        }
        staging->UnlockRect(0);
    }
    if (SUCCEEDED(CreateTexture(device, width, height, D3DPOOL_DEFAULT, &texture)) &&
        FAILED(device->UpdateTexture(staging, texture))) {
        texture->Release();
        texture = nullptr;
    }
    staging->Release();
    return texture;
}

// The texel times a colour parameter.
constexpr const char* kTintEffect = R"(
texture Tex0;
float4 cTint;
technique tech_main
{
    pass P0
    {
        Texture[0] = <Tex0>;
        PixelShaderConstant[0] = <cTint>;
        PixelShader = asm {
            ps.1.1
            tex t0
            mul r0, t0, c0
        };
    }
}
)";

// An effect number and the value that goes with it, handed to DrawTexture as they stand.
struct Swatch {
    std::uint32_t effect;
    std::uint32_t param;
};

void PaintBackdrop(ScreenSurface& screen)
{
    COLORREF corners[4] = {RGB(30, 30, 60), RGB(90, 40, 40), RGB(40, 90, 40), RGB(200, 200, 200)};
    screen.FillGradient(0, 0, kInkFrameWidth, kInkFrameHeight, corners, 0);
    // Stripes under the swatches, so that what blends shows it.
    for (int i = 0; i < 7; ++i) {
        // Each stripe starts 4 pixels left of its swatch and is 8 wider, so it shows on both
        // sides: the first runs from 12 to 68 behind a swatch from 16 to 64.
        const int x = kGap + i * (kSwatch + kGap) - 4;
        screen.FillRect(x, kTop + 12, kSwatch + 8, 8, RGB(255, 255, 255));
        screen.FillRect(x, kTop + 28, kSwatch + 8, 8, RGB(0, 0, 0));
    }
}

}  // namespace

// Every return of false comes before BeginRender, so a failure leaves no scene open.
bool PaintInkFrame(ScreenSurface& screen)
{
    DriverInfo info{};
    info.size = sizeof info;
    if (screen.GetDriverInfo(&info) == 0 || info.device == nullptr) return false;
    auto* device = static_cast<api::Device*>(info.device);
    api::Texture* disc = MakeTexture(device, kSwatch, kSwatch, Disc);
    api::Texture* checker = MakeTexture(device, 24, 24, Checker);
    // Either texture may exist without the other, so the one that was made is released.
    if (disc == nullptr || checker == nullptr) {
        if (disc != nullptr) disc->Release();
        if (checker != nullptr) checker->Release();
        return false;
    }

    EffectRecord* record = ZovsCreateEffectRecord(kTintEffect);
    record->colour = 0xFFFFFFFF;
    ZovsAddEffectParameter(record, "cTint", 2, 0xFF40FF80, nullptr);  // R 0x80, G 0xFF, B 0x40

    // The last entry carries the record's address as a 32-bit number, so the record must live
    // until the drawing is done. The loop below and the stripes in PaintBackdrop both count to 7
    // and must follow this table's length.
    const Swatch swatches[] = {
        {0, 0},                                                                  // plain
        {1, 64},                                                                 // semi-transparent
        {9, 0},                                                                  // additive
        {0x100B, 0xFF808080},                                                    // subtractive
        {2, 0},                                                                  // invert
        {10, 0},                                                                 // grayscale
        {13, static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(record))},  // shader record
    };

    screen.BeginRender(1, RGB(0, 0, 0));
    PaintBackdrop(screen);
    for (int i = 0; i < 7; ++i) {
        const int x = kGap + i * (kSwatch + kGap);
        screen.DrawTexture(x, kTop, kSwatch, kSwatch, disc, 0, 0, kSwatch, kSwatch, 1, swatches[i].effect,
                           swatches[i].param, 0);
    }
    // Tiled: 100 x 60 from 24 x 24 gives five by three whole tiles.
    screen.DrawTexture(kGap, kBottom, 100, 60, checker, 0, 0, 24, 24, 0, 0, 0, 0x20);
    // Four checker squares stretched eight times: point, then smooth.
    screen.DrawTexture(180, kBottom, 96, 96, checker, 0, 0, 12, 12, 0, 0, 0, 0);
    screen.DrawTexture(300, kBottom, 96, 96, checker, 0, 0, 12, 12, 1, 0, 0, 0x02);
    screen.EndRender();

    // The record is destroyed only after the scene that used it has ended and the screen has been
    // told to detach it.
    screen.DetachEffect(record);
    ZovsDestroyEffectRecord(record);
    disc->Release();
    checker->Release();
    return true;
}
