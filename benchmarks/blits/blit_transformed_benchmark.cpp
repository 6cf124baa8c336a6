// BlitTransformed of a texture surface onto the screen through the plug-in's table:
// 10 000 turned and scaled blits of 4 x 4 a frame, each at its own angle and scale, so
// submission and not fill decides. Against them, the same sprite draws issued straight
// on the plug-in's device with the same transform per draw, at the states the
// plug-in's draws are made at. The sides alternate frame by frame; each frame ends by
// reading the back buffer. That both sides drew the same frame is counted in pixels;
// the state calls per draw are then counted on an interposed device.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "benchmarks/support/report.h"
#include "driver/api/d3d_api.h"
#include "host/records.h"
#include "host/standin/standin_api.h"
#include "host/surface_impl.h"
#include "rig/rig.h"

#if ZOV_D3D_VERSION == 9
#include <d3dx9.h>
#endif

namespace {

constexpr int kScreenType = 4;
constexpr int kTextureType = 6;
constexpr int kDraws = 10000;
constexpr int kRounds = 21;
constexpr int kPictureSize = 32;
constexpr int kBlitSize = 4;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr COLORREF kKey = 0x00FF00FF;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kFullTurn = 6.2831855f;

// Where draw i goes and how: its source square of the picture, the hot spot at the
// square's centre landing on (x, y), its scale and its angle in degrees.
struct Blit {
    int sx, sy;
    float x, y;
    float scaleX, scaleY;
    float degrees;
};

Blit BlitOf(int i)
{
    const int cells = kPictureSize / kBlitSize;
    return {(i % cells) * kBlitSize,
            (i / cells % cells) * kBlitSize,
            static_cast<float>(8 + (i * 37) % (kWidth - 16)),
            static_cast<float>(8 + (i * 53) % (kHeight - 16)),
            0.5f + static_cast<float>(i % 7) * 0.25f,
            0.5f + static_cast<float>(i % 5) * 0.3f,
            static_cast<float>((i * 29) % 360) + 0.5f};
}

constexpr POINT kHotSpot{kBlitSize / 2, kBlitSize / 2};

// Rings of the key colour and of grey shades: a keyed picture, so every draw blends.
SurfaceImpl* MakePicture()
{
    SurfaceImpl* picture = ZovsCreateMemorySurface(kPictureSize, kPictureSize, 32, 0);
    if (picture == nullptr) return nullptr;
    ZovsSetTransparentColor(picture, kKey);
    for (int y = 0; y < kPictureSize; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(ZovsSurfaceRow(picture, y));
        for (int x = 0; x < kPictureSize; ++x)
            row[x] = ((x + y) / 3) % 2 != 0 ? 0x00FF00FFu : static_cast<std::uint32_t>(x * 8) * 0x010101u;
    }
    return picture;
}

api::Device* DeviceOf(SurfaceImpl& surface)
{
    DriverInfo info{};
    info.size = sizeof info;
    surface.GetDriverInfo(&info);
    return static_cast<api::Device*>(info.device);
}

api::Texture* TextureOf(SurfaceImpl& surface)
{
    DriverInfo info{};
    info.size = sizeof info;
    surface.GetDriverInfo(&info);
    return static_cast<api::Texture*>(info.texture);
}

#if ZOV_D3D_VERSION == 9
DWORD FilterOf(api::Device* device, D3DSAMPLERSTATETYPE filter)
{
    DWORD value = 0;
    device->GetSamplerState(0, filter, &value);
    return value;
}

void SetFilters(api::Device* device, DWORD magnification, DWORD minification)
{
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, magnification);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, minification);
}

constexpr D3DSAMPLERSTATETYPE kMagnification = D3DSAMP_MAGFILTER;
constexpr D3DSAMPLERSTATETYPE kMinification = D3DSAMP_MINFILTER;

