// One owned reference on a COM object, released when the holder goes.
#pragma once

#include <utility>

template <typename Interface>
class ComReference {
public:
    ComReference() = default;
    // Takes over a reference the caller holds.
    explicit ComReference(Interface* object) : object_(object) {}
    ~ComReference() { Reset(); }
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;

    Interface* Get() const { return object_; }
    Interface* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // Where a creating call writes the object it hands out; whatever was held goes first.
    Interface** Out()
    {
        Reset();
        return &object_;
    }

    // Hands the reference to the caller.
    Interface* Detach() { return std::exchange(object_, nullptr); }

    void Reset()
    {
        if (Interface* object = std::exchange(object_, nullptr)) object->Release();
    }

private:
    Interface* object_ = nullptr;
};
