// One owned reference to a COM object, released when the holder goes.
#pragma once

#include <unknwn.h>
#include <utility>

namespace d3dx8 {

template <typename T>
class ComRef {
public:
    ComRef() = default;
    // Takes over a reference the caller already holds.
    static ComRef adopt(T* object) { return ComRef(object); }
    // Takes a new reference of its own.
    static ComRef share(T* object)
    {
        if (object) object->AddRef();
        return ComRef(object);
    }

    ComRef(const ComRef& other) : object_(other.object_) { if (object_) object_->AddRef(); }
    ComRef(ComRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ComRef& operator=(ComRef other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComRef() { reset(); }

    void reset()
    {
        if (object_) std::exchange(object_, nullptr)->Release();
    }
    // For out parameters: drops what is held and hands out the slot.
    T** put()
    {
        reset();
        return &object_;
    }
    // Gives the reference to the caller.
    T* detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    explicit ComRef(T* object) : object_(object) {}
    T* object_ = nullptr;
};

}  // namespace d3dx8