// The sprite's transform scales about the hot spot, turns about it clockwise on the
// screen by the matrix's rule (hence a full turn less the turn) and moves it to (x, y).
void DrawStraight(api::Sprite* sprite, api::Texture* texture, const Blit& blit)
{
    const RECT source{blit.sx, blit.sy, blit.sx + kBlitSize, blit.sy + kBlitSize};
    const D3DXVECTOR2 hotSpot(static_cast<float>(kHotSpot.x), static_cast<float>(kHotSpot.y));
    const D3DXVECTOR2 scaling(blit.scaleX, blit.scaleY);
    const D3DXVECTOR2 translation(blit.x - hotSpot.x, blit.y - hotSpot.y);
    D3DXMATRIX transform;
    D3DXMatrixTransformation2D(&transform, &hotSpot, 0.0f, &scaling, &hotSpot,
                               kFullTurn - blit.degrees * kRadiansPerDegree, &translation);
    sprite->SetTransform(&transform);
    sprite->Draw(texture, &source, nullptr, nullptr, 0xFFFFFFFF);
}
#else
DWORD FilterOf(api::Device* device, D3DTEXTURESTAGESTATETYPE filter)
{
    DWORD value = 0;
    device->GetTextureStageState(0, filter, &value);
    return value;
}

void SetFilters(api::Device* device, DWORD magnification, DWORD minification)
{
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, magnification);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, minification);
}

constexpr D3DTEXTURESTAGESTATETYPE kMagnification = D3DTSS_MAGFILTER;
constexpr D3DTEXTURESTAGESTATETYPE kMinification = D3DTSS_MINFILTER;

// Our sprite scales about the top-left first and turns about a point of the scaled
// image: the scaled hot spot, placed so that it lands on (x, y).
void DrawStraight(api::Sprite* sprite, api::Texture* texture, const Blit& blit)
{
    const RECT source{blit.sx, blit.sy, blit.sx + kBlitSize, blit.sy + kBlitSize};
    const D3DXVECTOR2 scaling{blit.scaleX, blit.scaleY};
    const D3DXVECTOR2 centre{static_cast<float>(kHotSpot.x) * blit.scaleX,
                             static_cast<float>(kHotSpot.y) * blit.scaleY};
    const D3DXVECTOR2 position{blit.x - centre.x, blit.y - centre.y};
    sprite->Draw(texture, &source, &scaling, &centre, blit.degrees * kRadiansPerDegree, &position, 0xFFFFFFFF);
}
#endif

// Flag 0x10: the texture is not kept for the scene, no entry and no reference per draw.
constexpr unsigned kDoNotKeep = 0x10;

void BlitTransformed(SurfaceImpl& screen, SurfaceImpl& texture, int i, unsigned flags = 0)
{
    const Blit blit = BlitOf(i);
    POINT hotSpot = kHotSpot;
    texture.BlitTransformed(&screen, blit.x, blit.y, blit.scaleX, blit.scaleY, blit.sx, blit.sy, kBlitSize,
                            kBlitSize, &hotSpot, blit.degrees, 1, 0, 0, flags);
}

void ThroughBlitTransformed(SurfaceImpl& screen, SurfaceImpl& texture, unsigned flags = 0)
{
    screen.BeginRender(1, 0);
    for (int i = 0; i < kDraws; ++i) BlitTransformed(screen, texture, i, flags);
    screen.EndRender();
}

// The blending and filters the device holds while the plug-in's draws are queued.
struct DrawStates {
    DWORD alphaBlend = 0;
    DWORD srcBlend = 0;
    DWORD destBlend = 0;
    DWORD magnification = 0;
    DWORD minification = 0;
};

