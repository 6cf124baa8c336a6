// The imports the rig interposes: each hook turns its arguments into words and takes the
// common interception path to the original function.
#include <array>
#include <atomic>
#include <cstddef>

#include "rig/interception.h"
#include "rig/interface_tables.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

#if ZOV_D3D_VERSION == 9
// Each entry gives the import group, the DLL and the function. The list expands three times, into
// indexes, hooks and method descriptions, so one new entry here keeps the three tables in step.
#define RIG_DIRECT3D_FUNCTIONS(X)                                                                  \
    X(kDirect3DImports, "d3d9.dll", Direct3DCreate9)                                               \
    X(kD3DXImports, "d3dx9_43.dll", D3DXCreateSprite)                                              \
    X(kD3DXImports, "d3dx9_43.dll", D3DXCreateFontA)                                               \
    X(kD3DXImports, "d3dx9_43.dll", D3DXCreateEffect)                                              \
    X(kD3DXImports, "d3dx9_43.dll", D3DXCreateTexture)                                             \
    X(kD3DXImports, "d3dx9_43.dll", D3DXCheckTextureRequirements)                                  \
    X(kD3DXImports, "d3dx9_43.dll", D3DXLoadSurfaceFromSurface)
#else
#define RIG_DIRECT3D_FUNCTIONS(X) X(kDirect3DImports, "d3d8.dll", Direct3DCreate8)
#endif

#define RIG_FUNCTIONS(X)                                                                           \
    RIG_DIRECT3D_FUNCTIONS(X)                                                                      \
    X(kWindowsImports, "user32.dll", GetWindowRect)                                                \
    X(kWindowsImports, "user32.dll", GetParent)                                                    \
    X(kWindowsImports, "user32.dll", ShowWindow)                                                   \
    X(kWindowsImports, "user32.dll", SetWindowPos)                                                 \
    X(kWindowsImports, "user32.dll", SetWindowLongA)                                               \
    X(kWindowsImports, "user32.dll", GetWindowLongA)                                               \
    X(kWindowsImports, "user32.dll", GetSystemMetrics)                                             \
    X(kWindowsImports, "kernel32.dll", Sleep)                                                      \
    X(kWindowsImports, "kernel32.dll", DeleteCriticalSection)                                      \
    X(kTextImports, "gdi32.dll", GetObjectA)                                                       \
    X(kTextImports, "gdi32.dll", SelectObject)                                                     \
    X(kTextImports, "user32.dll", GetDC)                                                           \
    X(kTextImports, "user32.dll", ReleaseDC)                                                       \
    X(kTextImports, "user32.dll", DrawTextExA)

// Position in the list is the index into originals, Functions() and FunctionMethods() alike;
// malloc stands after the list because it is __cdecl and has a hook of its own.
enum FunctionIndex : int {
#define RIG_INDEX(group, dll, name) k##name,
    RIG_FUNCTIONS(RIG_INDEX)
#undef RIG_INDEX
    kMalloc,
    kFunctionCount
};

struct HookedFunction {
    unsigned group;
    const char* dll;
    const void* hook;
};

// Written by InterposeModule and read on each hooked call, which may come on another thread, hence
// atomic. An entry is null until a module importing that function has been patched.
std::array<std::atomic<const void*>, kFunctionCount> originals{};

// The null stands for the proxy: a plain function has no object, so the words hold its arguments
// alone.
std::uint32_t CallThrough(int index, std::span<const std::uint32_t> args, bool quiet = false)
{
    return Intercept(Api::Function, FunctionMethods()[index], nullptr, originals[index].load(), args, quiet);
}

// The cast from a pointer to a 32-bit word needs a build with pointers of that size. A negative
// int keeps its bits: -1 travels as 0xFFFFFFFF and FromWord gives -1 back.
template <typename T>
std::uint32_t ToWord(T value)
{
    if constexpr (std::is_pointer_v<T>) return reinterpret_cast<std::uint32_t>(value);
    else return static_cast<std::uint32_t>(value);
}

template <typename T>
T FromWord(std::uint32_t word)
{
    if constexpr (std::is_pointer_v<T>) return reinterpret_cast<T>(word);
    else return static_cast<T>(word);
}

template <int Index, typename F>
struct StdcallHook;
// Takes the function's type apart into result and parameters, so that Hook has the exact signature
// the importer calls, and Index tells which original to reach.
template <int Index, typename R, typename... A>
struct StdcallHook<Index, R __stdcall(A...)> {
    static R __stdcall Hook(A... args)
    {
        // The extra 0 keeps the array from being empty when a function takes no parameters. The
        // span leaves it out, so GetParent passes one word of the two.
        const std::uint32_t words[] = {ToWord(args)..., 0};
        const std::uint32_t result = CallThrough(Index, {words, sizeof...(A)});
        if constexpr (!std::is_void_v<R>) return FromWord<R>(result);
    }
};

// Never recorded: far too many calls. A malloc the rig itself causes (when a test
// program's own imports are patched) goes straight through.
void* __cdecl MallocHook(std::size_t size)
{
    // Per thread, so one thread's interception does not make another thread's malloc skip the
    // rules.
    static thread_local bool inside = false;
    auto* real = reinterpret_cast<void*(__cdecl*)(std::size_t)>(originals[kMalloc].load());
    if (inside) return real(size);
    inside = true;
    const std::uint32_t word = size;
    void* result = reinterpret_cast<void*>(CallThrough(kMalloc, {&word, 1}, true));
    inside = false;
    return result;
}

const std::array<HookedFunction, kFunctionCount>& Functions()
{
    // Filled in FunctionIndex order; decltype(::name) takes each hook's signature from the
    // function's own declaration.
    static const std::array<HookedFunction, kFunctionCount> functions = {{
#define RIG_ENTRY(group, dll, name) \
    {group, dll, reinterpret_cast<const void*>(&StdcallHook<k##name, decltype(::name)>::Hook)},
        RIG_FUNCTIONS(RIG_ENTRY)
#undef RIG_ENTRY
        {kMallocImport, "msvcrt.dll", reinterpret_cast<const void*>(&MallocHook)},
    }};
    return functions;
}

}  // namespace

std::span<const MethodInfo> FunctionMethods()
{
    static const std::array<MethodInfo, kFunctionCount> methods = {{
#define RIG_INFO(group, dll, name) detail::FunctionTraits<decltype(::name)>::Describe(#name, k##name),
        RIG_FUNCTIONS(RIG_INFO)
#undef RIG_INFO
        detail::Describe<void*, std::size_t>("malloc", kMalloc),
    }};
    return methods;
}

// Returns how many functions were patched, not how many entries: a function imported twice counts
// once. A function is taken when its group shares a bit with `groups`, so several groups can be
// combined with |.
int InterposeModule(HMODULE module, unsigned groups)
{
    int patched = 0;
    for (int index = 0; index < kFunctionCount; ++index) {
        const HookedFunction& function = Functions()[index];
        if ((function.group & groups) == 0) continue;
        void* previous = PatchImport(module, function.dll, FunctionMethods()[index].name, function.hook);
        if (previous == nullptr) continue;
        // The latest: a DLL unloaded with one plug-in may come back elsewhere with the next.
        if (previous != function.hook) originals[index] = previous;
        // A module patched a second time already holds the hook. It counts again, but the stored
        // original stays, since a hook stored as its own original would call itself without end.
        ++patched;
    }
    return patched;
}

}  // namespace rig
