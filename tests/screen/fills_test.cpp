// Fills, gradients and lines: clipping, the clear and draw paths, the drawing sequence
// and the pixels they leave on the device.
#include <array>
#include <bit>
#include <cstring>
#include <string>

#include "driver/screen/tl_vertex.h"
#include "tests/screen/screen_test_support.h"

namespace screen_test {
namespace {

// What a pixel reads where nothing was drawn: opaque black.
constexpr std::uint32_t kBackground = 0xFF000000;

// Drops the alpha byte, so the pixel checks do not depend on what the back buffer keeps there.
constexpr std::uint32_t Rgb(std::uint32_t argb)
{
    return argb & 0xFFFFFF;
}

class Fills : public AttachedScreenTest {
protected:
    void SetUp() override
    {
        AttachedScreenTest::SetUp();
        // Runs an empty scene first, so that each test starts from a back buffer of kBackground
        // and not from undefined pixels.
        screen->BeginRender(1, 0);
        screen->EndRender();
    }

    // A failed read is reported as a test failure and gives an empty image, so the caller needs no
    // check of its own.
    rig::Image Pixels()
    {
        auto image = rig::ReadBackBuffer(DeviceOf(screen));
        EXPECT_TRUE(image);
        return image ? *image : rig::Image{};
    }

    // The vertices of every DrawPrimitiveUP from now on.
    void CaptureVertices()
    {
        rig::Override(rig::Api::Device, "DrawPrimitiveUP", [this](rig::Invocation& call) {
            const auto type = call.arg<std::uint32_t>(0);
            const auto count = call.arg<std::uint32_t>(1);
            const auto* first = call.arg<const TlVertex*>(2);
            // A line strip of n lines has n + 1 vertices and a triangle fan of n triangles has n +
            // 2. A fill is a fan of 2 and gives 4; a line is a strip of 1 and gives 2.
            const std::size_t vertices = type == D3DPT_LINESTRIP ? count + 1 : count + 2;
            // Copied now, because the caller's vertex memory is only sure to exist during the
            // call.
            drawn.emplace_back(first, first + vertices);
            return call.CallReal();
        });
    }

    std::vector<std::vector<TlVertex>> drawn;
};

struct Point {
    float x, y;
    // Exact comparison is fine here, since the small whole coordinates of these tests have exact
    // float values.
    bool operator==(const Point&) const = default;
};

std::vector<Point> Positions(const std::vector<TlVertex>& vertices)
{
    std::vector<Point> points;
    for (const TlVertex& v : vertices) points.push_back({v.x, v.y});
    return points;
}

// From -10 with a size of 30 the fill ends at 20, so clipping leaves 0 to 20 on both axes. The
// right and bottom edges are exclusive: pixel 19 is filled and pixel 20 is not.
TEST_F(Fills, ClearPathIsClippedOutsideAScene)
{
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->FillRect(-10, -10, 30, 30, 0x0000FF00), 1);
    const rig::ArgLists clears = rig::CallArgs(rig::Api::Device, "Clear", mark);
    ASSERT_EQ(clears.size(), 1u);
    // The recorded arguments follow the order of the device's Clear: the number of rectangles, the
    // rectangles, the flags, the colour, the depth.
    EXPECT_EQ(clears[0][0], 1u);
    EXPECT_EQ(clears[0][2], static_cast<std::uint32_t>(D3DCLEAR_TARGET));
    EXPECT_EQ(clears[0][3], 0xFF00FF00u);
    EXPECT_EQ(clears[0][4], 0u);  // depth 0.0
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "DrawPrimitiveUP", mark), 0);

    const rig::Image image = Pixels();
    EXPECT_EQ(Rgb(image.At(0, 0)), 0x00FF00u);
    EXPECT_EQ(Rgb(image.At(19, 19)), 0x00FF00u);
    EXPECT_EQ(Rgb(image.At(20, 19)), Rgb(kBackground));
    EXPECT_EQ(Rgb(image.At(19, 20)), Rgb(kBackground));
}

