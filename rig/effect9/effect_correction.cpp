#include "rig/effect9/effect9.h"

#include "rig/rig.h"

namespace effect9 {

namespace {

// The interception hands a handler the real objects; the effect works through the
// caller's proxy of the device when there is one.
IDirect3DDevice9* CallersDevice(IDirect3DDevice9* real)
{
    IDirect3DDevice9* device = real;
    for (const rig::Tracked& object : rig::TrackedObjects()) {
        if (object.api == rig::Api::Device && object.real == real && object.references > 0)
            device = static_cast<IDirect3DDevice9*>(object.proxy);
    }
    return device;
}

}  // namespace

void InstallEffectCorrection()
{
    // D3DXCreateEffect(device, text, length, defines, include, flags, pool, effect, errors)
    rig::AddCorrection(rig::Api::Function, "D3DXCreateEffect", [](rig::Invocation& call) {
        const HRESULT result = CreateEffect(CallersDevice(call.arg<IDirect3DDevice9*>(0)), call.arg<const void*>(1),
                                            call.arg<UINT>(2), call.arg<ID3DXEffect**>(7),
                                            call.arg<ID3DXBuffer**>(8));
        return static_cast<std::uint32_t>(result);
    });
}

}  // namespace effect9
