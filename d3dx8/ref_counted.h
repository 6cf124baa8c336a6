// The IUnknown part of the layer's own objects: a reference count and the one
// interface (besides IUnknown) that the object answers to.
#pragma once

#include <unknwn.h>

namespace d3dx8 {

template <typename Interface>
class RefCounted : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object) return E_POINTER;
        // Our interfaces carry no identifiers of their own: only IUnknown is asked for.
        if (IsEqualIID(id, IID_IUnknown)) {
            *object = static_cast<Interface*>(this);
            this->AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    LONG references_ = 1;
};

}  // namespace d3dx8
