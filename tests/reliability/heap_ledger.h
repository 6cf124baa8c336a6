// This program's own heap blocks (the driver's, the D3DX8 layer's, the rig's and the
// test's: every operator new of the program) counted live, in all and by the code that
// asked for them, so that a soak can tell its own memory from the platform's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace reliability {

struct LedgerLine {
    std::uintptr_t caller = 0;  // the return address of the operator new call
    long long bytes = 0;
    long long blocks = 0;
};

struct LedgerTotals {
    long long bytes = 0;
    long long blocks = 0;
};

inline constexpr std::size_t kLedgerCallers = 1 << 14;
using LedgerSnapshot = LedgerLine[kLedgerCallers];

LedgerTotals LedgerNow();
// Live bytes and blocks by caller, into storage that allocates nothing (the snapshot
// would count itself otherwise); answers the number of lines.
std::size_t TakeLedgerSnapshot(LedgerSnapshot& lines);
// Where the caller lies in this program's image, for addr2line.
std::uintptr_t ImageOffset(std::uintptr_t address);

// What every operator new of the program ends in: `size` bytes noted under `caller`; null
// when the heap has none.
void* LedgerAllocate(std::size_t size, void* caller) noexcept;

}  // namespace reliability
