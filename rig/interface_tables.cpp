// Lookup of methods by name and slot, shared by both versions.
#include "rig/interface_tables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

constexpr int kApiCount = static_cast<int>(Api::Effect) + 1;

using AllTables = std::array<std::vector<MethodInfo>, kApiCount>;

// Never destroyed: proxies may be called after static destruction.
const AllTables& Tables()
{
    static const AllTables& tables = *[] {
        auto* all = new AllTables;
        for (int api = 1; api < kApiCount; ++api) (*all)[api] = InterfaceMethods(static_cast<Api>(api));
        return all;
    }();
    return tables;
}

[[noreturn]] void Die(const char* what, Api api, const char* name)
{
    std::fprintf(stderr, "rig: %s %s.%s\n", what, ApiName(api), name);
    std::fflush(stderr);
    std::abort();
}

}  // namespace

const char* ApiName(Api api)
{
    static constexpr const char* kNames[] = {"Function", "Direct3D", "Device", "Texture",
                                             "Surface",  "Sprite",   "Font",   "Effect"};
    return kNames[static_cast<int>(api)];
}

std::span<const MethodInfo> MethodsOf(Api api)
{
    if (api == Api::Function) return FunctionMethods();
    return Tables()[static_cast<int>(api)];
}

int RequireMethod(Api api, const char* name)
{
    const auto methods = MethodsOf(api);
    if (methods.empty()) Die("not interposed in this build:", api, name);
    const auto found = std::find_if(methods.begin(), methods.end(),
                                    [name](const MethodInfo& m) { return std::strcmp(m.name, name) == 0; });
    if (found == methods.end()) Die("no such method:", api, name);
    return static_cast<int>(found - methods.begin());
}

int MethodSlot(Api api, const char* method)
{
    return RequireMethod(api, method);
}

bool ReturnsHResult(Api api, const char* method)
{
    return MethodAt(api, RequireMethod(api, method)).returns == Returns::HResult;
}

const MethodInfo& MethodAt(Api api, int index)
{
    return MethodsOf(api)[index];
}

std::vector<MethodInfo> BySlot(const char* interfaceName, std::vector<MethodInfo> methods)
{
    std::sort(methods.begin(), methods.end(),
              [](const MethodInfo& a, const MethodInfo& b) { return a.slot < b.slot; });
    for (int slot = 0; slot < static_cast<int>(methods.size()); ++slot) {
        if (methods[slot].slot != slot) {
            std::fprintf(stderr, "rig: %s table has no method at slot %d\n", interfaceName, slot);
            std::abort();
        }
    }
    return methods;
}

}  // namespace rig
