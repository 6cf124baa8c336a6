// DrawSurface of a host memory surface (64 x 64, 32 bits, a transparent colour) drawn
// 1 000 times a frame, against the calls it amounts to written straight on the same
// device: the texture-requirements check, a system-memory texture, lock, the rows
// converted with the key, unlock, a default-pool texture and the copy into it, the
// sprite draw, the releases. The sides
// alternate frame by frame; each frame ends by reading the back buffer back.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks/support/benchmark_screen.h"
#include "benchmarks/support/report.h"
#include "driver/api/drawing_api.h"
#include "driver/screen/screen_surface.h"
#include "host/standin/standin_api.h"
#include "rig/rig.h"

namespace {

constexpr int kDraws = 1000;
constexpr int kRounds = 21;
constexpr int kSize = 64;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr COLORREF kKey = 0x00FF00FF;

POINT Corner(int i)
{
    return bench_screen::ScatteredCorner(i, kWidth, kHeight, kSize, kSize);
}

// Rings of the key colour and of grey shades.
SurfaceImpl* MakeSource()
{
    SurfaceImpl* source = ZovsCreateMemorySurface(kSize, kSize, 32, 0);
    if (source == nullptr) return nullptr;
    ZovsSetTransparentColor(source, kKey);
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(ZovsSurfaceRow(source, y));
        for (int x = 0; x < kSize; ++x)
            row[x] = ((x + y) / 8) % 2 != 0 ? 0x00FF00FFu : static_cast<std::uint32_t>(x * 4) * 0x010101u;
    }
    return source;
}

void ThroughDrawSurface(ScreenSurface& screen, SurfaceImpl* source)
{
    screen.BeginRender(1, 0);
    for (int i = 0; i < kDraws; ++i) {
        const POINT at = Corner(i);
        screen.DrawSurface(source, at.x, at.y, 0, 0, kSize, kSize, 1, 0, 0, 0);
    }
    screen.EndRender();
}

// The transparent colour becomes texel 0, every other pixel opaque.
void ConvertRows(SurfaceImpl* source, const D3DLOCKED_RECT& locked)
{
    source->LockPixels();
    const std::uint32_t key = (kKey & 0xFF) << 16 | (kKey & 0xFF00) | (kKey >> 16 & 0xFF);
    for (int y = 0; y < kSize; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(source->pixels + y * source->pitch);
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked.pBits) + y * locked.Pitch);
        for (int x = 0; x < kSize; ++x) {
            const std::uint32_t rgb = in[x] & 0x00FFFFFF;
            out[x] = rgb == key ? 0 : 0xFF000000 | rgb;
        }
    }
    source->UnlockPixels();
}

// withCheck: each upload first asks D3DXCheckTextureRequirements, as the driver's does.
void StraightCalls(ScreenSurface& screen, SurfaceImpl* source, std::vector<api::Texture*>& kept, bool withCheck)
{
    api::Device* device = screen.device;
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    device->BeginScene();
    api::BeginSprite(screen.sprite);
    const RECT whole{0, 0, kSize, kSize};
    for (int i = 0; i < kDraws; ++i) {
        api::Texture* staging = nullptr;
        api::Texture* texture = nullptr;
        if (withCheck) {
            UINT width = kSize;
            UINT height = kSize;
            UINT levels = 0;
            D3DFORMAT format = D3DFMT_A8R8G8B8;
            D3DXCheckTextureRequirements(device, &width, &height, &levels, 0, &format, D3DPOOL_DEFAULT);
        }
        if (FAILED(D3DXCreateTexture(device, kSize, kSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &staging)))
            continue;
        D3DLOCKED_RECT locked;
        if (SUCCEEDED(staging->LockRect(0, &locked, nullptr, 0))) {
            ConvertRows(source, locked);
            staging->UnlockRect(0);
        }
        if (SUCCEEDED(D3DXCreateTexture(device, kSize, kSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &texture))) {
            device->UpdateTexture(staging, texture);
            const POINT at = Corner(i);
            api::SpritePlacement(static_cast<float>(at.x), static_cast<float>(at.y), 0.0f)
                .Draw(screen.sprite, texture, whole, 0xFFFFFFFF);
        }
        staging->Release();
        // Kept until the batch has drawn it, as the driver keeps it for the scene.
        if (texture != nullptr) kept.push_back(texture);
    }
    screen.sprite->End();
    device->EndScene();
    for (api::Texture* texture : kept) texture->Release();
    kept.clear();
}

}  // namespace

int main()
{
    auto* prototype = new ScreenSurface;
    prototype->SetDefaultDepth(32);
    rig::Window window{kWidth, kHeight};
    std::printf("Direct3D %d, %d DrawSurface of %dx%d per frame, %d rounds of frames taking turns\n",
                ZOV_D3D_VERSION, kDraws, kSize, kSize, kRounds);
    ScreenSurface* screen = bench_screen::MakeScreen(*prototype, window, kWidth, kHeight);
    if (screen == nullptr) {
        std::printf("no device\n");
        return 1;
    }
    screen->MakeCurrent();
    SurfaceImpl* source = MakeSource();
    if (source == nullptr) return 1;
    const auto frame = [screen](const std::function<void()>& draw) {
        return [screen, draw] {
            draw();
            rig::ReadBackBuffer(screen->device);
        };
    };
    std::vector<api::Texture*> kept;
    kept.reserve(kDraws);
    const std::function<void()> sides[] = {
        frame([&] { ThroughDrawSurface(*screen, source); }),
        frame([&] { StraightCalls(*screen, source, kept, false); }),
        frame([&] { StraightCalls(*screen, source, kept, true); }),
    };
    const auto seconds = bench_report::TimeAlternately(kRounds, sides);
    // The goal is against the calls the driver makes, its format check included; the
    // side without the check shows what that check costs on this platform.
    bench_report::Figure("DrawSurface 64x64 keyed: driver / straight calls", "ratio",
                         bench_report::Ratios(seconds[0], seconds[2]), bench_report::AtMost(1.10));
    bench_report::Figure("DrawSurface 64x64 keyed: driver / straight calls without the requirements check", "ratio",
                         bench_report::Ratios(seconds[0], seconds[1]));
    std::vector<double> perDraw;
    for (double s : seconds[0]) perDraw.push_back(s * 1e6 / kDraws);
    bench_report::Figure("DrawSurface 64x64 keyed: time per draw", "us", perDraw);
    source->Destroy();
    screen->Destroy();
    prototype->Destroy();
    return 0;
}
