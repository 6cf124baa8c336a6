// The machine-level half of the proxies: one entry point per method-table slot, shared
// by every proxy, and a raw call into a real method or function.
#pragma once

#include "rig/rig_namespace.h"

#include <cstdint>

namespace rig::inline RIG_VERSION_NAMESPACE {

inline constexpr int kThunkSlots = 160;

// What a slot entry point hands the dispatcher: the stack as the caller left it.
struct ThunkFrame {
    std::uint32_t slot;
    const void* returnAddress;
    void* self;
    std::uint32_t args[1];  // as many as the method takes
};

// The table every proxy points at: entry i pushes i and enters the dispatcher.
const void* const* ProxyMethodTable();

// Calls `function` with `words` 32-bit arguments (for a method, the object first) and
// answers EAX, or the bits of the float it returned. Works for stdcall and cdecl alike:
// the stack is restored whoever pops.
std::uint32_t CallRaw(const void* function, const std::uint32_t* args, int words, bool returnsFloat);

// Implemented by the interception: answers the result in EAX and, in EDX, the bytes of
// arguments (with `this`) to pop, plus 0x10000 when the result is a float for ST(0).
std::uint64_t Dispatch(ThunkFrame* frame);

}  // namespace rig
