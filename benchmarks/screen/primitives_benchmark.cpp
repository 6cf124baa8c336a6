// Fills and lines through the plug-in, against the same primitives issued straight to
// its device: device calls per operation, counted through the rig's call record, and
// time per operation, measured with nothing interposed, the two ways taking turns.
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks/support/report.h"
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
// The divisor for the counted calls; counting needs far fewer operations than timing does.
constexpr int kCountedOperations = 100;
constexpr int kRounds = 9;

struct Place {
    int x;
    int y;
    COLORREF colour;
};

// Scatters operations by a multiplicative hash that depends on the index alone, so both ways draw
// at the same places in each round. The product wraps as unsigned. Index 1 gives x 177, y 23 and
// colour 0x9E3779.
Place PlaceOf(int index)
{
    const unsigned mixed = static_cast<unsigned>(index) * 2654435761u;
    // The remainders keep x below 304 and y below 224, so a 16-pixel primitive starting there
    // stays inside the window.
    return {static_cast<int>(mixed % (kWidth - kSize)), static_cast<int>((mixed >> 12) % (kHeight - kSize)),
            mixed >> 8 & 0xFFFFFF};
}

// One operation both ways: through the plug-in, and as the bare device calls.
struct Case {
    const char* name;
    // Whether Session::Run brackets the operations with BeginRender and EndRender.
    bool inScene;
    std::function<void(SurfaceImpl&, const Place&)> plugin;
    std::function<void(api::Device*, const Place&)> direct;
};

// Corners run round the square from the top left, as a two-triangle fan needs; the OR makes them
// opaque.
std::array<TlVertex, 4> Quad(const Place& p)
{
    const std::uint32_t colour = 0xFF000000u | p.colour;
    return {MakeTlVertex(p.x, p.y, 0, colour), MakeTlVertex(p.x + kSize, p.y, 0, colour),
            MakeTlVertex(p.x + kSize, p.y + kSize, 0, colour), MakeTlVertex(p.x, p.y + kSize, 0, colour)};
}

std::vector<Case> Cases()
{
    // Static because the lambdas use it without a capture and run after this function has
    // returned.
    static COLORREF corners[4] = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};
    return {
        {"FillRect in a scene", true,
         [](SurfaceImpl& s, const Place& p) { s.FillRect(p.x, p.y, kSize, kSize, p.colour); },
         [](api::Device* d, const Place& p) {
             const auto quad = Quad(p);
             // DrawPrimitiveUP reads the vertices during the call, so a local array is enough.
             d->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, quad.data(), sizeof(TlVertex));
         }},
        {"FillRect outside a scene", false,
         [](SurfaceImpl& s, const Place& p) { s.FillRect(p.x, p.y, kSize, kSize, p.colour); },
         [](api::Device* d, const Place& p) {
             // D3DRECT holds two corners, not a size, and the far edges are exclusive. Clear needs
             // no open scene, which makes it the bare counterpart here.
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

// The structure is zeroed and its size set before the query, so device reads as null if the call
// leaves it unset.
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
    // Any failed step leaves screen_ null: the plug-in did not load, there is no prototype, no
    // instance was made, or the window did not attach. Callers must check screen() before Run,
    // which does not.
    Session(HWND window, unsigned imports) : plugin_(Options(imports))
    {
        if (!plugin_.loaded() || plugin_.Prototype(4) == nullptr) return;
        screen_ = plugin_.Prototype(4)->CreateInstance(kWidth, kHeight);
        if (screen_ != nullptr && screen_->AttachWindow(window) != 1) {
            // A screen that did not attach is destroyed at once, so a non-null screen_ means an
            // attached one.
            screen_->Destroy();
            screen_ = nullptr;
        }
    }
    ~Session()
    {
        // The destructor body runs before the members are destroyed, so the screen goes while its
        // plug-in is still loaded.
        if (screen_ != nullptr) screen_->Destroy();
    }
    // The session owns screen_; a copy would destroy it twice.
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
            // The vertex format lasts to the end of this block, so it is given up before
            // EndRender.
            const api::ScopedVertexFormat format(device, kTlVertexFormat);
            // SELECTARG2 passes the second argument through alone, with no multiplication by the
            // first.
            api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
            api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
            for (int i = 0; i < count; ++i) c.direct(device, PlaceOf(i));
            // MODULATE is written back as a fixed value, not one saved earlier, so code that
            // changes the stage's usual operation must change it here too.
            api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_MODULATE);
            api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        } else {
            for (int i = 0; i < count; ++i) c.plugin(*screen_, PlaceOf(i));
        }
        if (c.inScene) screen_->EndRender();
    }

private:
    // Static, since it runs in the initialiser list before any member exists.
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

// Microseconds per operation of each way in each round, the device's queue drained by
// a read-back inside every timed window.
std::vector<std::vector<double>> MicrosecondsPerOperation(Session& session, const Case& c)
{
    const auto run = [&session, &c](bool direct) {
        return [&session, &c, direct] {
            session.Run(c, direct, kTimedOperations);
            rig::ReadBackBuffer(DeviceOf(*session.screen()));
        };
    };
    const std::function<void()> ways[] = {run(false), run(true)};
    auto times = bench_report::TimeAlternately(kRounds, ways);
    // Turns the seconds of a whole window into microseconds for one operation, a factor of 50
    // here: 0.02 s for 20000 operations is 1 us.
    for (auto& way : times)
        for (double& seconds : way) seconds *= 1e6 / kTimedOperations;
    return times;
}

// Counts the device calls recorded since the mark, so the mark has to be taken just before the
// run. It needs a session loaded with the Direct3D imports interposed.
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
    // If 100 operations made 105 calls and an empty run 5, the result would be 1.0. Division as
    // double keeps a fraction when some calls are shared between operations.
    const int calls = DeviceCalls(session, c, direct, kCountedOperations) - DeviceCalls(session, c, direct, 0);
    return static_cast<double>(calls) / kCountedOperations;
}

}  // namespace

int main()
{
    rig::Window window(kWidth, kHeight);
    const std::vector<Case> cases = Cases();
    std::printf("%s: %d operations per timing, fills of %d x %d, lines of %d pixels, %d rounds\n",
                rig::kPluginName, kTimedOperations, kSize, kSize, kSize, kRounds);
    {
        // The block ends this session before the counting one loads the plug-in again on the same
        // window. Passing 0 leaves the imports alone, so recording adds nothing to the times.
        Session timed(window.handle(), 0);
        if (timed.screen() == nullptr) {
            std::fprintf(stderr, "no screen with a device\n");
            return 1;
        }
        for (const Case& c : cases) {
            const auto times = MicrosecondsPerOperation(timed, c);
            const std::string name = c.name;
            bench_report::Figure(name + ": plug-in", "us/op", times[0]);
            bench_report::Figure(name + ": direct", "us/op", times[1]);
            bench_report::Figure(name + ": plug-in / direct", "ratio", bench_report::Ratios(times[0], times[1]));
        }
    }
    {
        // A second load with the Direct3D imports interposed, used for counts only.
        Session counted(window.handle(), rig::kDirect3DImports);
        if (counted.screen() == nullptr) return 1;
        for (const Case& c : cases) {
            const std::string name = c.name;
            bench_report::Figure(name + ": device calls, plug-in", "calls/op",
                                 bench_report::Exactly(DeviceCallsPerOperation(counted, c, false)));
            bench_report::Figure(name + ": device calls, direct", "calls/op",
                                 bench_report::Exactly(DeviceCallsPerOperation(counted, c, true)));
        }
    }
    return 0;
}
