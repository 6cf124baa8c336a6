// One lock over the rig's shared state (record, rules, proxies). Never held while a
// handler or a real method runs; never destroyed, as all that state.
#pragma once

#include "rig/rig_namespace.h"

#include <mutex>

namespace rig::inline RIG_VERSION_NAMESPACE {

inline std::mutex& RigLock()
{
    static std::mutex& lock = *new std::mutex;
    return lock;
}

// Held from the real call of a Release until its count is noted, and by every hand-out:
// an address that a Release on one thread frees and a creation on another thread gets
// back is then handed out as a new object, never as the proxy being released. Taken
// before RigLock; recursive, for hand-outs within a Release on the same thread.
inline std::recursive_mutex& ReleaseLock()
{
    static std::recursive_mutex& lock = *new std::recursive_mutex;
    return lock;
}

}  // namespace rig
