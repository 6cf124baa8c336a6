// The one path every intercepted call takes, from a proxy slot or an import hook:
// record, rules, the real call, proxies for what it hands out.
#pragma once

#include <cstdint>
#include <span>

#include "rig/method_info.h"
#include "rig/proxies.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

// `proxy` is null for functions; `realFunction` is the real method or function. A quiet
// call is answerable but never recorded.
std::uint32_t Intercept(Api api, const MethodInfo& method, Proxy* proxy, const void* realFunction,
                        std::span<const std::uint32_t> callerArgs, bool quiet = false);

}  // namespace rig
