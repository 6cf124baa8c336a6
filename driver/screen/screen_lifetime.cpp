// Making screens from a model, and ending them.
#include <new>

#include "driver/module/direct3d_registry.h"
#include "driver/screen/display_depth.h"
#include "driver/screen/screen_surface.h"
#include "host/host_functions.h"

// The screen it is called on is the model: its depth gives the row pitch, and InitSurface receives
// it too. A thread that has no Direct3D object yet gets one made and registered before the screen
// is registered with it.
SurfaceImpl* ScreenSurface::CreateInstance(int width, int height)
{
    api::Direct3D* direct3D = registry::GetThreadDirect3D(nullptr);
    ScreenSurface* screen = new (std::nothrow) ScreenSurface;
    if (screen == nullptr) return nullptr;
    bool madeDirect3D = false;
    try {
        if (InitSurface(screen, this, width, height, RowPitch(depth, width)) != 0) {
            if (direct3D == nullptr) {
                direct3D = api::CreateDirect3D();
                if (direct3D != nullptr) {
                    registry::SetThreadDirect3D(direct3D);
                    madeDirect3D = true;
                }
            }
            if (direct3D != nullptr) {
                TakeDisplayDepth(*screen, direct3D);
                registry::RegisterScreen(direct3D, screen);
                return screen;
            }
        }
    } catch (...) {
    }
    try {
        // The screen goes first because its destructor still looks up the thread's Direct3D
        // object. Only an object made by this call is then released; one the thread already had
        // stays.
        screen->DeletingDestructor(1);
        if (madeDirect3D) {
            direct3D->Release();
            registry::RemoveThreadEntry();
        }
    } catch (...) {
    }
    return nullptr;
}

ScreenSurface::~ScreenSurface()
{
    api::Direct3D* direct3D = registry::GetThreadDirect3D(nullptr);
    ReleaseDeviceResources();
    ReleaseDevice();
    registry::UnregisterScreen(direct3D, this);
    lostCallbacks.Clear();
    effects.Clear();
    sceneTextures.Clear();
    fontCache.Clear();
}

// Down to 0 references, or until a release changes nothing: the device goes whatever
// references others still hold.
void ScreenSurface::ReleaseDevice()
{
    if (device == nullptr) return;
    try {
        ULONG previous = device->Release();
        // With three references the answers run 2, 1, 0 and the loop ends; answers of 2 and 2 end
        // it at the break.
        while (previous != 0) {
            const ULONG next = device->Release();
            if (next == previous) break;
            previous = next;
        }
    } catch (...) {
    }
    // Later calls test for null, so the pointer must not outlive the device.
    device = nullptr;
}
