// Fills and lines through the plug-in, against the same primitives issued straight to
// its device: device calls per operation, counted through the rig's call record, and
// time per operation, measured with nothing interposed.
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "driver/api/d3d_api.h"
#include "driver/screen/tl_vertex.h"
#include "host/records.h"
#include "host/surface_impl.h"
#include "rig/rig.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kSize = 16;
constexpr int kTimedOperations = 20000;
constexpr int kCountedOperations = 100;

struct Place {
    int x;
    int y;
    COLORREF colour;
};

Place PlaceOf(int index)
{
    const unsigned mixed = static_cast<unsigned>(index) * 2654435761u;
    return {static_cast<int>(mixed % (kWidth - kSize)), static_cast<int>((mixed >> 12) % (kHeight - kSize)),
            mixed >> 8 & 0xFFFFFF};
}

// One operation both ways: through the plug-in, and as the bare device calls.
struct Case {
    const char* name;
    bool inScene;
    std::function<void(SurfaceImpl&, const Place&)> plugin;
    std::function<void(api::Device*, const Place&)> direct;
};

std::array<TlVertex, 4> Quad(const Place& p)
{
    const std::uint32_t colour = 0xFF000000u | p.colour;
    return {MakeTlVertex(p.x, p.y, 0, colour), MakeTlVertex(p.x + kSize, p.y, 0, colour),
            MakeTlVertex(p.x + kSize, p.y + kSize, 0, colour), MakeTlVertex(p.x, p.y + kSize, 0, colour)};
}

std::vector<Case> Cases()
{
    static COLORREF corners[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
    return {
        {"FillRect in a scene", true,
         [](SurfaceImpl& s, const Place& p) { s.FillRect(p.x, p.y, kSize, kSize, p.colour); },
         [](api::Device* d, const Place& p) {
             const auto quad = Quad(p);
             d->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, quad.data(), sizeof(TlVertex));
         }},
        {"FillRect outside a scene", false,
         [](SurfaceImpl& s, const Place& p) { s.FillRect(p.x, p.y, kSize, kSize, p.colour); },
         [](api::Device* d, const Place& p) {
             const D3DRECT rect{p.x, p.y, p.x + kSize, p.y + kSize};
             d->Clear(1, &rect, D3DCLEAR_TARGET, 0xFF000000u | p.colour, 0.0f, 0);
         }},
        {"FillGradient", true,
         [](SurfaceImpl& s, const Place& p) { s.FillGradient(p.x, p.y, kSize, kSize, corners, 0); },
         [](api::Device* d, const Place& p) {
             const auto quad = Quad(p);
             d->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, quad.data(), sizeof(TlVertex));
         }},
        {"DrawLine", true,
         [](SurfaceImpl& s, const Place& p) { s.DrawLine(p.x, p.y, p.x + kSize, p.y + kSize, 0, p.colour); },
         [](api::Device* d, const Place& p) {
             const std::uint32_t colour = 0xFF000000u | p.colour;
             const std::array<TlVertex, 2> line{MakeTlVertex(p.x, p.y, 0, colour),
                                                MakeTlVertex(p.x + kSize, p.y + kSize, 0, colour)};
             d->DrawPrimitiveUP(D3DPT_LINESTRIP, 1, line.data(), sizeof(TlVertex));
         }},
    };
}

api::Device* DeviceOf(SurfaceImpl& screen)
{
    DriverInfo info{};
    info.size = sizeof info;
    screen.GetDriverInfo(&info);
    return static_cast<api::Device*>(info.device);
}

