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

}  // namespace rig