TEST_F(Fills, ClippingTable)
{
    // The last two numbers are the right and bottom edges, not a width and height, as the clipped
    // rectangle of the oversized fill shows.
    ZovsSetClipRect(screen, 10, 20, 100, 90);
    // The refused cases include one that only touches the clip: x 0 with width 10 ends at 10,
    // where the clip begins, and leaves no pixel. In the last case x + w goes beyond the range of
    // int, and the wrapped sum must not bring the rectangle back into view.
    const struct {
        int x, y, w, h;
        bool cleared;
        std::array<std::int32_t, 4> rect;  // left, top, right, bottom
    } cases[] = {
        {0, 0, 30, 30, true, {10, 20, 30, 30}},
        {90, 80, 50, 50, true, {90, 80, 100, 90}},
        {-1000, -1000, 5000, 5000, true, {10, 20, 100, 90}},
        {700, 30, 10, 10, false, {}},
        {20, 95, 10, 10, false, {}},
        {0, 30, 10, 10, false, {}},
        {20, 30, 0, 10, false, {}},
        {20, 30, -5, 10, false, {}},
        {20, 30, 10, -1, false, {}},
        {0x7FFFFFF0, 30, 0x7FFFFFF0, 10, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        std::array<std::int32_t, 4> rect{};
        // Removes the rule of the case before, whose lambda refers to a rect that no longer
        // exists.
        rig::ClearRules();
        rig::Override(rig::Api::Device, "Clear", [&](rig::Invocation& call) {
            // Copied during the call, because the call log would keep only the pointer to the
            // rectangle.
            std::memcpy(rect.data(), call.arg<const D3DRECT*>(1), sizeof rect);
            return call.CallReal();
        });
        const rig::Mark mark = rig::Now();
        // A fill that is clipped away completely still counts as a success and returns 1; the
        // callers cannot tell it from one that was drawn.
        EXPECT_EQ(screen->FillRect(c.x, c.y, c.w, c.h, 0xFF), 1);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Clear", mark), c.cleared ? 1 : 0);
        if (c.cleared) {
            EXPECT_EQ(rect, c.rect);
        } else {
            EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
        }
    }
}

// Here the top byte is already 0xFF; the fills with 0x00 there also come out opaque, so a fill
// never passes on transparency from its colour.
TEST_F(Fills, HighByteOfTheColourIsIgnored)
{
    const rig::Mark mark = rig::Now();
    screen->FillRect(0, 0, 4, 4, 0xFF0000FF);
    EXPECT_EQ(rig::CallArgs(rig::Api::Device, "Clear", mark).at(0).at(3), 0xFFFF0000u);
}

// Once the screen has a depth buffer, the clear path has to clear it along with the colour.
TEST_F(Fills, DepthBufferGetsTheScreensDepth)
{
    screen->EnableDepthBuffer(0);
    const rig::Mark mark = rig::Now();
    screen->FillRect(0, 0, 4, 4, 0);
    const std::vector<std::uint32_t> clear = rig::CallArgs(rig::Api::Device, "Clear", mark).at(0);
    EXPECT_EQ(clear[2], static_cast<std::uint32_t>(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER));
    // The call log keeps a float argument as its bit pattern, so the expected depth is converted
    // the same way.
    EXPECT_EQ(clear[4], std::bit_cast<std::uint32_t>(0.0f));
}

// In a scene the fill becomes a quad, with its corners running clockwise from the top left. The
// quad reaches to 40 and 30, but those edges are exclusive, so it covers the same pixels as the
// clear path would.
TEST_F(Fills, DrawPathInsideAScene)
{
    CaptureVertices();
    screen->BeginRender(0, 0);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->FillRect(30, 20, 10, 10, 0x00FF0000), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Clear", mark), 0);
    screen->EndRender();

    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(Positions(drawn[0]), (std::vector<Point>{{30, 20}, {40, 20}, {40, 30}, {30, 30}}));
    for (const TlVertex& v : drawn[0]) {
        EXPECT_EQ(v.z, 0.0f);
        EXPECT_EQ(v.rhw, 1.0f);
        EXPECT_EQ(v.diffuse, 0xFF0000FFu);
        EXPECT_EQ(v.u, 0.0f);
        EXPECT_EQ(v.v, 0.0f);
    }
    const rig::Image image = Pixels();
    EXPECT_EQ(Rgb(image.At(30, 20)), 0x0000FFu);
    EXPECT_EQ(Rgb(image.At(39, 29)), 0x0000FFu);
    EXPECT_EQ(Rgb(image.At(35, 25)), 0x0000FFu);
    EXPECT_EQ(Rgb(image.At(40, 25)), Rgb(kBackground));
    EXPECT_EQ(Rgb(image.At(35, 30)), Rgb(kBackground));
}

// Turns calls into text that can be compared between runs. Pointers and handles change from run to
// run, so arguments are added only for the methods listed here, and the vertex pointer of
// DrawPrimitiveUP, args[2], is left out.
std::vector<std::string> MethodsWithArgs(const std::vector<rig::Call>& calls)
{
    std::vector<std::string> lines;
    for (const rig::Call& call : calls) {
        std::string line = call.method;
        const std::string method = call.method;
        if (method == "DrawPrimitiveUP") {
            line += " " + std::to_string(call.args[0]) + " " + std::to_string(call.args[1]) + " " +
                    std::to_string(call.args[3]);
        } else if (method == "SetFVF" || method == "SetTextureStageState" ||
                   method == "SetRenderState") {
            for (std::uint32_t arg : call.args) line += " " + std::to_string(arg);
        } else if (method == "SetVertexShader" && call.args[0] == kTlVertexFormat) {
            line += " 324";
        }
        lines.push_back(line);
    }
    return lines;
}

TEST_F(Fills, DrawingSequenceRestoresWhatItChanged)
{
    screen->BeginRender(0, 0);
    const rig::Mark mark = rig::Now();
    screen->FillRect(0, 0, 8, 8, 0);
    // Stage states 1 and 4 are changed before the draw and put back after it, and the vertex
    // format is saved first and restored last. The 28 is the size of a TlVertex. No SetRenderState
    // appears, because the cached blend factors already fit.
    const std::vector<std::string> expected =
        kDirect3D8 ? std::vector<std::string>{"GetVertexShader", "SetVertexShader 324",
                                              "SetTextureStageState 0 1 3", "SetTextureStageState 0 4 3",
                                              "DrawPrimitiveUP 6 2 28", "SetTextureStageState 0 1 4",
                                              "SetTextureStageState 0 4 4", "SetVertexShader"}
                   : std::vector<std::string>{"GetVertexDeclaration", "SetFVF 324",
                                              "SetTextureStageState 0 1 3", "SetTextureStageState 0 4 3",
                                              "DrawPrimitiveUP 6 2 28", "SetTextureStageState 0 1 4",
                                              "SetTextureStageState 0 4 4", "SetVertexDeclaration"};
    EXPECT_EQ(MethodsWithArgs(rig::Calls(rig::Api::Device, nullptr, mark)), expected);
    screen->EndRender();
}

TEST_F(Fills, SavedVertexFormatIsPutBack)
{
    screen->BeginRender(0, 0);
    std::uint32_t saved = 0;
    // Reads the value after the real call has filled in the output argument.
    rig::EditAfter(rig::Api::Device, kDirect3D8 ? "GetVertexShader" : "GetVertexDeclaration",
                   [&](rig::Invocation& call) { saved = *call.arg<std::uint32_t*>(0); });
    const rig::Mark mark = rig::Now();
    // A line saves and restores the vertex format just as a fill does.
    screen->DrawLine(0, 0, 5, 5, 0, 0xFFFFFF);
    const rig::ArgLists restored =
        rig::CallArgs(rig::Api::Device, kDirect3D8 ? "SetVertexShader" : "SetVertexDeclaration", mark);
    ASSERT_FALSE(restored.empty());
    // The Direct3D 8 method is also used to set the drawing format, so the last call is the one
    // that restores.
    EXPECT_EQ(restored.back().at(0), saved);
    screen->EndRender();
}

TEST_F(Fills, BlendFactorsOnlyWhileBlendingIsOn)
{
    ScreenSurface& fields = Fields(screen);
    screen->BeginRender(0, 0);
    // Written to the cache alone, so the fill believes the device has the wrong factors.
    fields.srcBlendState = D3DBLEND_ONE;
    fields.destBlendState = D3DBLEND_ZERO;
    fields.alphaBlendState = false;
    rig::Mark mark = rig::Now();
    screen->FillRect(0, 0, 8, 8, 0);
    // With blending off the factors have no effect, so the fill leaves them alone, and it does not
    // turn blending on either.
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "SetRenderState", mark), 0);
    EXPECT_FALSE(fields.alphaBlendState);

    fields.alphaBlendState = true;
    mark = rig::Now();
    screen->FillRect(0, 0, 8, 8, 0);
    EXPECT_EQ(rig::CallArgs(rig::Api::Device, "SetRenderState", mark),
              (rig::ArgLists{{D3DRS_SRCBLEND, D3DBLEND_SRCALPHA}, {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA}}));
    // The fill before went through the cache, so an identical one finds its factors there and sets
    // nothing.
    mark = rig::Now();
    screen->FillRect(0, 0, 8, 8, 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "SetRenderState", mark), 0);
    screen->EndRender();
}