// The plug-in's screen on the window, for the life of one load.
class Session {
public:
    Session(HWND window, unsigned imports) : plugin_(Options(imports))
    {
        if (!plugin_.loaded() || plugin_.Prototype(4) == nullptr) return;
        screen_ = plugin_.Prototype(4)->CreateInstance(kWidth, kHeight);
        if (screen_ != nullptr && screen_->AttachWindow(window) != 1) {
            screen_->Destroy();
            screen_ = nullptr;
        }
    }
    ~Session()
    {
        if (screen_ != nullptr) screen_->Destroy();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    SurfaceImpl* screen() const { return screen_; }

    // Runs `count` operations one way, inside a scene when the case wants one; the
    // direct way sets the fills' vertex format and stage operations once around them.
    void Run(const Case& c, bool direct, int count)
    {
        if (c.inScene) screen_->BeginRender(0, 0);
        api::Device* device = DeviceOf(*screen_);
        if (direct) {
            const api::ScopedVertexFormat format(device, kTlVertexFormat);
            api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
            api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
            for (int i = 0; i < count; ++i) c.direct(device, PlaceOf(i));
            api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_MODULATE);
            api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        } else {
            for (int i = 0; i < count; ++i) c.plugin(*screen_, PlaceOf(i));
        }
        if (c.inScene) screen_->EndRender();
    }

private:
    static rig::LoadOptions Options(unsigned imports)
    {
        rig::LoadOptions options;
        options.imports = imports;
        options.wineCorrections = false;
        return options;
    }

    rig::Plugin plugin_;
    SurfaceImpl* screen_ = nullptr;
};

// Microseconds per operation, the device's queue drained by a read-back at the end.
double MicrosecondsPerOperation(Session& session, const Case& c, bool direct)
{
    using Clock = std::chrono::steady_clock;
    session.Run(c, direct, kTimedOperations / 10);
    const Clock::time_point start = Clock::now();
    session.Run(c, direct, kTimedOperations);
    rig::ReadBackBuffer(DeviceOf(*session.screen()));
    const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
    return spent.count() / kTimedOperations;
}

int DeviceCalls(Session& session, const Case& c, bool direct, int count)
{
    const rig::Mark mark = rig::Now();
    session.Run(c, direct, count);
    return rig::CountCalls(rig::Api::Device, nullptr, mark);
}

// Device calls per operation: what a run of none costs (the scene bracket, the direct
// way's set-up) is not counted.
double DeviceCallsPerOperation(Session& session, const Case& c, bool direct)
{
    const int calls = DeviceCalls(session, c, direct, kCountedOperations) - DeviceCalls(session, c, direct, 0);
    return static_cast<double>(calls) / kCountedOperations;
}

}  // namespace

int main()
{
    rig::Window window(kWidth, kHeight);
    const std::vector<Case> cases = Cases();
    std::vector<std::array<double, 4>> results(cases.size());
    {
        Session timed(window.handle(), 0);
        if (timed.screen() == nullptr) {
            std::fprintf(stderr, "no screen with a device\n");
            return 1;
        }
        for (std::size_t i = 0; i < cases.size(); ++i) {
            results[i][2] = MicrosecondsPerOperation(timed, cases[i], false);
            results[i][3] = MicrosecondsPerOperation(timed, cases[i], true);
        }
    }
    {
        Session counted(window.handle(), rig::kDirect3DImports);
        if (counted.screen() == nullptr) return 1;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            results[i][0] = DeviceCallsPerOperation(counted, cases[i], false);
            results[i][1] = DeviceCallsPerOperation(counted, cases[i], true);
        }
    }

    std::printf("%s: %d operations per timing, fills of %d x %d, lines of %d pixels\n",
                rig::kPluginName, kTimedOperations, kSize, kSize, kSize);
    std::printf("%-26s %21s   %30s\n", "", "device calls / op", "time / op (microseconds)");
    std::printf("%-26s %10s %10s   %10s %10s %8s\n", "operation", "plug-in", "direct", "plug-in",
                "direct", "ratio");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& r = results[i];
        std::printf("%-26s %10.2f %10.2f   %10.3f %10.3f %8.2f\n", cases[i].name, r[0], r[1], r[2], r[3],
                    r[2] / r[3]);
    }
    return 0;
}
