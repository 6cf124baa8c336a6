// The driver's own allocator is the nothrow operator new: this program replaces it with
// one that counts its calls and can answer null for a chosen one (its blocks noted in
// the heap ledger).
#pragma once

namespace reliability {

int NothrowAllocations();      // calls since the program started
void FailNothrowAllocation(int k);  // the k-th call from now (k >= 1) answers null; 0: none
bool NothrowAllocationFailed();    // whether the chosen call has come

}  // namespace reliability
