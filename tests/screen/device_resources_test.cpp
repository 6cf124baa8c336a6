// What a screen lets go before a reset, in its order: the callbacks, the built-in
// effects, the fonts, the attached effect records and the sprite; and DetachEffect.
#include <list>

#include "tests/screen/white_box_support.h"

namespace white_box {
namespace {

// Callbacks are plain function pointers and cannot capture the fixture, so they reach its log
// through this pointer. It is set only between SetUp and TearDown, and the callbacks use it
// without a null check.
std::vector<std::string>* releaseLog = nullptr;

void NoteCallback(std::uint32_t first, std::uint32_t)
{
    // Only the first registered number is logged, so a callback added with 2, 0 leaves "callback
    // 2".
    releaseLog->push_back("callback " + std::to_string(first));
}

class DeviceResources : public ScreenCodeTest {
protected:
    void SetUp() override
    {
        ScreenCodeTest::SetUp();
        // Set before the screen exists, so that no callback the screen runs can find it null.
        releaseLog = &log;
        screen = NewScreen();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use screen
        // unchecked.
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        // The order matters. Destroying a screen runs its callbacks and writes to the records
        // still attached to it, so the records are destroyed after the screens and the log pointer
        // is cleared last.
        ScreenCodeTest::TearDown();
        for (EffectRecord* record : records) ZovsDestroyEffectRecord(record);
        releaseLog = nullptr;
    }

    // Lives until the screens are destroyed, which may release it.
    FakeObject& Fake(const char* name) { return fakes.emplace_back(log, name); }

    // Builds the attached state by hand: a compiled effect, an owner and an entry in the screen's
    // list. The fixture keeps ownership of the record, because the screen only detaches it; the
    // tests go on reading its fields afterwards.
    EffectRecord* AttachedRecord(FakeObject& compiled)
    {
        EffectRecord* record = ZovsCreateEffectRecord("technique tech_main {}");
        records.push_back(record);
        record->compiled = compiled.As<api::Effect>();
        record->owner = screen;
        screen->effects.Append(record);
        return record;
    }

