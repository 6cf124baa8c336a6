// Screens on several threads at once, each thread with its own Direct3D object and
// current screen, making, drawing and destroying surfaces a fixed number of times: no
// crash, the frames right, nothing left referenced, and the registry consistent
// throughout (each thread sees its own object and screen, the screen table lists
// exactly the live screens).
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "driver/module/direct3d_registry.h"
#include "driver/module/module_state.h"
#include "tests/reliability/host_world.h"

namespace reliability {
namespace {

constexpr int kThreads = 3;
constexpr int kRoundsPerThread = 4;

int ListedScreens()
{
    module::Lock lock(module::registryLock);
    return module::screenTable.Count();
}

bool Listed(ScreenSurface* screen)
{
    module::Lock lock(module::registryLock);
    for (int i = 0; i < module::screenTable.Count(); ++i)
        if (module::screenTable.Cell(i)->screen == screen) return true;
    return false;
}

struct ThreadOutcome {
    std::string problems;
    api::Direct3D* direct3D = nullptr;
};

// One thread's life: a screen per round, its frame, a render target made and destroyed.
void Rounds(ThreadOutcome& outcome)
{
    const auto note = [&](const std::string& problem) { outcome.problems += problem + "\n"; };
    for (int round = 0; round < kRoundsPerThread; ++round) {
        HostWorld world;
        if (!world.Build()) return note("the world cannot be built");
        ScreenSurface* current = nullptr;
        api::Direct3D* direct3D = registry::GetThreadDirect3D(&current);
        if (outcome.direct3D == nullptr) outcome.direct3D = direct3D;
        if (direct3D != outcome.direct3D) note("the thread's Direct3D object changed");
        if (current != world.screen) note("the current screen is not the thread's own");
        if (!Listed(world.screen)) note("the screen is not listed");
        if (registry::FindScreenForWindow(direct3D, world.window.handle()) != world.screen)
            note("the screen is not found for its window");
        for (int frame = 0; frame < 2; ++frame) {
            const std::optional<rig::Image> image = world.DrawFrame();
            if (!image) note("no frame");
            else if (const std::string wrong = world.CheckFrame(*image); !wrong.empty()) note(wrong);
        }
        ScreenSurface* screen = world.screen;
        world.ReleaseEverything();
        registry::GetThreadDirect3D(&current);
        if (current != nullptr) note("the destroyed screen is still current");
        if (Listed(screen)) note("the destroyed screen is still listed");
    }
}

TEST(ScreenThreads, ScreensOnSeveralThreadsAtOnce)
{
    InterposeOnce();
    const int listedBefore = ListedScreens();
    std::vector<ThreadOutcome> outcomes(kThreads);
    std::vector<std::thread> threads;
    for (ThreadOutcome& outcome : outcomes) threads.emplace_back(Rounds, std::ref(outcome));
    for (std::thread& thread : threads) thread.join();

    std::set<api::Direct3D*> objects;
    for (const ThreadOutcome& outcome : outcomes) {
        EXPECT_EQ(outcome.problems, "");
        EXPECT_NE(outcome.direct3D, nullptr);
        objects.insert(outcome.direct3D);
    }
    EXPECT_EQ(objects.size(), static_cast<std::size_t>(kThreads)) << "each thread has a Direct3D object of its own";
    EXPECT_EQ(ListedScreens(), listedBefore);
    std::string alive;
    for (const rig::Tracked& object : rig::TrackedObjects()) {
        if (object.api == rig::Api::Direct3D && !object.overReleased) continue;
        if (object.references > 0 || object.overReleased || object.usedAfterRelease)
            alive += std::string(rig::ApiName(object.api)) + " " + std::to_string(object.references) + "\n";
    }
    EXPECT_EQ(alive, "");
}

}  // namespace
}  // namespace reliability
