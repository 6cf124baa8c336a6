// The ordered record of intercepted calls. A call is entered when it starts, so nested
// calls follow the call that made them, and completed with its result when it ends.
#pragma once

#include <cstdint>
#include <span>

#include "rig/rig.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

// Answers the entry's id, or 0 when this thread is quiet.
std::uint64_t BeginCall(Api api, const char* method, const void* object, std::span<const std::uint32_t> args);
void EndCall(std::uint64_t id, std::uint32_t result, bool realCalled);

}  // namespace rig
