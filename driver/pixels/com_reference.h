// One reference to a COM object, released when the holder goes.
#pragma once

#include <utility>

template <typename Interface>
class ComReference {
public:
    ComReference() = default;
    ~ComReference() { Reset(); }
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;

    // Where a creating call writes the object it hands out.
    Interface** Out()
    {
        Reset();
        return &object_;
    }

    Interface* Get() const { return object_; }
    Interface* operator->() const { return object_; }

    // Hands the reference to the caller.
    Interface* Detach() { return std::exchange(object_, nullptr); }

    void Reset()
    {
        if (Interface* object = std::exchange(object_, nullptr)) object->Release();
    }

private:
    Interface* object_ = nullptr;
};
