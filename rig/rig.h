// The test rig: loads a plug-in as the host does, interposes its imports, and wraps the
// Direct3D objects it obtains in forwarding proxies that record every call, can fail a
// call or answer a chosen value, and count the references the plug-in holds.
//
// Built once per Direct3D version (rig_d3d9, rig_d3d8) with ZOV_D3D_VERSION 9 or 8.
// Each version's rig has its own process-wide state (one program may link both); one
// plug-in per version is loaded at a time. Calls are recorded from every thread.
//
// References: each proxy counts what its holders took through it (see below); a real
// object is never held by the rig itself, so real reference counts stay the plug-in's.
// Windows: top-level test windows are borderless and never activated, see Window.
#pragma once

#include <windows.h>

#include "rig/rig_namespace.h"

#if ZOV_D3D_VERSION == 9
#include <d3d9.h>
#else
#include <d3d8.h>
#endif

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

struct SurfaceImpl;

namespace rig::inline RIG_VERSION_NAMESPACE {

#if ZOV_D3D_VERSION == 9
inline constexpr const char* kPluginName = "zov2d3d9.dll";
inline constexpr const char* kDirect3DCreate = "Direct3DCreate9";
using Caps = D3DCAPS9;
#else
inline constexpr const char* kPluginName = "zov2d3d8.dll";
inline constexpr const char* kDirect3DCreate = "Direct3DCreate8";
using Caps = D3DCAPS8;
#endif

// What a recorded call went through. Function: an interposed import (Direct3DCreate9,
// D3DXCreateSprite, malloc, GetWindowRect, ...); the others: a proxy of that interface.
// Sprite, Font and Effect are interposed in the Direct3D 9 build only (the Direct3D 8
// build's D3DX layer is linked into the plug-in; its fonts get proxies through
// ProxyFor).
enum class Api { Function, Direct3D, Device, Texture, Surface, Sprite, Font, Effect };
const char* ApiName(Api api);  // "Function", "Direct3D", "Device", ...
// The method-table slot of an interface's method (aborts for an unknown name).
int MethodSlot(Api api, const char* method);
// Whether that method or function answers an HRESULT.
bool ReturnsHResult(Api api, const char* method);

// ---- Loading -------------------------------------------------------------------------

// Import groups that InterposeModule patches.
enum ImportGroup : unsigned {
    kDirect3DImports = 1,  // Direct3DCreate9 / Direct3DCreate8
    kD3DXImports = 2,      // D3DXCreateSprite, D3DXCreateFontA, D3DXCreateEffect, ... (D3D9)
    kWindowsImports = 4,   // GetWindowRect, GetParent, ShowWindow, SetWindowPos, SetWindowLongA,
                           // GetWindowLongA, GetSystemMetrics, Sleep, DeleteCriticalSection
    kMallocImport = 8,     // msvcrt malloc (never recorded, only answerable)
    kTextImports = 16,     // GetObjectA, SelectObject, GetDC, ReleaseDC, DrawTextExA
    kAllImports = 31,
};

struct LoadOptions {
    unsigned imports = kAllImports;
    bool wineCorrections = true;  // only takes effect when running on Wine
    bool resetRig = true;         // Reset() before loading: fresh record, rules and proxies
};

// A plug-in loaded with LoadLibrary, its imports interposed. Unloads on destruction;
// a later Plugin loads the module anew, so its static state starts over.
class Plugin {
public:
    explicit Plugin(LoadOptions options = {});
    explicit Plugin(const char* dllName, LoadOptions options = {});
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    bool loaded() const { return module_ != nullptr; }
    HMODULE module() const { return module_; }
    int Initialize() const;                  // SEInitialize
    void Free() const;                       // SEFree
    SurfaceImpl* Prototype(int type) const;  // SEGetSIPrototype
    // FreeLibrary; answers whether the module really left the process.
    bool Unload();

private:
    HMODULE module_ = nullptr;
    int(__cdecl* initialize_)() = nullptr;
    void(__cdecl* free_)() = nullptr;
    SurfaceImpl*(__cdecl* prototype_)(int) = nullptr;
};

// Patches the chosen groups of `module`'s imports (a plug-in, or a white-box test
// program: GetModuleHandle(nullptr), usually without kMallocImport). Answers how many
// import entries now point at the rig.
int InterposeModule(HMODULE module, unsigned groups = kAllImports);

// Forgets the record, the rules and every proxy (the Wine corrections stay).
void Reset();

// ---- Import patching ------------------------------------------------------------------

// Points every import-address-table entry of `module` for dll!function (DLL name
// compared without case) at `replacement`. Answers the previous target, null when the
// module does not import it.
void* PatchImport(HMODULE module, const char* dll, const char* function, const void* replacement);
void* PatchImportByOrdinal(HMODULE module, const char* dll, std::uint16_t ordinal,
                           const void* replacement);

// A patch that puts the previous target back when it goes out of scope.
class ScopedImportPatch {
public:
    ScopedImportPatch(HMODULE module, const char* dll, const char* function, const void* replacement);
    ~ScopedImportPatch();
    ScopedImportPatch(const ScopedImportPatch&) = delete;
    ScopedImportPatch& operator=(const ScopedImportPatch&) = delete;
    void* original() const { return original_; }

private:
    HMODULE module_;
    std::string dll_;
    std::string function_;
    void* original_;
};

// ---- The call record -----------------------------------------------------------------

inline constexpr int kRecordedArgs = 12;

struct Call {
    Api api;
    const char* method;               // "SetRenderState", "Direct3DCreate9", "Release", ...
    const void* object;               // the proxy called; null for functions
    std::vector<std::uint32_t> args;  // the 32-bit stack arguments after `this` as the caller
                                      // passed them, all of them up to kRecordedArgs
    std::uint32_t result;             // what the caller got back (HRESULT, count, pointer)
    bool realCalled;                  // false when a rule answered without the real one
    DWORD thread;
};

using Mark = std::size_t;  // a position in the record: "since here"
using ArgLists = std::vector<std::vector<std::uint32_t>>;

Mark Now();
void ClearRecord();
// Calls in order; a null method means every method of that interface.
std::vector<Call> Calls(Api api, const char* method = nullptr, Mark since = 0);
// Calls of any of these methods, in order (render, stage and sampler states together).
std::vector<Call> Calls(Api api, std::initializer_list<const char*> methods, Mark since = 0);
std::vector<Call> AllCalls(Mark since = 0);
int CountCalls(Api api, const char* method = nullptr, Mark since = 0);
// The argument lists of those calls, e.g. {{27, 1}, {26, 0}} for two SetRenderState calls.
ArgLists CallArgs(Api api, const char* method, Mark since = 0);
// "Device.SetRenderState(27, 1) = 0", one line per call: readable assertion messages,
// and "" for "no call at all".
std::string Describe(const Call& call);
std::string Describe(const std::vector<Call>& calls);

// Calls this thread makes through proxies while it lives are not recorded (the test's own
// use of a plug-in's device, for instance).
class QuietScope {
public:
    QuietScope();
    ~QuietScope();
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;
};

// ---- Rules: chosen answers, failures, overrides ---------------------------------------

// Rules apply to every object of an interface. A rule lets `skip` matching calls pass,
// then acts on `count` calls (-1: every call); every rule counts every call from its
// installation.
struct Times {
    int skip = 0;
    int count = -1;
};

// Answers `value` without calling the real method or function. Interface pointers the
// method would hand out are set to null.
void Answer(Api api, const char* method, std::uint32_t value, Times times = {});
inline void Fail(Api api, const char* method, HRESULT failure, Times times = {})
{
    Answer(api, method, static_cast<std::uint32_t>(failure), times);
}
// The k-th malloc of the plug-in from now (k >= 1) answers null.
void FailAllocation(int k);

// One intercepted call as a handler sees it.
class Invocation {
public:
    virtual Api api() const = 0;
    virtual const char* method() const = 0;
    virtual void* object() const = 0;  // the proxy; null for functions
    virtual void* real() const = 0;    // the real object behind it; null for functions
    // The arguments as the real method will get them (proxies already swapped for their
    // real objects). A handler may change them before CallReal.
    virtual std::span<std::uint32_t> args() = 0;
    // The next layer (a Wine correction, else the real method). Interfaces handed out come
    // back as proxies.
    virtual std::uint32_t CallReal() = 0;

