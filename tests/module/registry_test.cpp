// The registry of Direct3D objects and screens, with real threads.
#include <gtest/gtest.h>

#include <thread>

#include "driver/module/direct3d_registry.h"
#include "driver/module/module_state.h"
#include "driver/screen/screen_surface.h"

namespace {

// Gives distinct, aligned addresses such as 0x10 for 1 and 0x20 for 2. No object stands behind
// them, so they serve only as identities to compare and must not be called through.
api::Direct3D* FakeDirect3D(std::uintptr_t n)
{
    return reinterpret_cast<api::Direct3D*>(n * 16);
}

// The join comes before the return, so `f` may capture the caller's locals by reference and the
// caller sees everything the thread did.
template <typename F>
void OnNewThread(F f)
{
    std::thread thread(f);
    thread.join();
}

class Registry : public ::testing::Test {
protected:
    // Both tables belong to the module and outlast a test. Entries left in them would point to
    // screens that were locals of a finished test.
    void TearDown() override
    {
        module::threadTable.Clear();
        module::screenTable.Clear();
    }
};

TEST_F(Registry, EachThreadHasItsOwnDirect3DAndCurrentScreen)
{
    ScreenSurface mine;
    ScreenSurface theirs;
    registry::SetThreadDirect3D(FakeDirect3D(1));
    mine.MakeCurrent();
    OnNewThread([&] {
        // Starts as a valid pointer so that the null expected below proves the registry wrote to
        // it.
        ScreenSurface* current = &mine;
        EXPECT_EQ(registry::GetThreadDirect3D(&current), nullptr);
        EXPECT_EQ(current, nullptr);
        registry::SetThreadDirect3D(FakeDirect3D(2));
        theirs.MakeCurrent();
        EXPECT_EQ(registry::GetThreadDirect3D(&current), FakeDirect3D(2));
        EXPECT_EQ(current, &theirs);
    });
    ScreenSurface* current = nullptr;
    EXPECT_EQ(registry::GetThreadDirect3D(&current), FakeDirect3D(1));
    EXPECT_EQ(current, &mine);
    // The entry of the finished thread is still counted: a thread that ends does not remove its
    // own entry.
    EXPECT_EQ(module::threadTable.Count(), 2);
}

TEST_F(Registry, MakeCurrentOnAThreadWithoutEntryDoesNothing)
{
    ScreenSurface screen;
    // Only SetThreadDirect3D creates an entry for a thread. MakeCurrent fills in an existing one,
    // so the table stays empty here.
    screen.MakeCurrent();
    ScreenSurface* current = &screen;
    EXPECT_EQ(registry::GetThreadDirect3D(&current), nullptr);
    EXPECT_EQ(current, nullptr);
    EXPECT_EQ(module::threadTable.Count(), 0);
}

TEST_F(Registry, SettingTheDirect3DAgainKeepsTheCurrentScreen)
{
    ScreenSurface screen;
    registry::SetThreadDirect3D(FakeDirect3D(1));
    screen.MakeCurrent();
    // The existing entry is updated in place, which keeps both its screen and the count of one.
    registry::SetThreadDirect3D(FakeDirect3D(3));
    ScreenSurface* current = nullptr;
    EXPECT_EQ(registry::GetThreadDirect3D(&current), FakeDirect3D(3));
    EXPECT_EQ(current, &screen);
    EXPECT_EQ(module::threadTable.Count(), 1);
    registry::RemoveThreadEntry();
    // The out pointer may be null when the caller does not want the current screen.
    EXPECT_EQ(registry::GetThreadDirect3D(nullptr), nullptr);
    EXPECT_EQ(module::threadTable.Array().items, nullptr);
}

TEST_F(Registry, APairIsListedOnce)
{
    ScreenSurface screen;
    registry::RegisterScreen(FakeDirect3D(1), &screen);
    registry::RegisterScreen(FakeDirect3D(1), &screen);
    EXPECT_EQ(module::screenTable.Count(), 1);
    registry::RegisterScreen(FakeDirect3D(2), &screen);
    EXPECT_EQ(module::screenTable.Count(), 2);
}

TEST_F(Registry, UnregisteringTheLastScreenReleasesTheStorageAndTheCurrentScreen)
{
    ScreenSurface current;
    ScreenSurface other;
    registry::SetThreadDirect3D(FakeDirect3D(1));
    registry::RegisterScreen(FakeDirect3D(1), &current);
    registry::RegisterScreen(FakeDirect3D(1), &other);
    current.MakeCurrent();

    // `other` is not this thread's current screen, so taking it out must leave `current` in place.
    registry::UnregisterScreen(FakeDirect3D(1), &other);
    ScreenSurface* found = nullptr;
    registry::GetThreadDirect3D(&found);
    EXPECT_EQ(found, &current);

    registry::UnregisterScreen(FakeDirect3D(2), &current);
    registry::GetThreadDirect3D(&found);
    EXPECT_EQ(found, &current) << "a pair that is not listed changes nothing";

    // This removes the last listed pair, and the screen is also the current one, so the array is
    // freed and the thread's current screen becomes null.
    registry::UnregisterScreen(FakeDirect3D(1), &current);
    registry::GetThreadDirect3D(&found);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(module::screenTable.Array().items, nullptr);
    // The table must be usable again after its storage was released.
    registry::RegisterScreen(FakeDirect3D(1), &other);
    EXPECT_EQ(module::screenTable.Count(), 1);
}

TEST_F(Registry, FindScreenForWindowAnswersTheFirstListed)
{
    ScreenSurface first;
    ScreenSurface second;
    ScreenSurface elsewhere;
    const HWND window = reinterpret_cast<HWND>(0x1234);
    first.window = second.window = elsewhere.window = window;
    // Listed first and with the same window, but under another Direct3D object. A search that
    // compared only windows would answer this one.
    registry::RegisterScreen(FakeDirect3D(2), &elsewhere);
    registry::RegisterScreen(FakeDirect3D(1), &first);
    registry::RegisterScreen(FakeDirect3D(1), &second);
    EXPECT_EQ(registry::FindScreenForWindow(FakeDirect3D(1), window), &first);
    EXPECT_EQ(registry::FindScreenForWindow(FakeDirect3D(3), window), nullptr);
    EXPECT_EQ(registry::FindScreenForWindow(FakeDirect3D(1), nullptr), nullptr);
}

}  // namespace
