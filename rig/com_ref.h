// One owned reference to a COM object, released with the holder.
#pragma once

#include "rig/rig_namespace.h"

#include <utility>

namespace rig::inline RIG_VERSION_NAMESPACE {

template <typename T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() { reset(); }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // For out-parameters: drops what is held and hands out the slot.
    T** put()
    {
        reset();
        return &object_;
    }
    void reset()
    {
        if (object_ != nullptr) std::exchange(object_, nullptr)->Release();
    }

private:
    T* object_ = nullptr;
};

}  // namespace rig