    template <typename T>
    T arg(int index)
    {
        const std::uint32_t word = args()[index];
        if constexpr (std::is_floating_point_v<T>) return std::bit_cast<float>(word);
        else return (T)word;
    }

protected:
    ~Invocation() = default;
};

// Answers the call; later overrides of one method wrap the earlier ones.
using Handler = std::function<std::uint32_t(Invocation& call)>;
void Override(Api api, const char* method, Handler handler);
// Runs after every successful real call of that method, e.g. to edit an out-parameter.
void EditAfter(Api api, const char* method, std::function<void(Invocation& call)> edit);
// Removes every answer, failure and override (the Wine corrections stay).
void ClearRules();

// Ready-made edits.
void InjectDisplayFormat(D3DFORMAT format);           // Direct3D GetAdapterDisplayMode
void EditCaps(std::function<void(Caps& caps)> edit);  // Direct3D and device GetDeviceCaps

// ---- References ----------------------------------------------------------------------
// Every proxy counts the references its holder (the plug-in, or a test through it) has
// taken: 1 when handed out, +1 per AddRef, -1 per Release. The same real object always
// comes back as the same proxy.

struct Tracked {
    Api api;
    void* proxy;
    void* real;
    long references;    // held through the proxy
    bool overReleased;  // Release was called with none held
    bool realReleased;  // a Release through the proxy answered 0
    bool usedAfterRelease;  // called after that: answered by the rig, never forwarded
};

std::vector<Tracked> TrackedObjects();
std::vector<void*> Proxies(Api api);  // in the order they were handed out
// "" when no proxy holds a reference, none was released too often and none was called
// after its real object was released; otherwise one line per offending object.
std::string AliveObjects();
long ProxyReferences(const void* proxy);  // -1 for a non-proxy
// The real object's current count (AddRef then Release on the real object; proxy or
// real given).
ULONG RefCount(void* object);
void* Real(void* object);  // behind a proxy; the object itself otherwise
// The recording proxy of a real object the rig could not see being made (the Direct3D 8
// build's own D3DX8 fonts, in white-box tests): it takes over one reference the caller
// holds.
void* ProxyFor(Api api, void* real);
bool IsProxy(const void* object);
// Proxies that hold no reference and were never misused become free for the next objects
// handed out, so that a long run's memory does not grow by one proxy per object it ever
// saw. A later call through one of them is no longer caught, and a real object still
// alive gets a new proxy when it is handed out again.
void RecycleReleasedProxies();

// ---- Wine corrections -----------------------------------------------------------------

bool RunningOnWine();  // ntdll exports wine_get_version
bool WineCorrectionsActive();
// Sprite Begin with D3DXSPRITE_DONOTMODIFY_RENDERSTATE keeps the states it found; a device
// whose Reset failed answers as a lost device until a Reset succeeds (Present
// D3DERR_DEVICELOST, TestCooperativeLevel D3DERR_DEVICENOTRESET, nothing handed out,
// everything else ignored). Installed by Plugin on Wine.
void EnableWineCorrections(bool on);
// A correction layer below the tests' overrides, kept across Reset and ClearRules but
// dropped by EnableWineCorrections, which installs the built-in ones (wine_corrections.cpp
// is where another correction, such as D3DXCreateEffect served by our effect compiler
// on Api::Function "D3DXCreateEffect", joins them).
void AddCorrection(Api api, const char* method, Handler handler);

// ---- Pixels ---------------------------------------------------------------------------

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<const std::uint32_t> Row(int y) const
    {
        return {pixels.data() + static_cast<std::size_t>(y) * width, static_cast<std::size_t>(width)};
    }
};

// The device's first back buffer or current render target as 32-bit ARGB (formats
// without alpha read back with alpha 0xFF). `device` as DriverInfo gives it (a proxy) or
// a real device; nothing is recorded. Empty on failure.
std::optional<Image> ReadBackBuffer(void* device);
std::optional<Image> ReadRenderTarget(void* device);
bool WritePng(const char* path, const Image& image);

// ---- Windows --------------------------------------------------------------------------

// A visible window with the given client size: top-level, or a child at (x, y) of
// `parent`. Destroyed with the object. Top-level ones are borderless popups shown
// without activation: on Wine under Xvfb, a window that a window manager would own
// takes two seconds to destroy.
class Window {
public:
    Window(int clientWidth, int clientHeight);
    Window(HWND parent, int x, int y, int clientWidth, int clientHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND handle() const { return handle_; }
    void ResizeClient(int clientWidth, int clientHeight);

private:
    HWND handle_ = nullptr;
};

// Dispatches every message waiting for this thread's windows.
void PumpMessages();

}  // namespace rig