// Read in the middle of a frame of the plug-in's. On Windows these are blending with
// source alpha and point filters; this Wine's sprite Begin sets its own filters, which
// the plug-in's state cache does not know of, so its draws are filtered by those.
DrawStates StatesOfThePlugin(SurfaceImpl& screen, SurfaceImpl& texture, api::Device* device)
{
    DrawStates states;
    screen.BeginRender(1, 0);
    for (int i = 0; i < 2; ++i) BlitTransformed(screen, texture, i);
    device->GetRenderState(D3DRS_ALPHABLENDENABLE, &states.alphaBlend);
    device->GetRenderState(D3DRS_SRCBLEND, &states.srcBlend);
    device->GetRenderState(D3DRS_DESTBLEND, &states.destBlend);
    states.magnification = FilterOf(device, kMagnification);
    states.minification = FilterOf(device, kMinification);
    screen.EndRender();
    return states;
}

// One batch at the states the plug-in's draws are made at.
void StraightToTheSprite(api::Device* device, api::Sprite* sprite, api::Texture* texture,
                         const DrawStates& states)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    device->BeginScene();
    api::BeginSprite(sprite);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, states.alphaBlend);
    device->SetRenderState(D3DRS_SRCBLEND, states.srcBlend);
    device->SetRenderState(D3DRS_DESTBLEND, states.destBlend);
    SetFilters(device, states.magnification, states.minification);
    for (int i = 0; i < kDraws; ++i) DrawStraight(sprite, texture, BlitOf(i));
    sprite->End();
    device->EndScene();
}

int StateCalls(rig::Mark mark)
{
    return rig::CountCalls(rig::Api::Device, "SetRenderState", mark) +
           rig::CountCalls(rig::Api::Device, "SetSamplerState", mark) +
           rig::CountCalls(rig::Api::Device, "SetTextureStageState", mark);
}

