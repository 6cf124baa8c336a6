#include <gtest/gtest.h>
#include <windows.h>

TEST(PluginBinary, Loads)
{
    for (const char* name : {"zov2d3d9.dll", "zov2d3d8.dll"}) {
        HMODULE plugin = LoadLibraryA(name);
        ASSERT_NE(plugin, nullptr) << name;
        EXPECT_NE(GetProcAddress(plugin, "SEInitialize"), nullptr);
        FreeLibrary(plugin);
    }
}
