// The import patching itself: on this program's own imports and on a loaded plug-in.
#include <gtest/gtest.h>

#include "rig/rig.h"
#include "tests/support/pe_image.h"

namespace {

DWORD WINAPI AnswerOfTheRig()
{
    return 4242;
}

// Reads the import entry at every call (the compiler keeps a loaded one within a function).
__attribute__((noinline)) DWORD ProcessIdThroughTheImport()
{
    return GetCurrentProcessId();
}

TEST(ImportPatch, RepointsAnImportOfThisProgramAndPutsItBack)
{
    const DWORD real = ProcessIdThroughTheImport();
    {
        rig::ScopedImportPatch patch(GetModuleHandleA(nullptr), "KERNEL32.DLL", "GetCurrentProcessId",
                                     reinterpret_cast<const void*>(&AnswerOfTheRig));
        ASSERT_NE(patch.original(), nullptr);
        EXPECT_EQ(ProcessIdThroughTheImport(), 4242u);
    }
    EXPECT_EQ(ProcessIdThroughTheImport(), real);
}

__attribute__((noinline)) HWND ParentThroughTheImport(HWND window)
{
    return GetParent(window);
}

__attribute__((noinline)) BOOL WindowRectThroughTheImport(HWND window, RECT* rect)
{
    return GetWindowRect(window, rect);
}

TEST(ImportPatch, WindowsFunctionsOfThisProgramAreRecordedAndAnswerable)
{
    ASSERT_GT(rig::InterposeModule(GetModuleHandleA(nullptr), rig::kWindowsImports), 0);
    rig::Reset();
    rig::Window parent(40, 30);
    rig::Window child(parent.handle(), 0, 0, 10, 10);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(ParentThroughTheImport(child.handle()), parent.handle());
    const auto calls = rig::Calls(rig::Api::Function, "GetParent", mark);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::uint32_t>{reinterpret_cast<std::uint32_t>(child.handle())}));
    EXPECT_EQ(calls[0].result, reinterpret_cast<std::uint32_t>(parent.handle()));

    rig::Answer(rig::Api::Function, "GetWindowRect", FALSE, {.count = 1});
    RECT rect{};
    EXPECT_FALSE(WindowRectThroughTheImport(parent.handle(), &rect));
    EXPECT_TRUE(WindowRectThroughTheImport(parent.handle(), &rect));
    EXPECT_EQ(rect.right - rect.left, 40);
    rig::Reset();
}

TEST(ImportPatch, AnswersNullForAFunctionNotImported)
{
    EXPECT_EQ(rig::PatchImport(GetModuleHandleA(nullptr), "kernel32.dll", "NoSuchFunction",
                               reinterpret_cast<const void*>(&AnswerOfTheRig)),
              nullptr);
    EXPECT_EQ(rig::PatchImport(GetModuleHandleA(nullptr), "nosuch.dll", "GetCurrentProcessId",
                               reinterpret_cast<const void*>(&AnswerOfTheRig)),
              nullptr);
}

TEST(ImportPatch, FindsTheHostImportsOfAPluginByOrdinal)
{
    rig::Plugin plugin;
    ASSERT_TRUE(plugin.loaded());
    const HMODULE host = GetModuleHandleA("ZOVS2.dll");
    int checked = 0;
    for (const auto& import : pe::Imports(plugin.module())) {
        if (!import.byOrdinal) continue;
        const void* exported = reinterpret_cast<const void*>(GetProcAddress(host, MAKEINTRESOURCEA(import.ordinal)));
        void* original = rig::PatchImportByOrdinal(plugin.module(), "zovs2.dll", import.ordinal, exported);
        EXPECT_EQ(original, exported) << "ordinal " << import.ordinal;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(Plugin, UnloadsAndLoadsAgainAsANewModule)
{
    rig::Plugin first;
    ASSERT_TRUE(first.loaded());
    EXPECT_TRUE(first.Unload());
    EXPECT_EQ(GetModuleHandleA(rig::kPluginName), nullptr);
    rig::Plugin second;
    ASSERT_TRUE(second.loaded());
    EXPECT_NE(second.Prototype(4), nullptr);
}

TEST(Plugin, UnloadDeletesTheModulesCriticalSections)
{
    rig::Plugin plugin;
    ASSERT_TRUE(plugin.loaded());
    const rig::Mark loaded = rig::Now();
    ASSERT_TRUE(plugin.Unload());
    EXPECT_GT(rig::CountCalls(rig::Api::Function, "DeleteCriticalSection", loaded), 0);
}

TEST(Plugin, AnAllocationMadeToFailAnswersNullAndALaterCallTriesAgain)
{
    rig::Plugin plugin;
    ASSERT_TRUE(plugin.loaded());
    rig::FailAllocation(1);
    EXPECT_EQ(plugin.Prototype(4), nullptr);
    EXPECT_NE(plugin.Prototype(4), nullptr);
    EXPECT_EQ(rig::CountCalls(rig::Api::Function, "malloc"), 0);  // answered, never recorded
}

}  // namespace
