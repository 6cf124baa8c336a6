/*
 * Runs the same create, draw and destroy cycle on several threads at once and collects what went
 * wrong as text. RunScreensOnThreads starts one Worker per thread, and a barrier lets each round
 * begin on all of them together. The prototypes are shared by all threads, while each worker
 * writes only to its own ThreadReport, so the reports need no lock. Once the threads are joined,
 * Problems turns the reports into one string and AliveBesidesDirect3D compares the rig's reference
 * counts with them; both answer an empty string when all is well.
 */
#include "tests/threads/screen_workload.h"

#include <barrier>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <thread>

#include "host/records.h"
#include "host/standin/standin_api.h"
#include "host/surface_impl.h"
#include "rig/rig.h"

namespace threads_test {
namespace {

// Each thread fills with its own colour, so a frame drawn on another thread's device shows.
constexpr COLORREF kThreadColours[] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF,
                                       0x00FF00FF, 0x00FFFF00, 0x00808080, 0x00FFFFFF};

// A COLORREF keeps red in its low byte, the read-back keeps blue there, so the two are swapped and
// the high byte is dropped: 0x000000FF becomes 0x00FF0000.
std::uint32_t ReadBackRgb(COLORREF colour)
{
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

// Where the blits land: below the fill and the gradient, off the background's probe.
constexpr int kBlitY = 40;
// The target is 32 wide and covers columns 8 to 39, the textures 56 to 71 and 76 to 91, so no blit
// covers another's probe.
constexpr int kTargetX = 8;
constexpr int kTextureX[] = {56, 76};
constexpr int kPictureWidth = 16;
constexpr int kPictureHeight = 8;

// The size is filled in before the call, and the rest starts at zero, so a field the surface
// leaves alone reads as null.
DriverInfo InfoOf(SurfaceImpl* surface)
{
    DriverInfo info{};
    info.size = sizeof info;
    surface->GetDriverInfo(&info);
    return info;
}

// Must be constructed on the thread it works for, because the constructor records the calling
// thread's id and OwnCalls filters by it. Thread indices from 8 on reuse the colours from the
// start.
class Worker {
public:
    Worker(const Prototypes& prototypes, int index, ThreadReport& report)
        : prototypes_(prototypes), colour_(kThreadColours[index % std::size(kThreadColours)]), report_(report)
    {
        report_.threadId = GetCurrentThreadId();
    }

    // Even rounds use one screen. Odd rounds attach a second one to the same window, which takes
    // the device over; rounds 1, 5, 9 destroy the screen that is not current first, rounds 3, 7,
    // 11 the current one. Four rounds therefore cover every path.
    void Round(const rig::Window& window, int round)
    {
        round_ = round;
        // Nothing of this thread is alive between rounds, whatever the others have.
        ExpectCurrentDevice(nullptr, "before the first screen");
        const rig::Mark mark = rig::Now();
        SurfaceImpl* first = prototypes_.screen->CreateInstance(kWidth, kHeight);
        if (!Check(first != nullptr, "CreateInstance answered null")) return;
        ExpectOwnDirect3D(first);
        // Only the first round may create the Direct3D object; later rounds must find the one the
        // thread already has.
        Check(OwnCalls(rig::Api::Function, rig::kDirect3DCreate, mark) == (round == 0 ? 1 : 0),
              "the thread's Direct3D object was not made once");
        Check(first->AttachWindow(window.handle()) == 1, "AttachWindow failed");
        // Kept as the identity that later checks compare with, through the handover to a second
        // screen and until the last screen is destroyed.
        void* device = InfoOf(first).device;
        Check(device != nullptr, "no device after AttachWindow");
        // The window's screens of an earlier round are gone from the registry: a new
        // device is made, none is taken over.
        Check(OwnCalls(rig::Api::Direct3D, "CreateDevice", mark) == 1, "no device of its own was made");

        SurfaceImpl* drawer = first;
        SurfaceImpl* second = nullptr;
        if (round % 2 == 1) {
            second = prototypes_.screen->CreateInstance(kWidth, kHeight);
            if (Check(second != nullptr, "second CreateInstance answered null")) {
                ExpectOwnDirect3D(second);
                Check(second->AttachWindow(window.handle()) == 1, "second AttachWindow failed");
                Check(InfoOf(second).device == device, "the second screen did not take the window's device over");
                Check(InfoOf(first).device == nullptr, "the first screen kept a device it handed over");
                drawer = second;
            }
        }
        // Attaching a window must not make a screen current by itself; only MakeCurrent may.
        ExpectCurrentDevice(nullptr, "before MakeCurrent");
        drawer->MakeCurrent();
        ExpectCurrentDevice(device, "after MakeCurrent");

        SurfaceImpl* picture = MemoryPicture();
        // Loaded after MakeCurrent, since a texture load without a current screen fails.
        SurfaceImpl* textures[] = {LoadedTexture(prototypes_.texture, picture),
                                   LoadedTexture(prototypes_.managed, picture)};
        for (int frame = 0; frame < 2; ++frame) DrawFrame(drawer, device, textures);
        for (SurfaceImpl* texture : textures)
            if (texture != nullptr) texture->Destroy();
        if (picture != nullptr) picture->Destroy();

        // With the other screen destroyed first, the current one must keep its device. In the
        // other branch the current screen goes first, and nothing may be current even while a
        // second screen still exists.
        if (second != nullptr && round % 4 == 1) {
            first->Destroy();
            ExpectCurrentDevice(device, "after destroying the screen that is not current");
            second->Destroy();
        } else {
            drawer->Destroy();
            ExpectCurrentDevice(nullptr, "after destroying the current screen");
            if (second != nullptr) first->Destroy();
        }
        ExpectCurrentDevice(nullptr, "after destroying every screen");
    }

private:
    // A host memory surface of the thread's picture colour.
    SurfaceImpl* MemoryPicture()
    {
        SurfaceImpl* picture = ZovsCreateMemorySurface(kPictureWidth, kPictureHeight, 32, 0);
        if (!Check(picture != nullptr, "no memory surface")) return nullptr;
        const std::uint32_t bgrx = ReadBackRgb(PictureColour());
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x) std::memcpy(ZovsSurfaceRow(picture, y) + x * 4, &bgrx, 4);
        return picture;
    }

    // A texture whose load failed is still returned, so that the caller destroys it; only a failed
    // CreateInstance gives null.
    SurfaceImpl* LoadedTexture(SurfaceImpl* prototype, SurfaceImpl* picture)
    {
        SurfaceImpl* texture = prototype->CreateInstance(kPictureWidth, kPictureHeight);
        if (!Check(texture != nullptr, "texture CreateInstance answered null")) return nullptr;
        Check(picture != nullptr && texture->LoadFromSurface(picture) == 1, "LoadFromSurface failed");
        return texture;
    }

    // The complement differs from the fill in every channel. For the grey 0x808080 it is 0x7F7F7F,
    // just one step away, which the exact comparisons still tell apart.
    COLORREF PictureColour() const { return ~colour_ & 0x00FFFFFF; }

    void DrawFrame(SurfaceImpl* screen, void* device, std::span<SurfaceImpl* const> textures)
    {
        Check(screen->BeginRender(1, 0) == 1, "BeginRender failed");
        Check(screen->FillRect(0, 0, kWidth / 2, kHeight / 2, colour_) == 1, "FillRect failed");
        DrawTarget(screen);
        for (std::size_t i = 0; i < textures.size(); ++i)
            Check(textures[i] != nullptr && textures[i]->Blit(screen, kTextureX[i], kBlitY, 0, 0, kPictureWidth,
                                                              kPictureHeight, 0, 0, 0, 0) == 1,
                  "texture Blit failed");
        COLORREF corners[4] = {colour_, 0x00FFFFFF, 0, colour_};
        Check(screen->FillGradient(kWidth / 2, 0, kWidth / 2, kHeight / 2, corners, 0) == 1, "FillGradient failed");
        Check(screen->DrawLine(kWidth / 2, kHeight - 4, kWidth - 1, kHeight - 4, 0, 0x00FFFFFF) == 1,
              "DrawLine failed");
        screen->EndRender();
        // Read before PresentFrame, because Direct3D need not preserve a back buffer's contents
        // once it is presented.
        const std::optional<rig::Image> image = rig::ReadBackBuffer(device);
        if (Check(image.has_value(), "no read-back")) {
            Check((image->At(4, 4) & 0xFFFFFF) == ReadBackRgb(colour_), "the fill is not this thread's colour");
            Check((image->At(kTargetX + 1, kBlitY + 1) & 0xFFFFFF) == 0xFFFFFF, "the render target's fill is not drawn");
            // Target pixel (20, 12) lies below both the fill and the gradient, which end at row 7,
            // so only the clear can have coloured it.
            Check((image->At(kTargetX + 20, kBlitY + 12) & 0xFFFFFF) == ReadBackRgb(colour_),
                  "the render target's clear is not this thread's colour");
            for (const int x : kTextureX)
                Check((image->At(x + 2, kBlitY + 2) & 0xFFFFFF) == ReadBackRgb(PictureColour()),
                      "a texture is not this thread's picture");
            Check((image->At(kWidth - 4, kHeight / 2 + 4) & 0xFFFFFF) == 0, "the clear did not reach the back buffer");
        }
        Check(screen->PresentFrame() == 0, "PresentFrame answered a lost device");
    }

    // A render-target surface made, rendered into, blitted and destroyed inside the
    // screen's scene.
    void DrawTarget(SurfaceImpl* screen)
    {
        SurfaceImpl* target = prototypes_.target->CreateInstance(32, 16);
        if (!Check(target != nullptr, "render-target CreateInstance answered null")) return;
        Check(InfoOf(target).texture != nullptr, "the render target has no texture");
        // The clear colour's high byte is the texture's alpha: opaque, so the blit shows it.
        Check(target->BeginRender(1, colour_ | 0xFF000000) == 1, "render-target BeginRender failed");
        Check(target->FillRect(0, 0, 8, 8, 0x00FFFFFF) == 1, "render-target FillRect failed");
        COLORREF corners[4] = {colour_, 0, colour_, 0};
        Check(target->FillGradient(8, 0, 24, 8, corners, 0) == 1, "render-target FillGradient failed");
        target->EndRender();
        Check(target->Blit(screen, kTargetX, kBlitY, 0, 0, 32, 16, 0, 0, 0, 0) == 1, "render-target Blit failed");
        target->Destroy();
    }

    void ExpectOwnDirect3D(SurfaceImpl* screen)
    {
        void* direct3D = InfoOf(screen).direct3D;
        if (report_.direct3D == nullptr) report_.direct3D = direct3D;
        Check(direct3D != nullptr && direct3D == report_.direct3D, "the thread's Direct3D object changed");
    }

    // The thread's current screen as the driver info of a non-screen surface reports it.
    void ExpectCurrentDevice(void* device, const char* when)
    {
        // The shared prototype is only queried; its answer depends on the calling thread. Before
        // round 0 the report's Direct3D pointer is still null, so the query must not create the
        // object either.
        const DriverInfo info = InfoOf(prototypes_.target);
        Check(info.device == device, std::string("wrong current screen ") + when);
        Check(info.direct3D == report_.direct3D, std::string("wrong Direct3D object ") + when);
    }

    int OwnCalls(rig::Api api, const char* method, rig::Mark since) const
    {
        int count = 0;
        for (const rig::Call& call : rig::Calls(api, method, since)) count += call.thread == report_.threadId;
        return count;
    }

    // Faults are collected instead of asserted, and the result is handed back so that a caller can
    // stop before using a null pointer.
    bool Check(bool ok, const std::string& what)
    {
        if (!ok) report_.faults.push_back("round " + std::to_string(round_) + ": " + what);
        return ok;
    }

    const Prototypes& prototypes_;
    const COLORREF colour_;
    ThreadReport& report_;
    int round_ = 0;
};

}  // namespace

