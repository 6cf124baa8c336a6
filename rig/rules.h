// The rules that bend calls: chosen answers, overrides, corrections and edits, per
// method of an interface or per interposed function.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rig/rig.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

using Edit = std::function<void(Invocation&)>;

struct Rules {
    std::optional<std::uint32_t> answer;  // a chosen answer acts on this call
    std::vector<Handler> layers;          // outermost first: overrides, then corrections
    std::vector<Edit> edits;
};

// What applies to this call of `index` (slot or function number); counts the call
// against every answer rule of that method.
Rules RulesForCall(Api api, int index);
void RemoveCorrections();

}  // namespace rig
