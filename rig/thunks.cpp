// Slot entry points and the raw call, in i386 assembly: a proxy's methods must pop
// exactly the caller's arguments, which only the method tables know at run time.
#include "rig/thunks.h"

#include <array>

// The assembly's symbols stay local to this file (declared as data, which the compiler
// leaves unexported), so both versions' rigs can share a program.
extern "C" {
extern const unsigned char rig_slot_thunks[];
extern const unsigned char rig_call_raw[];
__attribute__((used)) static std::uint64_t __cdecl rig_dispatch(rig::ThunkFrame* frame)
{
    return rig::Dispatch(frame);
}
}

// Each entry is 10 bytes: push imm32 (slot); jmp rel32.
asm(R"(
    .text
    .intel_syntax noprefix
    .p2align 4
_rig_slot_thunks:
    .set rig_slot, 0
    .rept 160
    .byte 0x68
    .long rig_slot
    .byte 0xE9
    .long _rig_common_entry - . - 4
    .set rig_slot, rig_slot + 1
    .endr

# [esp] slot, [esp+4] return address, [esp+8] this, then the arguments.
_rig_common_entry:
    push esp
    call _rig_dispatch
    add esp, 8
    test edx, 0x10000
    jz 1f
    push eax
    fld dword ptr [esp]
    add esp, 4
1:  and edx, 0xFFFF
    pop ecx
    add esp, edx
    jmp ecx

_rig_call_raw:
    push ebp
    mov ebp, esp
    push esi
    mov esi, [ebp+12]
    mov ecx, [ebp+16]
2:  test ecx, ecx
    jz 3f
    dec ecx
    push dword ptr [esi+ecx*4]
    jmp 2b
3:  call dword ptr [ebp+8]
    cmp dword ptr [ebp+20], 0
    je 4f
    sub esp, 4
    fstp dword ptr [esp]
    mov eax, [esp]
4:  lea esp, [ebp-4]
    pop esi
    pop ebp
    ret
    .att_syntax prefix
)");

namespace rig::inline RIG_VERSION_NAMESPACE {

static_assert(kThunkSlots == 160, "the .rept count above");

const void* const* ProxyMethodTable()
{
    static const auto table = [] {
        std::array<const void*, kThunkSlots> entries{};
        for (int slot = 0; slot < kThunkSlots; ++slot) entries[slot] = rig_slot_thunks + 10 * slot;
        return entries;
    }();
    return table.data();
}

std::uint32_t CallRaw(const void* function, const std::uint32_t* args, int words, bool returnsFloat)
{
    using RawCall = std::uint32_t(__cdecl*)(const void*, const std::uint32_t*, int, int);
    return reinterpret_cast<RawCall>(rig_call_raw)(function, args, words, returnsFloat ? 1 : 0);
}

}  // namespace rig