TEST_F(Fills, PushedRenderTargetTakesTheDrawPathButNoGradient)
{
    ScreenSurface& fields = Fields(screen);
    // An address of no object, put into the fields directly. It works because the stack's entry is
    // only tested and never used as a texture here.
    fields.renderTargets[0] = reinterpret_cast<api::Texture*>(0x1000);
    fields.renderTargetCount = 1;
    const rig::Mark mark = rig::Now();
    COLORREF corners[4] = {};
    // No scene is open. A pushed target is enough to send FillRect down the draw path, but a
    // gradient is still refused with 0.
    EXPECT_EQ(screen->FillGradient(0, 0, 8, 8, corners, 0), 0);
    EXPECT_EQ(screen->FillRect(0, 0, 8, 8, 0), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Clear", mark), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "DrawPrimitiveUP", mark), 1);
    // Emptied by hand, so nothing that runs later meets the invented address.
    fields.renderTargets[0] = nullptr;
    fields.renderTargetCount = 0;
}

TEST_F(Fills, GradientCornersAndNoClip)
{
    // Clips to a quarter of the screen. The gradient ignores it: its quad keeps the full size, and
    // corners outside the clip are checked for their colour.
    ZovsSetClipRect(screen, 0, 0, kWidth / 2, kHeight / 2);
    COLORREF corners[4] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00FFFFFF};
    CaptureVertices();
    // Refused, since no scene is open; the single captured draw below shows that it sent nothing
    // to the device.
    EXPECT_EQ(screen->FillGradient(0, 0, kWidth, kHeight, corners, 0), 0);
    screen->BeginRender(0, 0);
    EXPECT_EQ(screen->FillGradient(0, 0, kWidth, kHeight, corners, 0), 1);
    screen->EndRender();

    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(Positions(drawn[0]), (std::vector<Point>{{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}}));
    // The colours go clockwise from the top left, in the order of the vertices: 0x000000FF is red
    // and becomes 0xFFFF0000.
    const std::uint32_t expected[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(drawn[0][i].diffuse, expected[i]) << i;

    const rig::Image image = Pixels();
    const struct {
        int x, y;
        std::uint32_t colour;
    } pixels[] = {{0, 0, 0xFF0000}, {kWidth - 1, 0, 0x00FF00}, {kWidth - 1, kHeight - 1, 0x0000FF},
                  {0, kHeight - 1, 0xFFFFFF}};
    for (const auto& p : pixels) {
        const std::uint32_t got = image.At(p.x, p.y);
        for (int shift : {0, 8, 16}) {
            const int channel = static_cast<int>(got >> shift & 0xFF);
            const int wanted = static_cast<int>(p.colour >> shift & 0xFF);
            // The colour is interpolated between the corners and has already moved a little at the
            // outermost pixel, so each channel may be off by up to 12.
            EXPECT_NEAR(channel, wanted, 12) << p.x << "," << p.y << " " << std::hex << got;
        }
    }
}

// The origin is subtracted from both ends. With 5, 5 the line from 0, 0 to 10, 0 goes from -5, -5
// to 5, -5, above the screen; with -3, -4 the second one runs from 3, 4 to 23, 4.
TEST_F(Fills, LineIsMovedByTheOrigin)
{
    CaptureVertices();
    screen->SetOrigin(5, 5);
    screen->BeginRender(0, 0);
    EXPECT_EQ(screen->DrawLine(0, 0, 10, 0, 0, 0x00FFFFFF), 1);
    screen->SetOrigin(-3, -4);
    EXPECT_EQ(screen->DrawLine(0, 0, 20, 0, 0, 0x0000FF00), 1);
    screen->EndRender();

    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(Positions(drawn[0]), (std::vector<Point>{{-5, -5}, {5, -5}}));
    EXPECT_EQ(Positions(drawn[1]), (std::vector<Point>{{3, 4}, {23, 4}}));
    EXPECT_EQ(drawn[1][0].diffuse, 0xFF00FF00u);
    const rig::Image image = Pixels();
    for (int x = 5; x < 20; ++x) EXPECT_EQ(Rgb(image.At(x, 4)), 0x00FF00u) << x;
    // One pixel below the line, one ahead of its start and one beyond its end.
    EXPECT_EQ(Rgb(image.At(10, 6)), Rgb(kBackground));
    EXPECT_EQ(Rgb(image.At(1, 4)), Rgb(kBackground));
    EXPECT_EQ(Rgb(image.At(25, 4)), Rgb(kBackground));
}

// A line has no clear path to fall back on. It is dropped but still returns 1, whereas a gradient
// outside a scene returns 0.
TEST_F(Fills, LineOutsideASceneDrawsNothing)
{
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->DrawLine(0, 0, 10, 10, 0, 0xFF), 1);
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
}

