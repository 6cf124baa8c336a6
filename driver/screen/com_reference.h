// One owned reference on a COM object, released when it goes.
#pragma once

#include <utility>

template <typename T>
class ComReference {
public:
    ComReference() = default;
    // Takes over a reference the caller holds.
    explicit ComReference(T* object) : object_(object) {}
    ~ComReference() { Reset(); }
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // For an out-parameter: whatever was held is released first.
    T** Receive()
    {
        Reset();
        return &object_;
    }

    // Hands the reference to the caller.
    T* Detach() { return std::exchange(object_, nullptr); }

    void Reset()
    {
        if (object_ != nullptr) std::exchange(object_, nullptr)->Release();
    }

private:
    T* object_ = nullptr;
};
