// Failures on request and the event log.
#include <mutex>
#include <string>
#include <vector>

#include "host/standin/standin_state.h"

namespace {

// Keeps a failure plan and a call counter for each fault, plus a list of event texts, all behind
// one mutex. Host functions ask ShouldFail whether to fail, while the exported calls set plans and
// read the results.
struct FaultPlan {
    int skip = 0;
    int count = 0;
};

std::mutex guard;
FaultPlan plans[kFaultCount];
int callCounts[kFaultCount] = {};
std::vector<std::string> events;

}  // namespace

namespace standin {

bool ShouldFail(ZovsFault fault)
{
    std::lock_guard lock(guard);
    ++callCounts[fault];
    FaultPlan& plan = plans[fault];
    if (plan.count == 0) return false;
    // Skips are used up before failures: with skip 2 and count 1, calls one and two pass, the
    // third fails and the fourth passes.
    if (plan.skip > 0) {
        --plan.skip;
        return false;
    }
    --plan.count;
    return true;
}

void LogEvent(const char* text)
{
    std::lock_guard lock(guard);
    events.emplace_back(text);
}

}  // namespace standin

ZOVS2_API void ZovsFailCalls(ZovsFault fault, int skip, int count)
{
    if (fault < 0 || fault >= kFaultCount) return;
    std::lock_guard lock(guard);
    plans[fault] = {skip, count};
}

ZOVS2_API void ZovsClearFaults()
{
    std::lock_guard lock(guard);
    // Only the plans are reset; the call counters run on.
    for (FaultPlan& plan : plans) plan = {};
}

ZOVS2_API int ZovsFaultCallCount(ZovsFault fault)
{
    if (fault < 0 || fault >= kFaultCount) return 0;
    std::lock_guard lock(guard);
    return callCounts[fault];
}

ZOVS2_API int ZovsEventCount()
{
    std::lock_guard lock(guard);
    return static_cast<int>(events.size());
}

ZOVS2_API const char* ZovsEvent(int index)
{
    std::lock_guard lock(guard);
    if (index < 0 || index >= static_cast<int>(events.size())) return nullptr;
    // The pointer leads into the log itself, so copy the text before logging more or clearing.
    return events[index].c_str();
}

ZOVS2_API void ZovsClearEvents()
{
    std::lock_guard lock(guard);
    events.clear();
}

ZOVS2_API void ZovsLogEvent(const char* text)
{
    standin::LogEvent(text);
}
