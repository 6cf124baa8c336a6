// 10 000 plain transparent 32 x 32 blits into one frame through DrawTexture, against the
// same draws made straight with the screen's sprite on the same device. Times are the
// median of several frames, each ended by reading the back buffer so the device has
// drawn it. The allocations per draw are counted there too; then, with the device interposed,
// the state calls per draw.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <span>
#include <vector>

#include "benchmarks/drawing/allocation_count.h"
#include "driver/api/drawing_api.h"
#include "driver/screen/screen_surface.h"
#include "rig/rig.h"

namespace {

constexpr int kDraws = 10000;
constexpr int kFrames = 21;
constexpr int kSize = 32;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

#if ZOV_D3D_VERSION == 9
HRESULT CreateTexture(api::Device* device, D3DPOOL pool, api::Texture** texture)
{
    return device->CreateTexture(kSize, kSize, 1, 0, D3DFMT_A8R8G8B8, pool, texture, nullptr);
}
#else
HRESULT CreateTexture(api::Device* device, D3DPOOL pool, api::Texture** texture)
{
    return device->CreateTexture(kSize, kSize, 1, 0, D3DFMT_A8R8G8B8, pool, texture);
}
#endif

// Half-transparent white in the default pool.
api::Texture* MakeTexture(api::Device* device)
{
    api::Texture* staging = nullptr;
    api::Texture* texture = nullptr;
    if (FAILED(CreateTexture(device, D3DPOOL_SYSTEMMEM, &staging))) return nullptr;
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(staging->LockRect(0, &locked, nullptr, 0))) {
        for (int y = 0; y < kSize; ++y) {
            const std::span row(reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch),
                                static_cast<std::size_t>(kSize));
            std::fill(row.begin(), row.end(), 0x80FFFFFFu);
        }
        staging->UnlockRect(0);
    }
    if (SUCCEEDED(CreateTexture(device, D3DPOOL_DEFAULT, &texture))) device->UpdateTexture(staging, texture);
    staging->Release();
    return texture;
}

int X(int i)
{
    return (i * 37) % (kWidth - kSize);
}

int Y(int i)
{
    return (i * 53) % (kHeight - kSize);
}

void ThroughDrawTexture(ScreenSurface& screen, api::Texture* texture, std::uint32_t flags)
{
    screen.BeginRender(1, 0);
    for (int i = 0; i < kDraws; ++i)
        screen.DrawTexture(X(i), Y(i), kSize, kSize, texture, 0, 0, kSize, kSize, 1, 0, 0, flags);
    screen.EndRender();
}

// What the plain path amounts to: one batch of sprite draws at the cache's states.
void StraightToTheSprite(ScreenSurface& screen, api::Texture* texture)
{
    screen.device->BeginScene();
    api::BeginSprite(screen.sprite);
    const RECT source{0, 0, kSize, kSize};
    for (int i = 0; i < kDraws; ++i)
        api::SpritePlacement(static_cast<float>(X(i)), static_cast<float>(Y(i)), 0.0f)
            .Draw(screen.sprite, texture, source, 0xFFFFFFFF);
    screen.sprite->End();
    screen.device->EndScene();
}

double Seconds(ScreenSurface& screen, const std::function<void()>& frame)
{
    const auto start = std::chrono::steady_clock::now();
    frame();
    rig::ReadBackBuffer(screen.device);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

ScreenSurface* MakeScreen(ScreenSurface& prototype, const rig::Window& window)
{
    auto* screen = static_cast<ScreenSurface*>(prototype.CreateInstance(kWidth, kHeight));
    if (screen == nullptr) return nullptr;
    if (screen->AttachWindow(window.handle()) != 1 || screen->sprite == nullptr) {
        screen->Destroy();
        return nullptr;
    }
    return screen;
}

int StateCalls(rig::Mark mark)
{
    return rig::CountCalls(rig::Api::Device, "SetRenderState", mark) +
           rig::CountCalls(rig::Api::Device, "SetSamplerState", mark) +
           rig::CountCalls(rig::Api::Device, "SetTextureStageState", mark);
}

}  // namespace

