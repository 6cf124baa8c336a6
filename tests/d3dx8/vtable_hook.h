// Points one slot of a COM object's method table at a function of the test for the
// lifetime of the hook. Every object of that class is affected, which the tests use
// to count and fail the calls the layer makes; the object keeps its identity, so
// the runtime still recognises it where it checks its own objects.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>

namespace d3dx8_test {

// The slot of a virtual method, from GCC's representation of a pointer to it
// (one more than the byte offset of the slot).
template <typename Method>
std::size_t methodSlot(Method method)
{
    static_assert(sizeof(Method) == 2 * sizeof(void*));
    std::uintptr_t raw;
    std::memcpy(&raw, &method, sizeof raw);
    return (raw - 1) / sizeof(void*);
}

class VtableHook {
public:
    template <typename Method>
    VtableHook(void* object, Method method, void* replacement)
        : slot_(*static_cast<void***>(object) + methodSlot(method))
    {
        original_ = *slot_;
        write(replacement);
    }
    ~VtableHook() { write(original_); }
    VtableHook(const VtableHook&) = delete;
    VtableHook& operator=(const VtableHook&) = delete;

    template <typename Function>
    Function original() const
    {
        return reinterpret_cast<Function>(original_);
    }

private:
    void write(void* value)
    {
        DWORD previous;
        VirtualProtect(slot_, sizeof(void*), PAGE_EXECUTE_READWRITE, &previous);
        *slot_ = value;
        VirtualProtect(slot_, sizeof(void*), previous, &previous);
    }

    void** slot_;
    void* original_;
};

}  // namespace d3dx8_test
