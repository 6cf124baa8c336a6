// Replaces the program's operator new and delete: each block carries a small header
// naming its size and caller, and a fixed table (no allocation of its own) sums the
// live blocks by caller. The nothrow forms are allocation_faults.cpp's.
#include "tests/reliability/heap_ledger.h"

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace reliability {

namespace {

constexpr std::uint32_t kMagic = 0x4C454447;  // "LEDG"
constexpr std::size_t kCallers = kLedgerCallers;

// Sixteen bytes, so that a block keeps the alignment malloc gave the header.
struct Header {
    // Set to kMagic while the block is live and to 0 once it is freed. Free trusts the other
    // fields only after checking it.
    std::uint32_t magic;
    std::uint32_t size;
    // The address charged when the block was made. Free reads it back, so a block deleted
    // elsewhere still comes off the line of the code that allocated it.
    std::uintptr_t caller;
    std::uint32_t unused;
};
// Holds only where std::uintptr_t is four bytes, so a 64-bit build stops here.
static_assert(sizeof(Header) == 16);

struct Slot {
    std::uintptr_t caller;
    // Signed and wider than the header's size field, so that Note can add a negative amount for a
    // free.
    long long bytes;
    long long blocks;
};

// Zero-initialised: usable before any constructor runs.
Slot slots[kCallers];
long long totalBytes;
long long totalBlocks;
// A spin lock over the slots and both totals. It needs no constructor and no heap, so operator new
// can take it at any moment. It is not recursive: nothing done while a Guard lives may allocate or
// free.
std::atomic_flag busy = ATOMIC_FLAG_INIT;

class Guard {
public:
    Guard()
    {
        while (busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Guard() { busy.clear(std::memory_order_release); }
};

// Callers past the table's size share its last slot.
Slot& SlotOf(std::uintptr_t caller)
{
    // The product is reduced modulo kCallers - 1, which keeps the last slot out of the probing and
    // free for the overflow.
    std::size_t index = (caller >> 2) * 2654435761u % (kCallers - 1);
    for (std::size_t probe = 0; probe < kCallers - 1; ++probe) {
        Slot& slot = slots[(index + probe) % (kCallers - 1)];
        if (slot.caller == caller) return slot;
        // An empty slot ends the search and is claimed on the spot. Slots are never given back,
        // even at zero blocks, so a probe chain never gets a hole that would hide a later caller.
        if (slot.caller == 0) {
            slot.caller = caller;
            return slot;
        }
    }
    return slots[kCallers - 1];
}

void Note(std::uintptr_t caller, long long bytes, long long blocks)
{
    Guard guard;
    Slot& slot = SlotOf(caller);
    slot.bytes += bytes;
    slot.blocks += blocks;
    totalBytes += bytes;
    totalBlocks += blocks;
}

void Free(void* block) noexcept
{
    if (block == nullptr) return;
    auto* header = static_cast<Header*>(block) - 1;
    if (header->magic != kMagic) std::abort();
    // Cleared before the memory goes back, so a stale pointer no longer carries the mark of a live
    // block.
    header->magic = 0;
    Note(header->caller, -static_cast<long long>(header->size), -1);
    std::free(header);
}

void* AllocateOrThrow(std::size_t size, void* caller)
{
    if (void* block = LedgerAllocate(size, caller)) return block;
    throw std::bad_alloc();
}

}  // namespace

void* LedgerAllocate(std::size_t size, void* caller) noexcept
{
    // Keeps header and block within 32 bits: the largest size let through is 0xFFFFFFEF, and 16
    // more make 0xFFFFFFFF. A larger sum would wrap and malloc would be asked for a few bytes.
    if (size > 0xFFFFFFFFu - sizeof(Header)) return nullptr;
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (header == nullptr) return nullptr;
    header->magic = kMagic;
    header->size = static_cast<std::uint32_t>(size);
    header->caller = reinterpret_cast<std::uintptr_t>(caller);
    Note(header->caller, static_cast<long long>(size), 1);
    return header + 1;
}

LedgerTotals LedgerNow()
{
    Guard guard;
    return {totalBytes, totalBlocks};
}

std::size_t TakeLedgerSnapshot(LedgerSnapshot& lines)
{
    Guard guard;
    std::size_t count = 0;
    // The shared last slot keeps caller 0, so it is listed by its block count alone. A caller
    // whose blocks are all freed still gets a line, with zeros. There are as many lines as slots,
    // so the array cannot overflow.
    for (const Slot& slot : slots)
        if (slot.caller != 0 || slot.blocks != 0) lines[count++] = {slot.caller, slot.bytes, slot.blocks};
    return count;
}

std::uintptr_t ImageOffset(std::uintptr_t address)
{
    return address - reinterpret_cast<std::uintptr_t>(GetModuleHandleA(nullptr));
}

}  // namespace reliability

void* operator new(std::size_t size)
{
    // The return address has to be taken here, in the operator itself. One call deeper it would
    // name operator new for every block.
    return reliability::AllocateOrThrow(size, __builtin_return_address(0));
}

void* operator new[](std::size_t size)
{
    return reliability::AllocateOrThrow(size, __builtin_return_address(0));
}

void operator delete(void* block) noexcept
{
    reliability::Free(block);
}

void operator delete[](void* block) noexcept
{
    reliability::Free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    // The size passed in is ignored, because the header already holds the size that was noted.
    reliability::Free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    reliability::Free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept
{
    // The language calls this form when a constructor throws after a nothrow new.
    reliability::Free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    reliability::Free(block);
}
