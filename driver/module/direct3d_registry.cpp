/*
 * Keeps a table of threads and a table of screens and answers lookups by scanning them from the
 * start under registryLock. FindThread and FindScreen take no lock themselves, so their callers
 * must hold it, and an index they return is good only until the lock is released. A thread gets
 * its row from SetThreadDirect3D, which therefore has to run before SetThreadScreen can record
 * anything. Object and screen pointers are stored and handed out without touching a reference
 * count.
 */
#include "driver/module/direct3d_registry.h"

#include "driver/module/module_state.h"

namespace registry {
namespace {

using module::registryLock;
using module::screenTable;
using module::threadTable;

int FindThread(DWORD threadId)
{
    for (int i = 0; i < threadTable.Count(); ++i)
        if (threadTable.Cell(i)->threadId == threadId) return i;
    return -1;
}

int FindScreen(api::Direct3D* direct3D, ScreenSurface* screen)
{
    for (int i = 0; i < screenTable.Count(); ++i) {
        const module::ScreenEntry* entry = screenTable.Cell(i);
        if (entry->direct3D == direct3D && entry->screen == screen) return i;
    }
    return -1;
}

}  // namespace

// A row whose Direct3D object is null reports no current screen either, even if one is still
// recorded.
api::Direct3D* GetThreadDirect3D(ScreenSurface** current)
{
    const DWORD self = GetCurrentThreadId();
    module::Lock lock(registryLock);
    const int index = FindThread(self);
    api::Direct3D* direct3D = index >= 0 ? threadTable.Cell(index)->direct3D : nullptr;
    if (current != nullptr)
        *current = index >= 0 && direct3D != nullptr ? threadTable.Cell(index)->currentScreen
                                                     : nullptr;
    return direct3D;
}

void SetThreadDirect3D(api::Direct3D* direct3D)
{
    const DWORD self = GetCurrentThreadId();
    module::Lock lock(registryLock);
    const int index = FindThread(self);
    // An existing row is updated in place, so its current screen survives and a thread never gets
    // two rows.
    if (index >= 0)
        threadTable.Cell(index)->direct3D = direct3D;
    else
        threadTable.Append({self, direct3D, nullptr});
}

void SetThreadScreen(ScreenSurface* screen)
{
    const DWORD self = GetCurrentThreadId();
    module::Lock lock(registryLock);
    const int index = FindThread(self);
    if (index >= 0) threadTable.Cell(index)->currentScreen = screen;
}

void RemoveThreadEntry()
{
    const DWORD self = GetCurrentThreadId();
    module::Lock lock(registryLock);
    const int index = FindThread(self);
    if (index < 0) return;
    threadTable.RemoveAt(index);
    threadTable.ReleaseIfEmpty();
}

void RegisterScreen(api::Direct3D* direct3D, ScreenSurface* screen)
{
    module::Lock lock(registryLock);
    // The pair is the key: repeating it adds nothing, while the same screen under another Direct3D
    // object gets its own row.
    if (FindScreen(direct3D, screen) < 0) screenTable.Append({direct3D, screen});
}

void UnregisterScreen(api::Direct3D* direct3D, ScreenSurface* screen)
{
    const DWORD self = GetCurrentThreadId();
    module::Lock lock(registryLock);
    const int index = FindScreen(direct3D, screen);
    if (index < 0) return;
    screenTable.RemoveAt(index);
    screenTable.ReleaseIfEmpty();
    for (int i = 0; i < threadTable.Count(); ++i) {
        module::ThreadEntry* entry = threadTable.Cell(i);
        if (entry->threadId == self && entry->currentScreen == screen) {
            entry->currentScreen = nullptr;
            // One row per thread, so the search can end here.
            break;
        }
    }
}

ScreenSurface* FindScreenForWindow(api::Direct3D* direct3D, HWND window)
{
    module::Lock lock(registryLock);
    for (int i = 0; i < screenTable.Count(); ++i) {
        const module::ScreenEntry* entry = screenTable.Cell(i);
        // WindowOf runs with the lock held; the earliest registered match wins.
        if (entry->direct3D == direct3D && WindowOf(entry->screen) == window) return entry->screen;
    }
    return nullptr;
}

}  // namespace registry
