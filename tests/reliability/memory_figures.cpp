/*
 * Lists the process's heaps and sums their busy blocks under each heap's lock, then reads the
 * ledger and the commit charge, so the figures follow one another rather than sharing one instant.
 */
#include "tests/reliability/memory_figures.h"

#include <windows.h>
#include <psapi.h>

#include <vector>

#include "tests/reliability/heap_ledger.h"

namespace reliability {

std::size_t PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                              sizeof counters))
        return 0;
    return counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
}

namespace {

long long HeapBusyBytes(HANDLE heap)
{
    long long busy = 0;
    if (!HeapLock(heap)) return 0;
    // HeapWalk begins at the first block only when lpData is null, hence the zeroed entry.
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry))
        if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) busy += entry.cbData;
    HeapUnlock(heap);
    return busy;
}

}  // namespace

MemoryFigures MeasureMemory()
{
    MemoryFigures figures;
    // The first call only counts; the 16 spare slots leave room for heaps created before the
    // second call fills the list.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    for (HANDLE heap : heaps) figures.windowsHeaps += HeapBusyBytes(heap);
    figures.own = LedgerNow().bytes;
    figures.commit = static_cast<long long>(PrivateBytes());
    return figures;
}

}  // namespace reliability
