// Every call failed once: the host scenario runs once with its Direct3D, D3DX and
// Windows calls recorded, then once per recorded call with exactly that call failing as
// it is documented to fail, and once per allocation of the driver and per failable host
// call with that one failing. Each run: no crash, every answer one its rules allow,
// no host surface left locked, nothing left referenced, and after the host's recovery
// (its screen made, attached and reset again) a frame drawn right.
//
// The list comes from the record, so a call added later is covered without editing
// this test. CI runs the first occurrence of every distinct call and a slice of the
// others; ZOV_EVERY_CALL=all runs them all, ZOV_EVERY_CALL=<run> the one of that number.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

#include "tests/reliability/allocation_faults.h"
#include "tests/reliability/host_world.h"
#include "tests/support/alive_objects.h"

namespace reliability {
namespace {

using test_support::AliveBesidesDirect3D;

enum class FaultKind { Call, Allocation, Host };

struct Fault {
    FaultKind kind;
    rig::Api api = rig::Api::Function;
    std::string method;
    int occurrence = 0;  // among the calls of that method, or the allocation or host call number
    std::uint32_t failure = 0;
    ZovsFault hostFault = kFaultInitSurface;

    std::string Name() const
    {
        char text[128];
        switch (kind) {
        case FaultKind::Call:
            std::snprintf(text, sizeof text, "%s.%s #%d = 0x%08X", rig::ApiName(api), method.c_str(), occurrence + 1,
                          static_cast<unsigned>(failure));
            break;
        case FaultKind::Allocation: std::snprintf(text, sizeof text, "allocation #%d", occurrence); break;
        case FaultKind::Host: std::snprintf(text, sizeof text, "host fault %d #%d", hostFault, occurrence); break;
        }
        return text;
    }
};

// How a call is documented to fail; nullopt for calls that cannot fail (reference
// counting, void and count answers, ShowWindow's previous visibility).
std::optional<std::uint32_t> DocumentedFailure(const rig::Call& call)
{
    const std::string method = call.method;
    if (call.api == rig::Api::Function) {
        if (method.starts_with("Direct3DCreate") || method == "GetParent" || method == "GetWindowRect" ||
            method == "SetWindowPos" || method == "SetWindowLongA" || method == "GetWindowLongA")
            return 0;
        if (method.starts_with("D3DX")) return static_cast<std::uint32_t>(E_OUTOFMEMORY);
        return std::nullopt;
    }
    if (!rig::ReturnsHResult(call.api, call.method)) return std::nullopt;
    if (method == "Present" || method == "TestCooperativeLevel" || method == "Reset")
        return static_cast<std::uint32_t>(D3DERR_DEVICELOST);
    if (method.starts_with("Create")) return static_cast<std::uint32_t>(E_OUTOFMEMORY);
    return static_cast<std::uint32_t>(D3DERR_INVALIDCALL);
}

struct Recording {
    std::vector<Fault> faults;
    int distinctCalls = 0;
};

constexpr ZovsFault kHostFaults[] = {kFaultInitSurface, kFaultGrowPointerArray, kFaultAttachWindow};

Recording Record()
{
    Recording recording;
    HostWorld world;
    const rig::Mark mark = rig::Now();
    const int allocations = NothrowAllocations();
    int hostCalls[kFaultCount];
    for (ZovsFault fault : kHostFaults) hostCalls[fault] = ZovsFaultCallCount(fault);
    EXPECT_EQ(world.Run(ScenarioSteps()), "");
    std::map<std::pair<rig::Api, std::string>, int> seen;
    for (const rig::Call& call : rig::AllCalls(mark)) {
        const std::optional<std::uint32_t> failure = DocumentedFailure(call);
        if (!failure) continue;
        int& occurrences = seen[{call.api, call.method}];
        recording.faults.push_back({FaultKind::Call, call.api, call.method, occurrences, *failure});
        ++occurrences;
    }
    recording.distinctCalls = static_cast<int>(seen.size());
    for (int k = 1; k <= NothrowAllocations() - allocations; ++k)
        recording.faults.push_back({FaultKind::Allocation, rig::Api::Function, "", k});
    for (ZovsFault fault : kHostFaults)
        for (int k = 1; k <= ZovsFaultCallCount(fault) - hostCalls[fault]; ++k) {
            Fault host{FaultKind::Host, rig::Api::Function, "", k};
            host.hostFault = fault;
            recording.faults.push_back(host);
        }
    return recording;
}

void Arm(const Fault& fault)
{
    switch (fault.kind) {
    case FaultKind::Call:
        rig::Answer(fault.api, fault.method.c_str(), fault.failure, {fault.occurrence, 1});
        break;
    case FaultKind::Allocation: FailNothrowAllocation(fault.occurrence); break;
    case FaultKind::Host: ZovsFailCalls(fault.hostFault, fault.occurrence - 1, 1); break;
    }
}

void Disarm()
{
    rig::ClearRules();
    FailNothrowAllocation(0);
    ZovsClearFaults();
}

// The host after trouble: its screen made if it has none and attached again, then reset
// with its default-pool resources let go, those made again, and a frame.
std::string Recover(HostWorld& world)
{
    world.ReleaseDefaultPool();
    if (world.screen == nullptr && !world.MakeScreen()) return "no screen can be made";
    if (world.AttachWindow() != 1) return "the window cannot be attached";
    if (world.screen->ResetDevice() != 1) return "the device cannot be reset";
    world.screen->MakeCurrent();
    if (world.MakeResources() != 1) return "the host's resources cannot be made";
    const std::optional<rig::Image> image = world.DrawFrame();
    if (!image) return "the frame cannot be drawn";
    return world.CheckFrame(*image);
}

// One run with `fault` armed; "" when every check holds.
std::string RunWith(const Fault& fault)
{
    // The record of earlier runs is of no use here, and over every run it filled the
    // address space.
    rig::ClearRecord();
    std::string problems;
    {
        HostWorld world;
        Arm(fault);
        if (const std::string refused = world.Run(ScenarioSteps()); !refused.empty())
            problems += "answer not allowed: " + refused + "\n";
        Disarm();
        if (world.LockedSurfaces() != 0) problems += "a host surface is left locked\n";
        if (const std::string wrong = Recover(world); !wrong.empty()) problems += "after recovery: " + wrong + "\n";
    }
    if (const std::string alive = AliveBesidesDirect3D(); !alive.empty()) problems += "left referenced:\n" + alive;
    return problems;
}

// ZOV_EVERY_CALL: "all" for every run, a run's number for that run alone, "first-last"
// for the runs of those numbers.
const char* Choice()
{
    const char* text = std::getenv("ZOV_EVERY_CALL");
    return text != nullptr ? text : "";
}

// CI's slice: the first occurrence of every distinct call and every third allocation
// and host call.
bool InSlice(const Fault& fault, int index)
{
    if (std::strcmp(Choice(), "all") == 0) return true;
    if (Choice()[0] >= '0' && Choice()[0] <= '9') {
        const char* dash = std::strchr(Choice(), '-');
        const int first = std::atoi(Choice());
        const int last = dash != nullptr ? std::atoi(dash + 1) : first;
        return index >= first && index <= last;
    }
    return fault.kind == FaultKind::Call ? fault.occurrence == 0 : fault.occurrence % 3 == 1;
}

class EveryCallFails : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        InterposeOnce();
        // The thread's Direct3D object is made by its first screen and kept: made here,
        // so that every run records the same calls.
        HostWorld seed;
        seed.MakeScreen();
    }
    void TearDown() override { Disarm(); }
};