TEST_F(Fills, WithoutDevice)
{
    // This screen has no device. The fills report that with 0 even in a scene, but DrawLine
    // returns 1, so its result does not tell whether anything was drawn.
    SurfaceImpl* bare = NewScreen();
    COLORREF corners[4] = {};
    bare->BeginRender(0, 0);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(bare->FillRect(0, 0, 8, 8, 0), 0);
    EXPECT_EQ(bare->FillGradient(0, 0, 8, 8, corners, 0), 0);
    EXPECT_EQ(bare->DrawLine(0, 0, 8, 8, 0, 0), 1);
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    bare->EndRender();
}

// The scene is open and the device is there, so the missing colours are the only reason for the 0.
TEST_F(Fills, GradientWithoutColoursIsRefused)
{
    screen->BeginRender(0, 0);
    EXPECT_EQ(screen->FillGradient(0, 0, 8, 8, nullptr, 0), 0);
    screen->EndRender();
}

// A failed allocation planned before the fills is still waiting for the next one made
// afterwards: the fills allocated nothing. Nor did they make a device resource.
TEST_F(Fills, FillsAndLinesAllocateNothing)
{
    COLORREF corners[4] = {};
    screen->BeginRender(0, 0);
    const rig::Mark mark = rig::Now();
    // Makes the next allocation fail, whoever asks for it; the failure stays planned until then.
    rig::FailAllocation(1);
    for (int i = 0; i < 10; ++i) {
        screen->FillRect(i, i, 8, 8, 0);
        screen->FillGradient(i, i, 8, 8, corners, 0);
        screen->DrawLine(0, i, 8, i, 0, 0);
    }
    screen->EndRender();
    // Outside the scene, so the clear path is covered as well as the draw path.
    screen->FillRect(0, 0, 8, 8, 0);
    for (const rig::Call& call : rig::Calls(rig::Api::Device, nullptr, mark))
        EXPECT_NE(std::string(call.method).rfind("Create", 0), 0u) << call.method;

    int called = 0;
    // A lambda passed as a plain function pointer cannot capture, but it may use a static, which
    // leads it to the local count.
    static int* counter = nullptr;
    counter = &called;
    // This should be the first allocation since the failure was planned, so it fails and the
    // callback is not stored. If a fill had used up the failure, the callback would be registered,
    // ResetDevice would run it and called would not be 0.
    screen->AddDeviceLostCallback([](std::uint32_t, std::uint32_t) { ++*counter; }, 0, 0);
    screen->ResetDevice();
    EXPECT_EQ(called, 0) << "an allocation of the fills took the planned failure";
}

}  // namespace
}  // namespace screen_test
