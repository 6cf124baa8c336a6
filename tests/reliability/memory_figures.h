// The process's memory as the long soaks measure it: its commit charge, what the Windows
// heaps hold, and of that what this program asked for itself.
#pragma once

#include <cstddef>

namespace reliability {

struct MemoryFigures {
    long long commit = 0;        // private bytes
    long long windowsHeaps = 0;  // busy bytes of every heap of the process
    long long own = 0;           // this program's live operator new blocks (heap ledger)
};

// Private bytes (commit charge): this Wine leaves PrivateUsage 0, and its PagefileUsage
// is the same figure.
std::size_t PrivateBytes();
// Walks every heap: slow, for the ends of a long run and a few points between.
MemoryFigures MeasureMemory();

}  // namespace reliability
