// This Wine answers Clear on a device whose Reset failed, and then crashes in the next
// Reset or Release; a lost device on Windows ignores the call.
#include "rig/proxies.h"
#include "rig/wine_corrections.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

void InstallClearAfterFailedResetCorrection()
{
    AddCorrection(Api::Device, "Reset", [](Invocation& call) {
        const std::uint32_t result = call.CallReal();
        AsProxy(call.object())->resetFailed = static_cast<HRESULT>(result) < 0;
        return result;
    });
    AddCorrection(Api::Device, "Clear", [](Invocation& call) -> std::uint32_t {
        if (AsProxy(call.object())->resetFailed) return D3D_OK;
        return call.CallReal();
    });
}

}  // namespace rig
