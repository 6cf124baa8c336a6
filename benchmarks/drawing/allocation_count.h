// Counts the heap allocations of this program (the driver's code is linked into it).
#pragma once

#include <cstddef>

namespace allocation_count {

std::size_t Allocations();

}  // namespace allocation_count
