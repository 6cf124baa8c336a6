/*
 * Replaces the nothrow operator new with one that numbers its calls, answers null for a chosen
 * number and otherwise takes the block from the heap ledger.
 */
#include "tests/reliability/allocation_faults.h"

#include "tests/reliability/heap_ledger.h"

#include <atomic>
#include <new>

namespace reliability {

namespace {

std::atomic<int> calls{0};
std::atomic<int> failing{0};  // the call number that answers null, 0 for none
std::atomic<bool> failed{false};

}  // namespace

int NothrowAllocations()
{
    return calls.load();
}

void FailNothrowAllocation(int k)
{
    failed = false;
    // Stored as an absolute call number: after 7 calls, k = 3 stores 10, so calls 8 and 9 go
    // through.
    failing = k > 0 ? calls.load() + k : 0;
}

bool NothrowAllocationFailed()
{
    return failed.load();
}

}  // namespace reliability

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    using namespace reliability;
    if (++calls == failing.load()) {
        failed = true;
        return nullptr;
    }
    return LedgerAllocate(size != 0 ? size : 1, __builtin_return_address(0));
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
