// A frame of 200 cycles, each a BeginRender with a clear, a FillRect and an EndRender on
// a 256 x 256 render-target surface whose texture is then blitted to the screen through
// the sprite, against the same render-target switches, clears, quads and sprite draws
// written straight on the device, with the screen's sprite and a texture of the same
// kind. The sides take turns frame by frame; each frame ends by reading the back buffer.
#include <windows.h>

#include <cstdio>
#include <functional>

#include "benchmarks/support/benchmark_screen.h"
#include "benchmarks/support/report.h"
#include "driver/api/drawing_api.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/tl_vertex.h"
#include "driver/textures/render_target_surface.h"
#include "rig/rig.h"

namespace {

constexpr int kCycles = 200;
constexpr int kRounds = 9;
constexpr int kTargetSize = 256;
constexpr int kFillSize = 64;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

POINT Corner(int i)
{
    return bench_screen::ScatteredCorner(i, kWidth, kHeight, kTargetSize, kTargetSize);
}

COLORREF ColourOf(int i)
{
    return static_cast<COLORREF>(i * 2654435761u >> 8 & 0xFFFFFF);
}

std::uint32_t DeviceColour(COLORREF colour)
{
    return 0xFF000000u | (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

void ThroughThePlugin(ScreenSurface& screen, RenderTargetSurface& target)
{
    screen.BeginRender(1, 0);
    for (int i = 0; i < kCycles; ++i) {
        target.BeginRender(1, 0xFF000000u | ColourOf(i));
        target.FillRect(i % kFillSize, i % kFillSize, kFillSize, kFillSize, ColourOf(i + 1));
        target.EndRender();
        const POINT at = Corner(i);
        target.Blit(&screen, at.x, at.y, 0, 0, kTargetSize, kTargetSize, 1, 0, 0, 0);
    }
    screen.EndRender();
    rig::ReadBackBuffer(screen.device);
}

// What a program of its own would write: the two surfaces held for the frame, the
// switch, clear and quad for each cycle, then the sprite drawing the texture.
void StraightOnTheDevice(ScreenSurface& screen, api::Texture* texture)
{
    api::Device* device = screen.device;
    api::Surface* back = nullptr;
    api::Surface* level = nullptr;
    api::GetRenderTarget(device, &back);
    texture->GetSurfaceLevel(0, &level);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    device->BeginScene();
    const RECT whole{0, 0, kTargetSize, kTargetSize};
    for (int i = 0; i < kCycles; ++i) {
        api::SetRenderTarget(device, level);
        device->Clear(0, nullptr, D3DCLEAR_TARGET, DeviceColour(ColourOf(i)), 1.0f, 0);
        const int at = i % kFillSize;
        const std::uint32_t colour = DeviceColour(ColourOf(i + 1));
        const TlVertex quad[4] = {MakeTlVertex(at, at, 0, colour), MakeTlVertex(at + kFillSize, at, 0, colour),
                                  MakeTlVertex(at + kFillSize, at + kFillSize, 0, colour),
                                  MakeTlVertex(at, at + kFillSize, 0, colour)};
        {
            const api::ScopedVertexFormat format(device, kTlVertexFormat);
            api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
            api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
            device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, quad, sizeof(TlVertex));
            api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_MODULATE);
            api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        }
        api::SetRenderTarget(device, back);
        api::BeginSprite(screen.sprite);
        const POINT corner = Corner(i);
        api::SpritePlacement(static_cast<float>(corner.x), static_cast<float>(corner.y), 0.0f)
            .Draw(screen.sprite, texture, whole, 0xFFFFFFFF);
        screen.sprite->End();
    }
    device->EndScene();
    level->Release();
    back->Release();
    rig::ReadBackBuffer(device);
}

}  // namespace

int main()
{
    rig::Window window(kWidth, kHeight);
    auto* prototype = new ScreenSurface;
    prototype->SetDefaultDepth(32);
    ScreenSurface* screen = bench_screen::MakeScreen(*prototype, window, kWidth, kHeight);
    if (screen == nullptr) {
        std::fprintf(stderr, "no screen with a device\n");
        return 1;
    }
    screen->MakeCurrent();
    auto* targetPrototype = new RenderTargetSurface;
    targetPrototype->SetDefaultDepth(32);
    auto* target = static_cast<RenderTargetSurface*>(targetPrototype->CreateInstance(kTargetSize, kTargetSize));
    api::Texture* texture = nullptr;
    if (target == nullptr || FAILED(api::CreateRenderTargetTexture(screen->device, kTargetSize, kTargetSize, &texture))) {
        std::fprintf(stderr, "no render-target texture\n");
        return 1;
    }
    std::printf("%s: %d cycles per frame, render target %d x %d, fills of %d x %d, %d rounds\n",
                rig::kPluginName, kCycles, kTargetSize, kTargetSize, kFillSize, kFillSize, kRounds);
    const std::function<void()> sides[] = {
        [&] { ThroughThePlugin(*screen, *target); },
        [&] { StraightOnTheDevice(*screen, texture); },
    };
    auto seconds = bench_report::TimeAlternately(kRounds, sides);
    for (auto& side : seconds)
        for (double& value : side) value *= 1e3;
    bench_report::Figure("200 render-target cycles: plug-in", "ms/frame", seconds[0]);
    bench_report::Figure("200 render-target cycles: direct", "ms/frame", seconds[1]);
    bench_report::Figure("200 render-target cycles: plug-in / direct", "ratio",
                         bench_report::Ratios(seconds[0], seconds[1]), bench_report::AtMost(1.10));
    texture->Release();
    target->Destroy();
    targetPrototype->Destroy();
    screen->Destroy();
    prototype->Destroy();
    return 0;
}
