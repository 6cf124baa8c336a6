// Waiting for the vertical blank and reading the scan line, driven by injected raster
// states. The wait has no time-out, so every injected sequence ends in a blank or a
// failure, and a query past its end fails: no test can hang on it.
#include "tests/full_screen/full_screen_support.h"

namespace full_screen_test {
namespace {

constexpr int kScreenHeight = 600;  // the middle of the screen is line 300

struct Poll {
    HRESULT result;
    bool inBlank;
    UINT scanLine;
};

constexpr Poll Blank()
{
    return {D3D_OK, true, 0};
}
constexpr Poll Line(UINT line)
{
    return {D3D_OK, false, line};
}
constexpr Poll Failed(HRESULT result = D3DERR_INVALIDCALL)
{
    return {result, false, 0};
}

class VerticalBlank : public AttachedScreenTest {
protected:
    void SetUp() override
    {
        AttachedScreenTest::SetUp();
        rig::Answer(rig::Api::Function, "GetSystemMetrics", kScreenHeight);
        rig::Answer(rig::Api::Function, "Sleep", 0);
    }

    // GetRasterStatus answers these polls in turn, then fails.
    void InjectPolls(std::vector<Poll> sequence)
    {
        auto polls = std::make_shared<std::vector<Poll>>(std::move(sequence));
        auto next = std::make_shared<std::size_t>(0);
        rig::Override(rig::Api::Device, "GetRasterStatus", [=](rig::Invocation& call) {
            auto* status = call.arg<D3DRASTER_STATUS*>(kDirect3D8 ? 0 : 1);
            const Poll poll = *next < polls->size() ? (*polls)[*next] : Failed();
            ++*next;
            status->InVBlank = poll.inBlank;
            status->ScanLine = poll.scanLine;
            return static_cast<std::uint32_t>(poll.result);
        });
    }

    int Polls(rig::Mark since) { return rig::CountCalls(rig::Api::Device, "GetRasterStatus", since); }
};

// Every branch of the wait: the blank under way let pass, a sleep before each next poll
// in the upper half (the poll that ends the letting pass decides nothing), none in the
// lower half or on an unknown line, and the first failed query ending it.
TEST_F(VerticalBlank, WaitFollowsTheRasterStatus)
{
    const struct {
        const char* name;
        std::vector<Poll> polls;
        int answer;
        int sleeps;
    } cases[] = {
        {"starting outside a blank", {Line(500), Blank()}, 1, 0},
        {"a blank under way is let pass", {Blank(), Blank(), Line(500), Blank()}, 1, 0},
        {"upper half sleeps", {Line(10), Line(0), Line(10), Line(299), Blank()}, 1, 3},
        {"lower half polls at once", {Line(10), Line(300), Line(450), Line(599), Blank()}, 1, 0},
        {"unknown scan line", {Line(10), Line(0xFFFFFFFF), Blank()}, 1, 0},
        {"upper, then lower half", {Blank(), Line(100), Line(100), Line(400), Blank()}, 1, 1},
        {"first query fails", {Failed()}, 0, 0},
        {"failure while the blank is let pass", {Blank(), Failed()}, 0, 0},
        {"failure while waiting", {Line(10), Line(10), Failed()}, 0, 1},
        {"any answer but D3D_OK fails", {Line(10), Failed(S_FALSE)}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig::ClearRules();
        rig::Answer(rig::Api::Function, "GetSystemMetrics", kScreenHeight);
        rig::Answer(rig::Api::Function, "Sleep", 0);
        InjectPolls(c.polls);
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->WaitForVerticalBlank(), c.answer);
        EXPECT_EQ(Polls(mark), static_cast<int>(c.polls.size()));
        EXPECT_EQ(rig::CallArgs(rig::Api::Function, "Sleep", mark),
                  rig::ArgLists(static_cast<std::size_t>(c.sleeps), {1}));
        EXPECT_EQ(rig::CallArgs(rig::Api::Function, "GetSystemMetrics", mark),
                  (rig::ArgLists{{SM_CYSCREEN}}));
        if (!kDirect3D8) {
            for (const auto& args : rig::CallArgs(rig::Api::Device, "GetRasterStatus", mark))
                EXPECT_EQ(args[0], 0u);
        }
    }
}

TEST_F(VerticalBlank, WaitWithoutDeviceAnswers0)
{
    SurfaceImpl* bare = NewScreen();
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(bare->WaitForVerticalBlank(), 0);
    EXPECT_TRUE(rig::AllCalls(mark).empty()) << rig::Describe(rig::AllCalls(mark));
}

// With vertical sync on, presentation waits already: the wait touches nothing. The
// Direct3D 8 build has no such setting and always polls.
TEST_F(VerticalBlank, VSyncOnAnswersAtOnce)
{
    InjectPolls({Line(500), Blank()});
    EXPECT_EQ(screen->SetVSync(2), kDirect3D8 ? 0 : 1);
    EXPECT_EQ(Fields(screen).vsync, !kDirect3D8);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->WaitForVerticalBlank(), 1);
    EXPECT_EQ(Polls(mark), kDirect3D8 ? 2 : 0);
    if (!kDirect3D8) {
        EXPECT_TRUE(rig::AllCalls(mark).empty()) << rig::Describe(rig::AllCalls(mark));
    }

    EXPECT_EQ(screen->SetVSync(0), kDirect3D8 ? 0 : 1);
    EXPECT_FALSE(Fields(screen).vsync);
}

TEST_F(VerticalBlank, ScanLineAnswers)
{
    const struct {
        const char* name;
        Poll poll;
        int answer;
    } cases[] = {
        {"in the blank", Blank(), 32000},
        {"a line", Line(123), 123},
        {"the first line", Line(0), 0},
        {"failure", Failed(), -1},
        {"any answer but D3D_OK", Failed(S_FALSE), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig::ClearRules();
        InjectPolls({c.poll});
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->GetScanLine(), c.answer);
        EXPECT_EQ(Polls(mark), 1);
    }
    EXPECT_EQ(NewScreen()->GetScanLine(), -1);
}

// The platform's own raster status is read; only its blank answer is fixed.
TEST_F(VerticalBlank, RealScanLine)
{
    rig::ClearRules();
    const int line = screen->GetScanLine();
    EXPECT_GE(line, 0);
    EXPECT_TRUE(line == 32000 || line < DisplayHeight() + 100) << line;
}

}  // namespace
}  // namespace full_screen_test