// The plug-in's screen on the window and a texture surface loaded with the picture,
// for the life of one load.
class Session {
public:
    Session(HWND window, SurfaceImpl* picture, unsigned imports) : plugin_(Options(imports))
    {
        if (!plugin_.loaded() || plugin_.Initialize() == 0 || plugin_.Prototype(kScreenType) == nullptr ||
            plugin_.Prototype(kTextureType) == nullptr)
            return;
        screen_ = plugin_.Prototype(kScreenType)->CreateInstance(kWidth, kHeight);
        if (screen_ == nullptr || screen_->AttachWindow(window) != 1) return;
        // Texture surfaces load through the thread's current screen.
        screen_->MakeCurrent();
        texture_ = plugin_.Prototype(kTextureType)->CreateInstance(kPictureSize, kPictureSize);
        if (texture_ != nullptr && texture_->LoadFromSurface(picture) == 0) {
            texture_->Destroy();
            texture_ = nullptr;
        }
    }
    ~Session()
    {
        if (texture_ != nullptr) texture_->Destroy();
        if (screen_ != nullptr) screen_->Destroy();
        plugin_.Free();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ready() const { return texture_ != nullptr && DeviceOf(*screen_) != nullptr; }
    SurfaceImpl& screen() const { return *screen_; }
    SurfaceImpl& texture() const { return *texture_; }

private:
    static rig::LoadOptions Options(unsigned imports)
    {
        rig::LoadOptions options;
        options.imports = imports;
        options.wineCorrections = imports != 0;
        return options;
    }

    rig::Plugin plugin_;
    SurfaceImpl* screen_ = nullptr;
    SurfaceImpl* texture_ = nullptr;
};

double DifferingPixels(Session& session, api::Device* device, api::Sprite* sprite, api::Texture* texture,
                       const DrawStates& states)
{
    ThroughBlitTransformed(session.screen(), session.texture());
    const std::optional<rig::Image> plugin = rig::ReadBackBuffer(device);
    StraightToTheSprite(device, sprite, texture, states);
    const std::optional<rig::Image> straight = rig::ReadBackBuffer(device);
    if (!plugin || !straight || plugin->pixels.size() != straight->pixels.size()) return -1;
    int differing = 0;
    int drawn = 0;
    for (std::size_t i = 0; i < plugin->pixels.size(); ++i) {
        if (plugin->pixels[i] != straight->pixels[i]) ++differing;
        if ((plugin->pixels[i] & 0xFFFFFF) != 0) ++drawn;
    }
    std::printf("pixels drawn by the plug-in: %d\n", drawn);
    return differing;
}

void TimeFrames(Session& session)
{
    api::Device* device = DeviceOf(session.screen());
    api::Texture* texture = TextureOf(session.texture());
    api::Sprite* sprite = nullptr;
    if (texture == nullptr || FAILED(api::CreateSprite(device, &sprite))) {
        std::printf("no sprite of our own\n");
        return;
    }
    const auto frame = [device](const std::function<void()>& draw) {
        return [device, draw] {
            draw();
            rig::ReadBackBuffer(device);
        };
    };
    ThroughBlitTransformed(session.screen(), session.texture());
    const DrawStates states = StatesOfThePlugin(session.screen(), session.texture(), device);
    std::printf("states of the draws: blending %lu (%lu, %lu), filters %lu, %lu\n", states.alphaBlend,
                states.srcBlend, states.destBlend, states.magnification, states.minification);
    const std::function<void()> sides[] = {
        frame([&] { ThroughBlitTransformed(session.screen(), session.texture()); }),
        frame([&] { StraightToTheSprite(device, sprite, texture, states); }),
        frame([&] { ThroughBlitTransformed(session.screen(), session.texture(), kDoNotKeep); }),
    };
    const auto seconds = bench_report::TimeAlternately(kRounds, sides);

    bench_report::Figure("turned and scaled 4x4: BlitTransformed / sprite", "ratio",
                         bench_report::Ratios(seconds[0], seconds[1]), bench_report::AtMost(1.05));
    std::vector<double> cost;
    std::vector<double> bare;
    for (std::size_t i = 0; i < seconds[0].size(); ++i) {
        cost.push_back((seconds[0][i] - seconds[1][i]) * 1e6 / kDraws);
        bare.push_back(seconds[1][i] * 1e6 / kDraws);
    }
    bench_report::Figure("turned and scaled 4x4: driver cost per draw", "us", cost);
    bench_report::Figure("turned and scaled 4x4: sprite time per draw", "us", bare);
    bench_report::Figure("turned and scaled 4x4: flag 0x10 / sprite", "ratio",
                         bench_report::Ratios(seconds[2], seconds[1]));
    bench_report::Figure("turned and scaled 4x4: pixels that differ between the sides", "count",
                         bench_report::Exactly(DifferingPixels(session, device, sprite, texture, states)));
    sprite->Release();
}

// State calls per draw after the first, which opens the batch.
void CountStateCalls(Session& session)
{
    SurfaceImpl& screen = session.screen();
    screen.BeginRender(1, 0);
    BlitTransformed(screen, session.texture(), 0);
    const rig::Mark mark = rig::Now();
    for (int i = 1; i < kDraws; ++i) BlitTransformed(screen, session.texture(), i);
    const double perDraw = static_cast<double>(StateCalls(mark)) / (kDraws - 1);
    screen.EndRender();
    bench_report::Figure("turned and scaled 4x4: state calls per draw", "count", bench_report::Exactly(perDraw),
                         bench_report::AtMost(0));
}

}  // namespace

int main()
{
    rig::Window window{kWidth, kHeight};
    SurfaceImpl* picture = MakePicture();
    if (picture == nullptr) return 1;
    std::printf("%s: %d BlitTransformed of %dx%d per frame, %d rounds of frames taking turns\n", rig::kPluginName,
                kDraws, kBlitSize, kBlitSize, kRounds);
    {
        // Timing on the device as the platform gives it, nothing interposed.
        Session timed(window.handle(), picture, 0);
        if (!timed.ready()) {
            std::printf("no screen with a device and a texture surface\n");
            return 1;
        }
        TimeFrames(timed);
    }
    {
        Session counted(window.handle(), picture, rig::kDirect3DImports | rig::kD3DXImports);
        if (!counted.ready()) {
            std::printf("no interposed screen\n");
            return 1;
        }
        CountStateCalls(counted);
    }
    picture->Destroy();
    return 0;
}