// Text that is no number reads as 0, and 0 or less falls back to ciRounds: "50" gives 50, "abc"
// and "-3" give the default.
int Rounds(int ciRounds)
{
    const char* asked = std::getenv("ZOV_THREAD_ROUNDS");
    const int rounds = asked != nullptr ? std::atoi(asked) : 0;
    return rounds > 0 ? rounds : ciRounds;
}

std::vector<ThreadReport> RunScreensOnThreads(const Prototypes& prototypes, int threads, int rounds)
{
    // Sized before any thread starts and never resized, so the reference each worker holds to its
    // element stays valid.
    std::vector<ThreadReport> reports(static_cast<std::size_t>(threads));
    // Every round starts on all threads together, so creations and destructions overlap.
    // The record is emptied between rounds, when no thread is recording.
    std::barrier roundStart(threads, []() noexcept { rig::ClearRecord(); });
    std::vector<std::thread> running;
    for (int index = 0; index < threads; ++index) {
        running.emplace_back([&, index] {
            Worker worker(prototypes, index, reports[static_cast<std::size_t>(index)]);
            // Created on the worker's own thread, as Windows delivers a window's messages to the
            // thread that made it; PumpMessages below runs there too.
            rig::Window window(kWidth, kHeight);
            for (int round = 0; round < rounds; ++round) {
                // Every thread has to arrive once per round or the others wait forever. A Round
                // that gives up early just returns to this loop, so it still arrives.
                roundStart.arrive_and_wait();
                worker.Round(window, round);
                rig::PumpMessages();
            }
        });
    }
    for (std::thread& thread : running) thread.join();
    return reports;
}

