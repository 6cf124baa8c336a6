// The module's static objects, built in this order before the module entry runs and
// destroyed in reverse after it at unload.
#pragma once

#include <windows.h>

#include "driver/api/d3d_api.h"
#include "driver/module/pointer_list.h"
#include "host/prototype_holder.h"

class ScreenSurface;

namespace module {

class CriticalSection {
public:
    CriticalSection() { InitializeCriticalSection(&section_); }
    ~CriticalSection() { DeleteCriticalSection(&section_); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void Enter() { EnterCriticalSection(&section_); }
    void Leave() { LeaveCriticalSection(&section_); }

private:
    CRITICAL_SECTION section_;
};

class Lock {
public:
    explicit Lock(CriticalSection& section) : section_(section) { section_.Enter(); }
    ~Lock() { section_.Leave(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    CriticalSection& section_;
};

struct ThreadEntry {
    DWORD threadId;
    api::Direct3D* direct3D;
    ScreenSurface* currentScreen;
};

struct ScreenEntry {
    api::Direct3D* direct3D;
    ScreenSurface* screen;
};

inline constexpr int kFirstSurfaceType = 4;
inline constexpr int kSurfaceTypeCount = 4;  // screen, render target, texture, managed

extern CriticalSection registryLock;
extern PointerList<ThreadEntry> threadTable;
extern PointerList<ScreenEntry> screenTable;
extern PrototypeHolder prototypeHolders[kSurfaceTypeCount];

}  // namespace module