int main()
{
    auto* prototype = new ScreenSurface;
    prototype->SetDefaultDepth(32);
    rig::Window window{kWidth, kHeight};

    // Timing on the device as the platform gives it, before anything is interposed.
    ScreenSurface* screen = MakeScreen(*prototype, window);
    api::Texture* texture = screen != nullptr ? MakeTexture(screen->device) : nullptr;
    if (texture == nullptr) {
        std::printf("no device\n");
        return 1;
    }
    ThroughDrawTexture(*screen, texture, 0);
    StraightToTheSprite(*screen, texture);
    // The three kinds of frame take turns, so a busy machine slows them alike.
    std::vector<double> kept, unkept, straight;
    for (int i = 0; i < kFrames; ++i) {
        kept.push_back(Seconds(*screen, [&] { ThroughDrawTexture(*screen, texture, 0); }));
        unkept.push_back(Seconds(*screen, [&] { ThroughDrawTexture(*screen, texture, 0x10); }));
        straight.push_back(Seconds(*screen, [&] { StraightToTheSprite(*screen, texture); }));
    }
    const double driver = Median(kept);
    const double unkeptDriver = Median(unkept);
    const double sprite = Median(straight);
    // The first draw opens the batch; the others only queue their sprites.
    screen->BeginRender(1, 0);
    screen->DrawTexture(0, 0, kSize, kSize, texture, 0, 0, kSize, kSize, 1, 0, 0, 0);
    const std::size_t keptBefore = allocation_count::Allocations();
    for (int i = 1; i < kDraws; ++i)
        screen->DrawTexture(X(i), Y(i), kSize, kSize, texture, 0, 0, kSize, kSize, 1, 0, 0, 0);
    const std::size_t keptAllocations = allocation_count::Allocations() - keptBefore;
    const std::size_t unkeptBefore = allocation_count::Allocations();
    for (int i = 0; i < kDraws; ++i)
        screen->DrawTexture(X(i), Y(i), kSize, kSize, texture, 0, 0, kSize, kSize, 1, 0, 0, 0x10);
    const std::size_t unkeptAllocations = allocation_count::Allocations() - unkeptBefore;
    screen->EndRender();
    texture->Release();
    screen->Destroy();

    // Counting on an interposed device.
    rig::InterposeModule(GetModuleHandleA(nullptr), rig::kDirect3DImports | rig::kD3DXImports);
    rig::EnableWineCorrections(rig::RunningOnWine());
    screen = MakeScreen(*prototype, window);
    texture = screen != nullptr ? MakeTexture(screen->device) : nullptr;
    if (texture == nullptr) {
        std::printf("no interposed device\n");
        return 1;
    }
    screen->BeginRender(1, 0);
    screen->DrawTexture(0, 0, kSize, kSize, texture, 0, 0, kSize, kSize, 1, 0, 0, 0);
    const rig::Mark mark = rig::Now();
    for (int i = 1; i < kDraws; ++i)
        screen->DrawTexture(X(i), Y(i), kSize, kSize, texture, 0, 0, kSize, kSize, 1, 0, 0, 0);
    const int stateCalls = StateCalls(mark);
    screen->EndRender();
    texture->Release();
    screen->Destroy();
    prototype->Destroy();

    std::printf("Direct3D %d, %d plain transparent %dx%d draws per frame, median of %d frames\n",
                ZOV_D3D_VERSION, kDraws, kSize, kSize, kFrames);
    std::printf("  DrawTexture, texture kept:      %8.2f ms\n", driver * 1000);
    std::printf("  DrawTexture, flag 0x10:         %8.2f ms\n", unkeptDriver * 1000);
    std::printf("  straight to the sprite:         %8.2f ms\n", sprite * 1000);
    std::printf("  ratio (kept / sprite):          %8.3f (goal: at most 1.05)\n", driver / sprite);
    std::printf("  ratio (flag 0x10 / sprite):     %8.3f\n", unkeptDriver / sprite);
    std::printf("  state calls per draw after the first: %.4f (goal: 0)\n",
                static_cast<double>(stateCalls) / (kDraws - 1));
    std::printf("  allocations per draw, kept:     %.4f (the scene list's cells)\n",
                static_cast<double>(keptAllocations) / (kDraws - 1));
    std::printf("  allocations per draw, flag 0x10: %.4f\n", static_cast<double>(unkeptAllocations) / kDraws);
    return 0;
}