TEST_F(EveryCallFails, EachRecordedCallFailedAlone)
{
    const Recording recording = Record();
    ASSERT_FALSE(recording.faults.empty());
    int runs = 0;
    for (std::size_t i = 0; i < recording.faults.size(); ++i) {
        const Fault& fault = recording.faults[i];
        if (!InSlice(fault, static_cast<int>(i))) continue;
        SCOPED_TRACE(fault.Name());
        // A crash ends the program: the run it happened in is the last line printed.
        std::fprintf(stderr, "run %zu: %s\n", i, fault.Name().c_str());
        std::fflush(stderr);
        ++runs;
        EXPECT_EQ(RunWith(fault), "");
    }
    std::printf("%zu failable calls, allocations and host calls recorded (%d distinct calls); %d runs\n",
                recording.faults.size(), recording.distinctCalls, runs);
}

// The thread's Direct3D object cannot be made: the first screen of a thread.
TEST_F(EveryCallFails, Direct3DCreationFailsOnAFreshThread)
{
    std::string problems;
    std::thread([&] {
        HostWorld world;
        rig::Answer(rig::Api::Function, kDirect3D8 ? "Direct3DCreate8" : "Direct3DCreate9", 0, {0, 1});
        if (world.MakeScreen()) problems += "a screen without Direct3D was made\n";
        rig::ClearRules();
        if (const std::string wrong = Recover(world); !wrong.empty()) problems += wrong;
    }).join();
    EXPECT_EQ(problems, "");
}

}  // namespace
}  // namespace reliability
