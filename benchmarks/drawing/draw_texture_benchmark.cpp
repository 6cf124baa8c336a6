// DrawTexture against the same draws made straight with the screen's sprite on the
// same device, in two kinds of frame: fill-bound (10 000 blended 32 x 32 quads, one
// texture, the software renderer's fill dominates) and submission-bound (10 000 quads
// of 4 x 4, textures taking turns in twos or in eights, so batching is met both ways).
// The sides alternate frame by frame; each frame ends by reading the back buffer, so
// the device has drawn it. The driver's own cost per draw is its frame time minus the
// bare sprite's. The allocations per draw are counted there too; then, with the device
// interposed, the state calls per draw.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "benchmarks/drawing/allocation_count.h"
#include "benchmarks/support/benchmark_screen.h"
#include "benchmarks/support/report.h"
#include "driver/api/drawing_api.h"
#include "driver/screen/screen_surface.h"
#include "rig/rig.h"

namespace {

constexpr int kDraws = 10000;
constexpr int kRounds = 21;
constexpr int kTextureSize = 32;
constexpr int kMostTextures = 8;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct FrameKind {
    const char* name;
    int size;          // of every quad, drawn from the texture's top left
    int textureCount;  // draw i uses texture i % textureCount
    bool submissionBound;
};

constexpr FrameKind kFrameKinds[] = {
    {"fill-bound, 32x32, 1 texture", 32, 1, false},
    {"submission-bound, 4x4, 2 textures", 4, 2, true},
    {"submission-bound, 4x4, 8 textures", 4, 8, true},
};

#if ZOV_D3D_VERSION == 9
HRESULT CreateTexture(api::Device* device, D3DPOOL pool, api::Texture** texture)
{
    return device->CreateTexture(kTextureSize, kTextureSize, 1, 0, D3DFMT_A8R8G8B8, pool, texture, nullptr);
}
#else
HRESULT CreateTexture(api::Device* device, D3DPOOL pool, api::Texture** texture)
{
    return device->CreateTexture(kTextureSize, kTextureSize, 1, 0, D3DFMT_A8R8G8B8, pool, texture);
}
#endif

// Half-transparent grey in the default pool, a shade per texture.
api::Texture* MakeTexture(api::Device* device, int shade)
{
    api::Texture* staging = nullptr;
    api::Texture* texture = nullptr;
    if (FAILED(CreateTexture(device, D3DPOOL_SYSTEMMEM, &staging))) return nullptr;
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(staging->LockRect(0, &locked, nullptr, 0))) {
        const DWORD texel = 0x80000000u | static_cast<DWORD>(0xFF - shade * 16) * 0x010101u;
        for (int y = 0; y < kTextureSize; ++y) {
            const std::span row(reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch),
                                static_cast<std::size_t>(kTextureSize));
            std::fill(row.begin(), row.end(), texel);
        }
        staging->UnlockRect(0);
    }
    if (SUCCEEDED(CreateTexture(device, D3DPOOL_DEFAULT, &texture))) device->UpdateTexture(staging, texture);
    staging->Release();
    return texture;
}

class Textures {
public:
    explicit Textures(api::Device* device)
    {
        for (int i = 0; i < kMostTextures; ++i) {
            api::Texture* texture = MakeTexture(device, i);
            if (texture == nullptr) return;
            textures_.push_back(texture);
        }
    }
    ~Textures()
    {
        for (api::Texture* texture : textures_) texture->Release();
    }
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    bool ready() const { return textures_.size() == kMostTextures; }
    api::Texture* ForDraw(const FrameKind& kind, int draw) const { return textures_[draw % kind.textureCount]; }

private:
    std::vector<api::Texture*> textures_;
};

POINT Corner(int i)
{
    return bench_screen::ScatteredCorner(i, kWidth, kHeight, kTextureSize, kTextureSize);
}

void ThroughDrawTexture(ScreenSurface& screen, const Textures& textures, const FrameKind& kind,
                        std::uint32_t flags)
{
    screen.BeginRender(1, 0);
    for (int i = 0; i < kDraws; ++i) {
        const POINT at = Corner(i);
        screen.DrawTexture(at.x, at.y, kind.size, kind.size, textures.ForDraw(kind, i), 0, 0, kind.size, kind.size,
                           1, 0, 0, flags);
    }
    screen.EndRender();
}

// What the plain path amounts to: one batch of sprite draws at the cache's states.
void StraightToTheSprite(ScreenSurface& screen, const Textures& textures, const FrameKind& kind)
{
    screen.device->BeginScene();
    api::BeginSprite(screen.sprite);
    const RECT source{0, 0, kind.size, kind.size};
    for (int i = 0; i < kDraws; ++i) {
        const POINT at = Corner(i);
        api::SpritePlacement(static_cast<float>(at.x), static_cast<float>(at.y), 0.0f)
            .Draw(screen.sprite, textures.ForDraw(kind, i), source, 0xFFFFFFFF);
    }
    screen.sprite->End();
    screen.device->EndScene();
}

int StateCalls(rig::Mark mark)
{
    return rig::CountCalls(rig::Api::Device, "SetRenderState", mark) +
           rig::CountCalls(rig::Api::Device, "SetSamplerState", mark) +
           rig::CountCalls(rig::Api::Device, "SetTextureStageState", mark);
}

