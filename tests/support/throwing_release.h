// An object that passes for a COM interface whose Release throws: only the third slot
// of its table (Release) may be called. It shows that an end-of-life release is kept
// from throwing through the host.
#pragma once

#include <stdexcept>

namespace test_support {

class ThrowingRelease {
public:
    template <typename Interface>
    Interface* As()
    {
        return reinterpret_cast<Interface*>(this);
    }

    int releases() const { return releases_; }

private:
    static unsigned long __stdcall Release(ThrowingRelease* self)
    {
        ++self->releases_;
        throw std::runtime_error("release");
    }

    using Slot = void*;
    static inline Slot table_[3] = {nullptr, nullptr, reinterpret_cast<Slot>(&ThrowingRelease::Release)};

    Slot* vtable_ = table_;
    int releases_ = 0;
};

}  // namespace test_support
