// Makes a device's GetDeviceCaps answer changed capabilities while this lives, for
// either Direct3D version: the caller's translation unit brings its Direct3D header.
#pragma once

#include "surface_cases.h"
#include "vtable_hook.h"

namespace d3dx8_test {

template <typename Device, typename Caps>
class CapsOverride {
public:
    CapsOverride(Device* device, const CapsChange& change)
        : change_(change), hook_(device, &Device::GetDeviceCaps, reinterpret_cast<void*>(&changed))
    {
        active_ = this;
    }
    ~CapsOverride() { active_ = nullptr; }
    CapsOverride(const CapsOverride&) = delete;
    CapsOverride& operator=(const CapsOverride&) = delete;

private:
    static HRESULT WINAPI changed(Device* self, Caps* caps)
    {
        using GetCaps = HRESULT(WINAPI*)(Device*, Caps*);
        const HRESULT result = active_->hook_.template original<GetCaps>()(self, caps);
        if (FAILED(result)) return result;
        changeCaps(active_->change_, *caps);
        return result;
    }

    static inline CapsOverride* active_ = nullptr;
    const CapsChange& change_;
    VtableHook hook_;
};

}  // namespace d3dx8_test
