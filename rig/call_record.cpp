// The call record and its queries.
#include "rig/call_record.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "rig/rig_lock.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

// Ids rise by one in the order of the vector, and ClearRecord never restarts them, so a removed
// entry's id can't turn up again on a later call.
struct Entry {
    std::uint64_t id;
    Call call;
};

struct Record {
    std::vector<Entry> entries;
    // Starts at 1 because 0 is BeginCall's answer for a call that was not recorded.
    std::uint64_t nextId = 1;
    Mark cleared = 0;  // marks stay valid across ClearRecord
};

// Never destroyed: a plug-in still loaded at exit calls in after static destruction.
Record& TheRecord()
{
    static Record& record = *new Record;
    return record;
}

// A depth and not a flag, so scopes can nest; one per thread, so a quiet thread doesn't silence
// the others.
thread_local int quietDepth = 0;

// A null method matches every method of the api; names are compared by text, not by pointer.
bool Matches(const Call& call, Api api, const char* method)
{
    return call.api == api && (method == nullptr || std::strcmp(call.method, method) == 0);
}

template <typename Visit>
void ForEachSince(Mark since, Visit visit)
{
    // Held while the visitor runs, so the entries can't move under the reference it is given.
    std::lock_guard guard(RigLock());
    const auto& record = TheRecord();
    // With 10 cleared, mark 12 starts at index 2, while mark 7 lies before the clearing and starts
    // at 0. A mark at the end visits nothing.
    const std::size_t first = since > record.cleared ? since - record.cleared : 0;
    for (std::size_t i = first; i < record.entries.size(); ++i) visit(record.entries[i].call);
}

void AppendNumber(std::string& text, std::uint32_t value)
{
    // The longest text, "0xFFFFFFFF", takes 11 bytes with its terminator. 65535 prints in decimal,
    // 65536 as 0x10000.
    char number[16];
    std::snprintf(number, sizeof number, value < 0x10000 ? "%u" : "0x%X", value);
    text += number;
}

}  // namespace

std::uint64_t BeginCall(Api api, const char* method, const void* object, std::span<const std::uint32_t> args)
{
    if (quietDepth > 0) return 0;
    Call call{api, method, object, {}, 0, false, GetCurrentThreadId()};
    call.args.assign(args.begin(), args.begin() + std::min<std::size_t>(args.size(), kRecordedArgs));
    std::lock_guard guard(RigLock());
    auto& record = TheRecord();
    // Taken under the same lock as the push, which keeps ids in vector order across threads.
    const std::uint64_t id = record.nextId++;
    record.entries.push_back({id, std::move(call)});
    return id;
}

void EndCall(std::uint64_t id, std::uint32_t result, bool realCalled)
{
    if (id == 0) return;
    std::lock_guard guard(RigLock());
    auto& entries = TheRecord().entries;
    // Searched from the newest, since a call that ends has only later and nested calls behind it.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->id == id) {
            entry->call.result = result;
            entry->call.realCalled = realCalled;
            return;
        }
        // Ids fall on the way back, so a smaller one proves the entry was cleared while its call
        // ran; the result is dropped.
        if (entry->id < id) return;
    }
}

Mark Now()
{
    std::lock_guard guard(RigLock());
    return TheRecord().cleared + TheRecord().entries.size();
}

void ClearRecord()
{
    std::lock_guard guard(RigLock());
    auto& record = TheRecord();
    // Must come before the clear, which sets the size to 0.
    record.cleared += record.entries.size();
    record.entries.clear();
}

std::vector<Call> AllCalls(Mark since)
{
    std::vector<Call> calls;
    ForEachSince(since, [&](const Call& call) { calls.push_back(call); });
    return calls;
}

std::vector<Call> Calls(Api api, const char* method, Mark since)
{
    std::vector<Call> calls;
    ForEachSince(since, [&](const Call& call) {
        if (Matches(call, api, method)) calls.push_back(call);
    });
    return calls;
}

std::vector<Call> Calls(Api api, std::initializer_list<const char*> methods, Mark since)
{
    std::vector<Call> calls;
    ForEachSince(since, [&](const Call& call) {
        // Leaves at the first match, so a call is listed once even if a name is given twice.
        for (const char* method : methods) {
            if (Matches(call, api, method)) {
                calls.push_back(call);
                return;
            }
        }
    });
    return calls;
}

int CountCalls(Api api, const char* method, Mark since)
{
    int count = 0;
    ForEachSince(since, [&](const Call& call) { count += Matches(call, api, method) ? 1 : 0; });
    return count;
}

ArgLists CallArgs(Api api, const char* method, Mark since)
{
    ArgLists lists;
    ForEachSince(since, [&](const Call& call) {
        if (Matches(call, api, method)) lists.push_back(call.args);
    });
    return lists;
}

std::string Describe(const Call& call)
{
    std::string text = std::string(ApiName(call.api)) + "." + call.method + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) text += ", ";
        AppendNumber(text, call.args[i]);
    }
    text += ") = ";
    AppendNumber(text, call.result);
    if (!call.realCalled) text += " (answered by the rig)";
    return text;
}

std::string Describe(const std::vector<Call>& calls)
{
    std::string text;
    for (const auto& call : calls) text += Describe(call) + "\n";
    return text;
}

// Must end on the thread that began it. EndCall ignores the depth, so a call recorded before the
// scope still gets its result.
QuietScope::QuietScope()
{
    ++quietDepth;
}

QuietScope::~QuietScope()
{
    --quietDepth;
}

}  // namespace rig
