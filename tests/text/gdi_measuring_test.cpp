// Outside a scene with no pushed target, DrawTextRect measures through GDI on the
// screen's device context: the caller's own rectangle, the whole format, the margins
// and tab length, the given font selected and the displaced one put back.
#include "tests/text/text_test_support.h"

namespace text_test {
namespace {

// Checks the GDI measuring path of DrawTextRect by comparing its results and its logged API calls
// with a direct GDI measurement. SetUp hooks DrawTextExA so that the parameter block can be
// examined after the call, and Measured supplies the expected rectangle and height. Each test
// takes a mark before the calls it wants to count, so earlier ones stay out of the log it reads.
// The remaining tests cover a format without measuring, a missing device context and a forced
// answer.
class GdiMeasuring : public TextTest {
protected:
    void SetUp() override
    {
        TextTest::SetUp();
        font = NewFont("Arial", 24);
        rig::Override(rig::Api::Function, "DrawTextExA", [this](rig::Invocation& call) {
            // The block is copied during the call because the logged argument is only a pointer,
            // and what it points to may be gone once DrawTextRect returns.
            if (const auto* p = call.arg<const DRAWTEXTPARAMS*>(5)) params = *p;
            return call.CallReal();
        });
    }

    HFONT font = nullptr;
    DRAWTEXTPARAMS params{};
};

// What GDI itself gives for the same text and font: the expectation.
RECT Measured(HFONT font, const char* text, unsigned format, RECT rect, int& height)
{
    rig::QuietScope quiet;
    HDC context = GetDC(nullptr);
    HGDIOBJ displaced = font != nullptr ? SelectObject(context, font) : nullptr;
    // Field order is size, tab length, left margin, right margin. These 6, 3 and 4 must match the
    // trailing 3, 4, 6 that the test passes to DrawTextRect, or the two measurements differ.
    DRAWTEXTPARAMS parameters{sizeof parameters, 6, 3, 4, 0};
    height = DrawTextExA(context, const_cast<char*>(text), -1, &rect, format, &parameters);
    // The font must be out of the context before the context is released, so the displaced object
    // goes back first.
    if (font != nullptr) SelectObject(context, displaced);
    ReleaseDC(nullptr, context);
    return rect;
}

TEST_F(GdiMeasuring, TheCallsAndTheirArguments)
{
    for (HFONT given : {font, static_cast<HFONT>(nullptr)}) {
        SCOPED_TRACE(given != nullptr ? "with a font" : "without a font");
        screen->SetOrigin(10, 20);
        // The rectangle starts with no height, top and bottom both 6, so any height in the result
        // comes from measuring. Its width of 100 is what word breaking works with.
        RECT rect{5, 6, 105, 6};
        const unsigned format = kCalcRect | DT_NOPREFIX | DT_WORDBREAK | DT_EXTERNALLEADING;
        int expectedHeight = 0;
        const RECT expected = Measured(given, "Measure\tme", format, rect, expectedHeight);
        // Taken after Measured has run, so that its own GetDC, SelectObject and DrawTextExA calls
        // aren't counted as the screen's.
        const rig::Mark mark = rig::Now();
        const int answer = screen->DrawTextRect("Measure\tme", -1, &rect, format, 0x00FFFFFF, given, 0, 0, 0, 0, 3, 4, 6);
        EXPECT_EQ(answer, expectedHeight);
        EXPECT_GT(answer, 0);
        // All four sides, as GDI left them; the origin plays no part.
        EXPECT_EQ(Text(rect), Text(expected));

        std::vector<std::string> names;
        for (const rig::Call& call : rig::Calls(rig::Api::Function, {"GetDC", "SelectObject", "DrawTextExA", "ReleaseDC"}, mark))
            names.push_back(call.method);
        // Without a font nothing is selected, so nothing has to be put back: three calls instead
        // of five.
        const std::vector<std::string> expectedNames =
            given != nullptr ? std::vector<std::string>{"GetDC", "SelectObject", "DrawTextExA", "SelectObject", "ReleaseDC"}
                             : std::vector<std::string>{"GetDC", "DrawTextExA", "ReleaseDC"};
        EXPECT_EQ(names, expectedNames);

        const rig::Call getDC = rig::Calls(rig::Api::Function, "GetDC", mark).at(0);
        EXPECT_EQ(getDC.args[0], 0u);
        // The handle GetDC returned ties the sequence together: drawing, selecting and releasing
        // must all use this one.
        const std::uint32_t context = getDC.result;
        const rig::Call draw = rig::Calls(rig::Api::Function, "DrawTextExA", mark).at(0);
        EXPECT_EQ(draw.args[0], context);
        EXPECT_EQ(draw.args[2], 0xFFFFFFFFu);
        // Comparing addresses shows that GDI writes into the caller's rectangle itself, not into a
        // working copy.
        EXPECT_EQ(draw.args[3], reinterpret_cast<std::uint32_t>(&rect));
        EXPECT_EQ(draw.args[4], format);
        // DRAWTEXTPARAMS is five 4-byte fields, hence 20.
        EXPECT_EQ(params.cbSize, 20u);
        EXPECT_EQ(params.iTabLength, 6);
        EXPECT_EQ(params.iLeftMargin, 3);
        EXPECT_EQ(params.iRightMargin, 4);
        const rig::ArgLists released = rig::CallArgs(rig::Api::Function, "ReleaseDC", mark);
        EXPECT_EQ(released, (rig::ArgLists{{0u, context}}));
        if (given != nullptr) {
            const std::vector<rig::Call> selects = rig::Calls(rig::Api::Function, "SelectObject", mark);
            ASSERT_EQ(selects.size(), 2u);
            EXPECT_EQ(selects[0].args, (std::vector<std::uint32_t>{context, reinterpret_cast<std::uint32_t>(font)}));
            // The second call must select exactly what the first one returned as displaced.
            EXPECT_EQ(selects[1].args, (std::vector<std::uint32_t>{context, selects[0].result}));
        }
        // No D3DX font was asked for.
        EXPECT_EQ(screen->fontCache.Count(), 0);
    }
}

// DT_WORDBREAK alone doesn't ask for measuring, so the answer is 0, the function log stays empty
// and the rectangle is unchanged.
TEST_F(GdiMeasuring, WithoutMeasuringNothingIsCalled)
{
    RECT rect{5, 6, 105, 6};
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->DrawTextRect("x", -1, &rect, DT_WORDBREAK, 0, font, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(rig::Describe(rig::Calls(rig::Api::Function, nullptr, mark)), "");
    EXPECT_EQ(Text(rect), "{5, 6, 105, 6}");
}

TEST_F(GdiMeasuring, NoDeviceContextAnswersZero)
{
    rig::Answer(rig::Api::Function, "GetDC", 0);
    RECT rect{5, 6, 105, 6};
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->DrawTextRect("x", -1, &rect, kCalcRect, 0, font, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Function, "DrawTextExA", mark), 0);
    // No context was obtained, so there is none to hand back.
    EXPECT_EQ(rig::CountCalls(rig::Api::Function, "ReleaseDC", mark), 0);
    EXPECT_EQ(Text(rect), "{5, 6, 105, 6}");
}

// What DrawTextExA answers is the answer, whatever it is.
TEST_F(GdiMeasuring, TheAnswerIsDrawTextExAs)
{
    // The rectangle starts with zero height, so 77 can only come from passing the call's result
    // through.
    rig::Answer(rig::Api::Function, "DrawTextExA", 77);
    RECT rect{5, 6, 105, 6};
    EXPECT_EQ(screen->DrawTextRect("x", -1, &rect, kCalcRect, 0, font, 0, 0, 0, 0, 0, 0, 0), 77);
}

}  // namespace
}  // namespace text_test
