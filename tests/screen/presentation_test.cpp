// Presenting frames, the lost-device protocol and the device-lost callbacks.
#include "tests/screen/screen_test_support.h"

namespace screen_test {
namespace {

using Presentation = AttachedScreenTest;

// Holds the argument pairs in the order the callbacks ran, so one comparison checks the count, the
// order and the values.
struct CallLog {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> calls;
};

// A callback receives nothing but its two numbers, so it reaches the log of the running test
// through this pointer. It is set from SetUp to TearDown of DeviceLostCallbacks; a logging
// callback that ran outside that span would dereference null.
CallLog* activeLog = nullptr;

void LogCall(std::uint32_t first, std::uint32_t second)
{
    activeLog->calls.emplace_back(first, second);
}

void OtherCall(std::uint32_t first, std::uint32_t second)
{
    // The added 1000 shows which function ran: a registration with 3 and 4 is logged as {1003, 4}
    // here and as {3, 4} by LogCall.
    activeLog->calls.emplace_back(first + 1000, second);
}

class DeviceLostCallbacks : public Presentation {
protected:
    void SetUp() override
    {
        Presentation::SetUp();
        activeLog = &log;
    }
    void TearDown() override
    {
        // The base class destroys the screens first, while activeLog still points at the log, so a
        // callback run during destruction would have somewhere to write. Clearing the pointer
        // first would turn such a call into a null dereference.
        Presentation::TearDown();
        activeLog = nullptr;
    }
    // Runs one reset and returns a copy of what it logged. The log is emptied first, so calls from
    // earlier resets do not count. The registrations themselves stay, which lets a test call this
    // twice.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> CallsOfOneRelease()
    {
        log.calls.clear();
        screen->ResetDevice();
        return log.calls;
    }
    CallLog log;
};

TEST_F(Presentation, PresentsOutsideAScene)
{
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->PresentFrame(), 0);
    // The list holds one entry, so this also proves that Present was called once. The four zeros
    // are null source and destination rectangles, no window override and no dirty region.
    EXPECT_EQ(rig::CallArgs(rig::Api::Device, "Present", mark),
              (rig::ArgLists{{0, 0, 0, 0}}));
}

TEST_F(Presentation, NothingIsPresentedInASceneDuringAResetOrWithoutDevice)
{
    screen->BeginRender(0, 0);
    // PresentFrame answers 0 after a successful present too, so its result proves nothing here.
    // This one mark stays in use to the end of the test, and the final count of Present covers all
    // three situations.
    rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->PresentFrame(), 0);
    screen->EndRender();

    Fields(screen).resetting = true;
    EXPECT_EQ(screen->PresentFrame(), 0);
    Fields(screen).resetting = false;

    // A screen that was not attached to a window has no device.
    SurfaceImpl* bare = NewScreen();
    EXPECT_EQ(bare->PresentFrame(), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Present", mark), 0);
}

TEST_F(DeviceLostCallbacks, DeviceReadyToResetIsRestored)
{
    screen->AddDeviceLostCallback(LogCall, 5, 6);
    // The restore replaces the field, so the old pointer is kept to look up its reference count
    // afterwards.
    api::Sprite* sprite = Fields(screen).sprite;
    rig::Fail(rig::Api::Device, "Present", D3DERR_DEVICELOST, {0, 1});
    // This answer means that the device is still lost but may be reset now, which is what moves
    // PresentFrame from waiting to restoring.
    rig::Answer(rig::Api::Device, "TestCooperativeLevel", D3DERR_DEVICENOTRESET, {0, 1});
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->PresentFrame(), 1);
    EXPECT_EQ(log.calls, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{5, 6}}));
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", mark), 1);
    EXPECT_FALSE(Fields(screen).deviceLost);
    EXPECT_NE(Fields(screen).sprite, nullptr);
    // In the Direct3D 9 build the old sprite must have lost its last reference and exactly one new
    // sprite must have been made. The Direct3D 8 build checks no more than that the field is
    // filled.
    if (!kDirect3D8) {
        EXPECT_EQ(rig::ProxyReferences(sprite), 0);
        EXPECT_EQ(rig::CountCalls(rig::Api::Function, "D3DXCreateSprite", mark), 1);
    }
}

