// Loading and unloading a plug-in as the host does, with its imports interposed.
#include "rig/proxies.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

template <typename Function>
Function Entry(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

Plugin::Plugin(LoadOptions options) : Plugin(kPluginName, options) {}

Plugin::Plugin(const char* dllName, LoadOptions options)
{
    if (options.resetRig) Reset();
    EnableWineCorrections(options.wineCorrections && RunningOnWine());
    module_ = LoadLibraryA(dllName);
    if (module_ == nullptr) return;
    initialize_ = Entry<decltype(initialize_)>(module_, "SEInitialize");
    free_ = Entry<decltype(free_)>(module_, "SEFree");
    prototype_ = Entry<decltype(prototype_)>(module_, "SEGetSIPrototype");
    InterposeModule(module_, options.imports);
}

Plugin::~Plugin()
{
    Unload();
}

int Plugin::Initialize() const
{
    return initialize_();
}

void Plugin::Free() const
{
    free_();
}

SurfaceImpl* Plugin::Prototype(int type) const
{
    return prototype_(type);
}

bool Plugin::Unload()
{
    if (module_ == nullptr) return true;
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module_, path, MAX_PATH);
    FreeLibrary(module_);
    module_ = nullptr;
    return length == 0 || GetModuleHandleA(path) == nullptr;
}

void Reset()
{
    ClearRecord();
    ClearRules();
    ForgetProxies();
}

}  // namespace rig
