// This Wine leaves a device whose Reset failed half torn down: Clear answers success and
// the next Reset or Release crashes, and other calls reach freed state (seen after a
// few dozen devices as crashes inside wined3d). On Windows such a device is lost: it
// answers TestCooperativeLevel with D3DERR_DEVICENOTRESET and Present with
// D3DERR_DEVICELOST, hands out nothing new and ignores everything else, until a Reset
// succeeds. So until then the rig answers every call but those as Windows does.
#include <cstring>

#include "rig/interface_tables.h"
#include "rig/proxies.h"
#include "rig/wine_corrections.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

bool ReachesTheDevice(const char* method)
{
    for (const char* kept : {"QueryInterface", "AddRef", "Release", "Reset", "GetDirect3D", "GetDeviceCaps",
                             "GetCreationParameters"})
        if (std::strcmp(method, kept) == 0) return true;
    return false;
}

bool HandsOutInterfaces(const MethodInfo& method)
{
    for (int i = 0; i < method.argWords; ++i)
        if (method.handedOut[i] >= 0) return true;
    return false;
}

std::uint32_t AsLostDevice(const MethodInfo& method, Invocation& call)
{
    if (std::strcmp(method.name, "TestCooperativeLevel") == 0) return static_cast<std::uint32_t>(D3DERR_DEVICENOTRESET);
    if (method.returns != Returns::HResult) return 0;
    if (std::strcmp(method.name, "Present") == 0 || HandsOutInterfaces(method)) {
        for (int i = 0; i < method.argWords; ++i)
            if (method.handedOut[i] >= 0)
                if (auto* out = call.arg<void**>(i)) *out = nullptr;
        return static_cast<std::uint32_t>(D3DERR_DEVICELOST);
    }
    return D3D_OK;
}

}  // namespace

void InstallDeviceAfterFailedResetCorrection()
{
    AddCorrection(Api::Device, "Reset", [](Invocation& call) {
        const std::uint32_t result = call.CallReal();
        AsProxy(call.object())->resetFailed = static_cast<HRESULT>(result) < 0;
        return result;
    });
    for (const MethodInfo& method : MethodsOf(Api::Device)) {
        if (ReachesTheDevice(method.name)) continue;
        AddCorrection(Api::Device, method.name, [&method](Invocation& call) -> std::uint32_t {
            if (AsProxy(call.object())->resetFailed) return AsLostDevice(method, call);
            return call.CallReal();
        });
    }
}

}  // namespace rig