// Microseconds per draw that the driver adds to the bare sprite, one sample per round.
std::vector<double> CostPerDraw(const std::vector<double>& driver, const std::vector<double>& sprite)
{
    std::vector<double> cost;
    for (std::size_t i = 0; i < driver.size() && i < sprite.size(); ++i)
        cost.push_back((driver[i] - sprite[i]) * 1e6 / kDraws);
    return cost;
}

void TimeFrames(ScreenSurface& screen, const Textures& textures, const FrameKind& kind)
{
    const auto frame = [&](const std::function<void()>& draw) {
        return [&screen, draw] {
            draw();
            rig::ReadBackBuffer(screen.device);
        };
    };
    const std::function<void()> sides[] = {
        frame([&] { ThroughDrawTexture(screen, textures, kind, 0); }),
        frame([&] { ThroughDrawTexture(screen, textures, kind, 0x10); }),
        frame([&] { StraightToTheSprite(screen, textures, kind); }),
    };
    const auto seconds = bench_report::TimeAlternately(kRounds, sides);
    const std::string name = kind.name;
    bench_report::Figure(name + ": DrawTexture / sprite", "ratio", bench_report::Ratios(seconds[0], seconds[2]),
                         kind.submissionBound ? bench_report::AtMost(1.05) : bench_report::kInformation);
    bench_report::Figure(name + ": driver cost per draw", "us", CostPerDraw(seconds[0], seconds[2]));
    bench_report::Figure(name + ": flag 0x10 / sprite", "ratio", bench_report::Ratios(seconds[1], seconds[2]));
}

// Allocations per draw after the first, which opens the batch.
void CountAllocations(ScreenSurface& screen, const Textures& textures, const FrameKind& kind)
{
    const std::string name = kind.name;
    for (const std::uint32_t flags : {0u, 0x10u}) {
        screen.BeginRender(1, 0);
        screen.DrawTexture(0, 0, kind.size, kind.size, textures.ForDraw(kind, 0), 0, 0, kind.size, kind.size, 1, 0,
                           0, flags);
        const std::size_t before = allocation_count::Allocations();
        for (int i = 1; i < kDraws; ++i) {
            const POINT at = Corner(i);
            screen.DrawTexture(at.x, at.y, kind.size, kind.size, textures.ForDraw(kind, i), 0, 0, kind.size,
                               kind.size, 1, 0, 0, flags);
        }
        const double perDraw = static_cast<double>(allocation_count::Allocations() - before) / (kDraws - 1);
        screen.EndRender();
        bench_report::Figure(name + (flags == 0 ? ": allocations per draw" : ": allocations per draw, flag 0x10"),
                             "count", bench_report::Exactly(perDraw));
    }
}

// State calls per draw after the first, on an interposed device.
void CountStateCalls(ScreenSurface& screen, const Textures& textures, const FrameKind& kind)
{
    screen.BeginRender(1, 0);
    screen.DrawTexture(0, 0, kind.size, kind.size, textures.ForDraw(kind, 0), 0, 0, kind.size, kind.size, 1, 0, 0, 0);
    const rig::Mark mark = rig::Now();
    for (int i = 1; i < kDraws; ++i) {
        const POINT at = Corner(i);
        screen.DrawTexture(at.x, at.y, kind.size, kind.size, textures.ForDraw(kind, i), 0, 0, kind.size, kind.size,
                           1, 0, 0, 0);
    }
    const double perDraw = static_cast<double>(StateCalls(mark)) / (kDraws - 1);
    screen.EndRender();
    bench_report::Figure(std::string(kind.name) + ": state calls per draw", "count", bench_report::Exactly(perDraw),
                         bench_report::AtMost(0));
}

}  // namespace

int main()
{
    auto* prototype = new ScreenSurface;
    prototype->SetDefaultDepth(32);
    rig::Window window{kWidth, kHeight};
    std::printf("Direct3D %d, %d draws per frame, %d rounds of frames taking turns\n", ZOV_D3D_VERSION, kDraws,
                kRounds);

    // Timing on the device as the platform gives it, before anything is interposed.
    ScreenSurface* screen = bench_screen::MakeScreen(*prototype, window, kWidth, kHeight);
    if (screen == nullptr) {
        std::printf("no device\n");
        return 1;
    }
    {
        const Textures textures(screen->device);
        if (!textures.ready()) {
            std::printf("no textures\n");
            return 1;
        }
        for (const FrameKind& kind : kFrameKinds) {
            TimeFrames(*screen, textures, kind);
            CountAllocations(*screen, textures, kind);
        }
    }
    screen->Destroy();

    // Counting on an interposed device.
    rig::InterposeModule(GetModuleHandleA(nullptr), rig::kDirect3DImports | rig::kD3DXImports);
    rig::EnableWineCorrections(rig::RunningOnWine());
    screen = bench_screen::MakeScreen(*prototype, window, kWidth, kHeight);
    if (screen == nullptr) {
        std::printf("no interposed device\n");
        return 1;
    }
    {
        const Textures textures(screen->device);
        if (!textures.ready()) return 1;
        for (const FrameKind& kind : kFrameKinds) CountStateCalls(*screen, textures, kind);
    }
    screen->Destroy();
    prototype->Destroy();
    return 0;
}