std::string Problems(const std::vector<ThreadReport>& reports)
{
    std::string problems;
    std::set<void*> direct3Ds;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const ThreadReport& report = reports[i];
        for (const std::string& fault : report.faults)
            problems += "thread " + std::to_string(i) + " " + fault + "\n";
        // A failed insert means an earlier thread reported the same pointer, so sharing is a
        // problem just as having none is.
        if (report.direct3D == nullptr || !direct3Ds.insert(report.direct3D).second)
            problems += "thread " + std::to_string(i) + " has no Direct3D object of its own\n";
    }
    return problems;
}

std::string AliveBesidesDirect3D(const std::vector<ThreadReport>& reports)
{
    std::set<void*> kept;
    for (const ThreadReport& report : reports) kept.insert(report.direct3D);
    std::string alive;
    for (const rig::Tracked& object : rig::TrackedObjects()) {
        // A Direct3D object named in a report must hold exactly one reference, everything else
        // none. A reported object already released to 0 is therefore listed as well as a leaked
        // one.
        const long expected = object.api == rig::Api::Direct3D && kept.contains(object.proxy) ? 1 : 0;
        if (object.references != expected || object.overReleased || object.usedAfterRelease)
            alive += std::string(rig::ApiName(object.api)) + " holds " + std::to_string(object.references) +
                     (object.overReleased ? ", released too often" : "") +
                     (object.usedAfterRelease ? ", used after release" : "") + "\n";
    }
    return alive;
}

}  // namespace threads_test
