// Switching the Wine corrections on and off. A new correction (such as D3DXCreateEffect
// served by our own effect compiler) is one more Install call below.
#include "rig/wine_corrections.h"

#include <atomic>

#include "rig/rig.h"
#include "rig/rules.h"
#if ZOV_D3D_VERSION == 9
#include "rig/effect9/effect9.h"
#endif

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

std::atomic<bool> active = false;

}  // namespace

bool RunningOnWine()
{
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool WineCorrectionsActive()
{
    return active;
}

void EnableWineCorrections(bool on)
{
    RemoveCorrections();
    active = on;
    if (!on) return;
#if ZOV_D3D_VERSION == 9
    InstallSpriteBeginCorrection();
    InstallFontLayoutCorrection();
    effect9::InstallEffectCorrection();
#endif
    InstallDeviceAfterFailedResetCorrection();
}

}  // namespace rig