    std::vector<std::string> log;
    // A list, because Fake hands out references and the objects are used by address; a vector
    // would move them as it grew. The log is declared first and so outlives the fakes that write
    // to it.
    std::list<FakeObject> fakes;
    std::vector<EffectRecord*> records;
    ScreenSurface* screen = nullptr;
};

// There are two of each kind that is kept in a list, so the order within a kind is checked as well
// as the order between kinds.
TEST_F(DeviceResources, ReleasedInOrder)
{
    FakeObject& grayscale = Fake("grayscale");
    FakeObject& invert = Fake("invert");
    FakeObject& font1 = Fake("font 1");
    FakeObject& font2 = Fake("font 2");
    FakeObject& effect1 = Fake("effect 1");
    FakeObject& effect2 = Fake("effect 2");
    FakeObject& sprite = Fake("sprite");
    screen->AddDeviceLostCallback(NoteCallback, 1, 0);
    screen->AddDeviceLostCallback(NoteCallback, 2, 0);
    screen->grayscaleEffect = grayscale.As<api::Effect>();
    screen->invertEffect = invert.As<api::Effect>();
    screen->fontCache.Append({LOGFONTA{}, font1.As<api::Font>()});
    screen->fontCache.Append({LOGFONTA{}, font2.As<api::Font>()});
    EffectRecord* first = AttachedRecord(effect1);
    EffectRecord* second = AttachedRecord(effect2);
    screen->sprite = sprite.As<api::Sprite>();

    screen->ReleaseDeviceResources();
    EXPECT_EQ(log, (std::vector<std::string>{"callback 1", "callback 2", "grayscale", "invert",
                                             "font 1", "font 2", "effect 1", "effect 2", "sprite"}));
    EXPECT_EQ(screen->grayscaleEffect, nullptr);
    EXPECT_EQ(screen->invertEffect, nullptr);
    EXPECT_EQ(screen->sprite, nullptr);
    EXPECT_EQ(screen->fontCache.Count(), 0);
    EXPECT_EQ(screen->effects.Count(), 0);
    // The registrations outlive the release, unlike the fonts and effects, so the same callbacks
    // run again at the next one.
    EXPECT_EQ(screen->lostCallbacks.Count(), 2);
    for (EffectRecord* record : {first, second}) {
        EXPECT_EQ(record->compiled, nullptr);
        EXPECT_EQ(record->owner, nullptr);
    }
}

// Attached, detached elsewhere, attached again: one record, two entries, one release.
TEST_F(DeviceResources, RecordListedTwiceIsDetachedOnce)
{
    FakeObject& effect = Fake("effect");
    FakeObject& other = Fake("other");
    EffectRecord* record = AttachedRecord(effect);
    AttachedRecord(other);
    // The list now holds record, other, record. A second release through the last entry would log
    // "effect" again.
    screen->effects.Append(record);
    screen->ReleaseDeviceResources();
    EXPECT_EQ(log, (std::vector<std::string>{"effect", "other"}));
    EXPECT_EQ(screen->effects.Count(), 0);
}

TEST_F(DeviceResources, DetachEffect)
{
    FakeObject& effect = Fake("effect");
    FakeObject& unlisted = Fake("unlisted");
    EffectRecord* record = AttachedRecord(effect);
    FakeObject& second = Fake("second");
    EffectRecord* next = AttachedRecord(second);
    // The list is now record, next, record. DetachEffect takes out only the first match, which
    // leaves next, record, although the remaining entry is already without effect and owner.
    screen->effects.Append(record);

    screen->DetachEffect(record);
    EXPECT_EQ(log, std::vector<std::string>{"effect"});
    EXPECT_EQ(record->compiled, nullptr);
    EXPECT_EQ(record->owner, nullptr);
    ASSERT_EQ(screen->effects.Count(), 2);
    EXPECT_EQ(*screen->effects.Cell(0), next);
    EXPECT_EQ(*screen->effects.Cell(1), record);

    // This record names the screen as its owner but is not in its list. It is still released and
    // cleared, and the two listed entries stay.
    EffectRecord* stranger = ZovsCreateEffectRecord(nullptr);
    records.push_back(stranger);
    stranger->compiled = unlisted.As<api::Effect>();
    stranger->owner = screen;
    screen->DetachEffect(stranger);
    EXPECT_EQ(stranger->compiled, nullptr);
    EXPECT_EQ(stranger->owner, nullptr);
    EXPECT_EQ(screen->effects.Count(), 2);

    screen->DetachEffect(nullptr);
    EXPECT_EQ(screen->effects.Count(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"effect", "unlisted"}));
}

// The screen whose list the two callbacks below change while it is being walked.
ScreenSurface* walked = nullptr;

void RemoveEveryone(std::uint32_t first, std::uint32_t)
{
    releaseLog->push_back("remover " + std::to_string(first));
    // With a null function the numbers alone decide, and every entry that has both of them is
    // removed.
    walked->RemoveDeviceLostCallback(nullptr, 1, 0);
    walked->RemoveDeviceLostCallback(nullptr, 2, 0);
}

void AddAnother(std::uint32_t first, std::uint32_t)
{
    releaseLog->push_back("adder " + std::to_string(first));
    // The new entry lands behind the walk's starting count, so it is not called until a later
    // release.
    walked->AddDeviceLostCallback(NoteCallback, 9, 0);
}

// The walk takes the count first and never reads past the list's end.
TEST_F(DeviceResources, CallbacksThatChangeTheList)
{
    walked = screen;
    screen->AddDeviceLostCallback(AddAnother, 1, 0);
    screen->AddDeviceLostCallback(NoteCallback, 1, 0);
    screen->ReleaseDeviceResources();
    EXPECT_EQ(log, (std::vector<std::string>{"adder 1", "callback 1"}));
    // Two entries were there at the start and both ran; the third, with number 9, was added on the
    // way and stayed silent.
    EXPECT_EQ(screen->lostCallbacks.Count(), 3);

    // The first call removes both entries numbered 1 and the second the added one, so the next
    // part starts from an empty list.
    screen->RemoveDeviceLostCallback(nullptr, 1, 0);
    screen->RemoveDeviceLostCallback(nullptr, 9, 0);
    log.clear();
    screen->AddDeviceLostCallback(RemoveEveryone, 1, 0);
    screen->AddDeviceLostCallback(NoteCallback, 2, 0);
    screen->AddDeviceLostCallback(NoteCallback, 2, 0);
    // The walk starts with a count of 3, but its first callback empties the list, so positions 1
    // and 2 no longer exist and must be skipped.
    screen->ReleaseDeviceResources();
    EXPECT_EQ(log, std::vector<std::string>{"remover 1"});
    EXPECT_EQ(screen->lostCallbacks.Count(), 0);
    // The list is empty by now, so no callback can run later and use the cleared pointer.
    walked = nullptr;
}

// A null function can be registered and takes a place in the list; the walk passes over it and
// still reaches the entry behind it.
TEST_F(DeviceResources, NullFunctionIsNotCalled)
{
    screen->AddDeviceLostCallback(nullptr, 1, 2);
    screen->AddDeviceLostCallback(NoteCallback, 3, 0);
    screen->ReleaseDeviceResources();
    EXPECT_EQ(log, std::vector<std::string>{"callback 3"});
}

TEST_F(DeviceResources, DestructorDetachesAndLeavesTheStackAlone)
{
    FakeObject& effect = Fake("effect");
    FakeObject& sprite = Fake("sprite");
    FakeObject& target = Fake("target");
    EffectRecord* record = AttachedRecord(effect);
    screen->sprite = sprite.As<api::Sprite>();
    screen->PushRenderTarget(target.As<api::Texture>());
    screen->AddDeviceLostCallback(NoteCallback, 4, 0);
    // Taken off the fixture's list first, because TearDown would otherwise destroy the same screen
    // a second time.
    std::erase(screens, screen);
    screen->Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"callback 4", "effect", "sprite"}));
    EXPECT_EQ(record->owner, nullptr);
    // The stack held the pushed texture without a reference, so destroying the screen releases
    // nothing for it and "target" is missing from the log.
    EXPECT_EQ(target.references, 1u);
}

}  // namespace
}  // namespace white_box
