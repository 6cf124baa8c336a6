// The plug-in of the Direct3D version this test program is built for, loaded as the
// host loads it.
#pragma once

#include <windows.h>

#include "host/surface_impl.h"

namespace test {

#if ZOV_D3D_VERSION == 8
// Picks the plug-in's file name and constants at build time, then loads the DLL and looks up its
// three exports by name. LoadPluginByName returns everything in one LoadedPlugin, but calls none
// of the functions, so initializing and freeing stay with the caller.
inline constexpr const char* kPluginName = "zov2d3d8.dll";
inline constexpr int kFirstKind = 13;
inline constexpr int kDirect3DVersion = 8;
#else
inline constexpr const char* kPluginName = "zov2d3d9.dll";
inline constexpr int kFirstKind = 9;
inline constexpr int kDirect3DVersion = 9;
#endif

using InitializeFunction = int(__cdecl*)();
using FreeFunction = void(__cdecl*)();
using PrototypeFunction = SurfaceImpl*(__cdecl*)(int type);

// A null module means that loading failed and no export was looked up; with a module, a null
// function pointer means that this export wasn't found. There is no destructor, so the library
// stays loaded until a caller frees it.
struct LoadedPlugin {
    HMODULE module = nullptr;
    InitializeFunction initialize = nullptr;
    FreeFunction free = nullptr;
    PrototypeFunction prototype = nullptr;
};

inline LoadedPlugin LoadPluginByName(const char* name = kPluginName)
{
    LoadedPlugin plugin;
    plugin.module = LoadLibraryA(name);
    if (plugin.module == nullptr) return plugin;
    plugin.initialize = reinterpret_cast<InitializeFunction>(GetProcAddress(plugin.module, "SEInitialize"));
    plugin.free = reinterpret_cast<FreeFunction>(GetProcAddress(plugin.module, "SEFree"));
    plugin.prototype = reinterpret_cast<PrototypeFunction>(GetProcAddress(plugin.module, "SEGetSIPrototype"));
    return plugin;
}

}  // namespace test