// The answer is 1 whatever the reset gives; a failed reset leaves the device marked lost.
TEST_F(Presentation, FailedRestoreStillAnswers1)
{
    rig::Fail(rig::Api::Device, "Present", D3DERR_DEVICELOST, {0, 1});
    rig::Answer(rig::Api::Device, "TestCooperativeLevel", D3DERR_DEVICENOTRESET, {0, 1});
    rig::Fail(rig::Api::Device, "Reset", D3DERR_DEVICELOST, {0, 1});
    EXPECT_EQ(screen->PresentFrame(), 1);
    EXPECT_TRUE(Fields(screen).deviceLost);
    // The sprite goes before the reset and is not made again when the reset fails, so the field
    // must be null and not point at a released object.
    EXPECT_EQ(Fields(screen).sprite, nullptr);
}

TEST_F(Presentation, DeviceNotYetReadyWaits)
{
    // Both starting values are tried because waiting must leave the flag alone: false stays false
    // and true stays true, although Present has just reported a lost device.
    for (bool lostBefore : {false, true}) {
        Fields(screen).deviceLost = lostBefore;
        rig::ClearRules();
        rig::Fail(rig::Api::Device, "Present", D3DERR_DEVICELOST, {0, 1});
        rig::Answer(rig::Api::Device, "TestCooperativeLevel", D3DERR_DEVICELOST, {0, 1});
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->PresentFrame(), 0);
        EXPECT_EQ(Fields(screen).deviceLost, lostBefore);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", mark), 0);
        // One question per frame: PresentFrame does not loop until the device is ready but leaves
        // the next try to the next call.
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "TestCooperativeLevel", mark), 1);
    }
}

TEST_F(DeviceLostCallbacks, CalledInOrderOncePerRegistration)
{
    screen->AddDeviceLostCallback(LogCall, 1, 2);
    screen->AddDeviceLostCallback(OtherCall, 3, 4);
    // The same function and numbers a second time make a second entry, which is called in its own
    // place after OtherCall.
    screen->AddDeviceLostCallback(LogCall, 1, 2);
    EXPECT_EQ(CallsOfOneRelease(),
              (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 2}, {1003, 4}, {1, 2}}));
    // A second reset calls all three again, so running the callbacks does not use up the
    // registrations.
    EXPECT_EQ(CallsOfOneRelease().size(), 3u);
}

TEST_F(DeviceLostCallbacks, RemovalRule)
{
    // Before each removal the list would log {1,2}, {1,2}, {1,3}, {1001,2}, {1002,9}. The exact
    // triple LogCall, 1, 2 drops both duplicates and leaves three entries. A null function ignores
    // the second number: 1 with 0 drops all four entries whose first number is 1, whichever
    // function they hold. With a function given, one differing part is enough to remove nothing.
    const struct {
        const char* name;
        DeviceLostFunction function;
        std::uint32_t first;
        std::uint32_t second;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> remaining;
    } cases[] = {
        {"null function: every entry with that first", nullptr, 1, 0, {{1002, 9}}},
        {"exact triple", LogCall, 1, 2, {{1, 3}, {1001, 2}, {1002, 9}}},
        {"other second", LogCall, 1, 7, {{1, 2}, {1, 2}, {1, 3}, {1001, 2}, {1002, 9}}},
        {"other function", OtherCall, 2, 9, {{1, 2}, {1, 2}, {1, 3}, {1001, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every registration below has 1 or 2 as its first number, so these two removals empty
        // what the previous case left. In the first pass they run on an empty list.
        screen->RemoveDeviceLostCallback(nullptr, 1, 0);
        screen->RemoveDeviceLostCallback(nullptr, 2, 0);
        screen->AddDeviceLostCallback(LogCall, 1, 2);
        screen->AddDeviceLostCallback(LogCall, 1, 2);
        screen->AddDeviceLostCallback(LogCall, 1, 3);
        screen->AddDeviceLostCallback(OtherCall, 1, 2);
        screen->AddDeviceLostCallback(OtherCall, 2, 9);
        screen->RemoveDeviceLostCallback(c.function, c.first, c.second);
        EXPECT_EQ(CallsOfOneRelease(), c.remaining);
    }
}

TEST_F(DeviceLostCallbacks, AFullListRegistersNothing)
{
    // The list cannot grow to take the entry, so the registration is dropped and the reset that
    // follows has nothing to call. TearDown clears the fault.
    ZovsFailCalls(kFaultGrowPointerArray, 0, 1);
    screen->AddDeviceLostCallback(LogCall, 1, 2);
    EXPECT_TRUE(CallsOfOneRelease().empty());
}

}  // namespace
}  // namespace screen_test
