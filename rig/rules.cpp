// Storage of the rules and the public calls that install them.
#include "rig/rules.h"

#include <map>
#include <utility>

#include "rig/interface_tables.h"
#include "rig/rig_lock.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

// Stores what should happen to intercepted calls, keyed by interface and method index. Installers
// append to a method's lists under RigLock. RulesForCall looks the method up, uses up its counters
// and returns copies, so handlers can run after the lock is released and may install rules
// themselves.
struct AnswerRule {
    std::uint32_t value;
    Times times;
};

struct MethodRules {
    std::vector<AnswerRule> answers;
    std::vector<Handler> overrides;
    std::vector<Handler> corrections;
    std::vector<Edit> edits;
};

using Key = std::pair<Api, int>;

// Never destroyed: a plug-in still loaded at exit calls in after static destruction.
std::map<Key, MethodRules>& TheRules()
{
    static auto& rules = *new std::map<Key, MethodRules>;
    return rules;
}

// RigLock must be held. An empty entry is made on first use, whereas RulesForCall only looks.
MethodRules& RulesOf(Api api, const char* method)
{
    return TheRules()[{api, RequireMethod(api, method)}];
}

}  // namespace

Rules RulesForCall(Api api, int index)
{
    std::lock_guard guard(RigLock());
    auto& all = TheRules();
    const auto found = all.find({api, index});
    if (found == all.end()) return {};
    MethodRules& rules = found->second;
    Rules applying;
    // Every rule counts every call, so skips mean "calls from now" whatever else acts.
    for (auto& rule : rules.answers) {
        if (rule.times.skip > 0) {
            --rule.times.skip;
            continue;
        }
        // With skip 1 and count 1, the first call only lowers skip, the second is answered, and
        // from the third on the rule does nothing. A count of -1 is not lowered, so it never runs
        // out.
        if (rule.times.count == 0) continue;
        if (rule.times.count > 0) --rule.times.count;
        // The earliest installed rule that acts wins, though later ones are still counted.
        if (!applying.answer) applying.answer = rule.value;
    }
    applying.layers.assign(rules.overrides.rbegin(), rules.overrides.rend());
    applying.layers.insert(applying.layers.end(), rules.corrections.rbegin(), rules.corrections.rend());
    applying.edits = rules.edits;
    return applying;
}

void Answer(Api api, const char* method, std::uint32_t value, Times times)
{
    std::lock_guard guard(RigLock());
    RulesOf(api, method).answers.push_back({value, times});
}

void FailAllocation(int k)
{
    // For k = 3 this skips 2 calls and answers the third with null.
    Answer(Api::Function, "malloc", 0, {k - 1, 1});
}

void Override(Api api, const char* method, Handler handler)
{
    std::lock_guard guard(RigLock());
    RulesOf(api, method).overrides.push_back(std::move(handler));
}

void EditAfter(Api api, const char* method, Edit edit)
{
    std::lock_guard guard(RigLock());
    RulesOf(api, method).edits.push_back(std::move(edit));
}

void AddCorrection(Api api, const char* method, Handler handler)
{
    std::lock_guard guard(RigLock());
    RulesOf(api, method).corrections.push_back(std::move(handler));
}

void ClearRules()
{
    std::lock_guard guard(RigLock());
    for (auto& [key, rules] : TheRules()) {
        // The corrections list is left alone here; RemoveCorrections clears it.
        rules.answers.clear();
        rules.overrides.clear();
        rules.edits.clear();
    }
}

void RemoveCorrections()
{
    std::lock_guard guard(RigLock());
    for (auto& [key, rules] : TheRules()) rules.corrections.clear();
}

}  // namespace rig
