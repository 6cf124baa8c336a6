// The plug-in's face to the host: its three exports and the module entry.
#include <windows.h>

#include <new>

#include "driver/api/d3d_api.h"
#include "driver/module/module_state.h"
#include "driver/screen/screen_surface.h"
#include "driver/textures/render_target_surface.h"
#include "driver/textures/texture_surface_base.h"
#include "host/host_functions.h"

namespace {

// A failed allocation gives null rather than an exception, which must not cross the C exports.
SurfaceImpl* NewPrototype(int type)
{
    switch (type) {
    case 4: return new (std::nothrow) ScreenSurface;
    case 5: return new (std::nothrow) RenderTargetSurface;
    case 6: return new (std::nothrow) TextureSurface;
    case 7: return new (std::nothrow) ManagedTextureSurface;
    default: return nullptr;
    }
}

}  // namespace

// Only probes whether Direct3D can be created: the object is released at once and none is kept for
// later calls.
extern "C" int SEInitialize()
{
    api::Direct3D* direct3D = api::CreateDirect3D();
    if (direct3D == nullptr) return 0;
    direct3D->Release();
    return 1;
}

// The tables and prototype holders are static objects, destroyed at unload.
extern "C" void SEFree() {}

extern "C" SurfaceImpl* SEGetSIPrototype(int type)
{
    if (type < module::kFirstSurfaceType || type >= module::kFirstSurfaceType + module::kSurfaceTypeCount)
        return nullptr;
    // Types 4 to 7 map to holders 0 to 3, so type 6 uses holder 2.
    PrototypeHolder* holder = &module::prototypeHolders[type - module::kFirstSurfaceType];
    // A prototype is built on the first request for its type and answered from the holder
    // afterwards.
    if (HasPrototype(holder)) return GetPrototype(holder);
    SurfaceImpl* prototype = NewPrototype(type);
    // Nothing has been stored yet, so a later request tries again.
    if (prototype == nullptr) return nullptr;
    prototype->SetDefaultDepth(32);
    StorePrototype(holder, prototype);
    return GetPrototype(holder);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
