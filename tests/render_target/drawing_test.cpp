// Fills on a render-target surface: drawn as quads into the texture through the current
// screen, inside a bracket of their own unless one is open, never by the device's clear.
#include <array>
#include <string>

#include "driver/module/direct3d_registry.h"
#include "driver/screen/tl_vertex.h"
#include "tests/render_target/render_target_support.h"

namespace render_target_test {
namespace {

// What the set-up's clear leaves in each texel; a pixel that still has this value was not reached
// by the drawing under test.
constexpr std::uint32_t kCleared = 0xFF000000;

class Fills : public RenderTargetTest {};

TEST_F(Fills, FillRectDrawsAQuadWithoutASceneAndNeverClears)
{
    // No scene is open on the screen, so the one BeginScene and one EndScene counted below belong
    // to the fill's own bracket.
    ASSERT_EQ(screen->sceneNesting, 0);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(target->FillRect(10, 5, 20, 10, 0x0000FF00), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Clear", mark), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "DrawPrimitiveUP", mark), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "BeginScene", mark), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "EndScene", mark), 1);
    EXPECT_EQ(target->renderNesting, 0);
    EXPECT_EQ(screen->TopRenderTarget(), nullptr);
    // A fill at (10, 5) of 20 x 10 covers x 10 to 29 and y 5 to 14. The pixels just past those
    // edges must keep the cleared colour.
    const rig::Image image = Pixels(target);
    EXPECT_EQ(image.At(10, 5), 0xFF00FF00u);
    EXPECT_EQ(image.At(29, 14), 0xFF00FF00u);
    EXPECT_EQ(image.At(30, 14), kCleared);
    EXPECT_EQ(image.At(29, 15), kCleared);
    EXPECT_EQ(image.At(9, 5), kCleared);
}

TEST_F(Fills, FillRectClipsToTheSurfacesOwnClipRectangle)
{
    // The numbers are edges and not a size: left 8, top 4, right 40, bottom 30. A fill at (30, 20)
    // of 50 x 50 is therefore cut to end at 40 and 30.
    ZovsSetClipRect(target, 8, 4, 40, 30);
    // The undrawn cases start on the right edge, end on the left edge, have no width, have a
    // negative height, or have a left and width whose sum does not fit in an int (0x7FFFFFF0
    // twice). The right and bottom edges are exclusive, so touching them draws nothing.
    const struct {
        int x, y, w, h;
        bool drawn;
        std::array<float, 4> quad;  // left, top, right, bottom
    } cases[] = {
        {0, 0, 20, 20, true, {8, 4, 20, 20}},
        {30, 20, 50, 50, true, {30, 20, 40, 30}},
        {-1000, -1000, 5000, 5000, true, {8, 4, 40, 30}},
        {40, 10, 5, 5, false, {}},
        {0, 0, 8, 30, false, {}},
        {10, 10, 0, 5, false, {}},
        {10, 10, 5, -1, false, {}},
        {0x7FFFFFF0, 10, 0x7FFFFFF0, 5, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        std::vector<TlVertex> drawn;
        // Drops the previous turn's override, whose lambda refers to that turn's own vector.
        rig::ClearRules();
        // The vertices are copied before the real call goes on, since the array belongs to the
        // caller. Argument 2 of DrawPrimitiveUP is the pointer to the vertex data.
        rig::Override(rig::Api::Device, "DrawPrimitiveUP", [&](rig::Invocation& call) {
            const auto* first = call.arg<const TlVertex*>(2);
            drawn.assign(first, first + 4);
            return call.CallReal();
        });
        const rig::Mark mark = rig::Now();
        // A fill that is clipped away completely still answers 1; 0 is kept for having nothing to
        // render with.
        EXPECT_EQ(target->FillRect(c.x, c.y, c.w, c.h, 0xFF), 1);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Clear", mark), 0);
        ASSERT_EQ(drawn.empty(), !c.drawn);
        if (c.drawn) {
            // Vertices 0 and 2 are opposite corners, left-top and right-bottom, so these two give
            // the whole rectangle.
            EXPECT_EQ((std::array<float, 4>{drawn[0].x, drawn[0].y, drawn[2].x, drawn[2].y}), c.quad);
        }
    }
}

TEST_F(Fills, TheDrawingSequenceKeepsTheVertexFormatAndFlushesTheBatch)
{
    api::Texture* picture = MakeTexture(8, 8, drawing_test::Uniform(0xFFFF0000));
    ASSERT_EQ(target->BeginRender(0, 0), 1);
    // Leaves a sprite waiting in the batch, which the fill must flush first to keep the drawing
    // order.
    ASSERT_EQ(screen->DrawTexture(40, 30, 8, 8, picture, 0, 0, 8, 8, 1, 0, 0, 0), 1);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(target->FillRect(0, 0, 8, 8, 0x000000FF), 1);
    std::vector<std::string> names;
    // Render states and the calls by which a batch may draw itself are left out, so the comparison
    // does not depend on how the sprite does its work.
    for (const rig::Call& call : rig::Calls(rig::Api::Device, nullptr, mark))
        if (call.method != std::string("SetRenderState") && call.method != std::string("DrawIndexedPrimitiveUP") &&
            call.method != std::string("DrawPrimitive") && call.method != std::string("SetStreamSource"))
            names.emplace_back(call.method);
    // Direct3D 8 sets the vertex format through SetVertexShader, so that is what gets saved. In
    // Direct3D 9 SetFVF replaces the current vertex declaration, so the declaration is saved.
    const std::vector<std::string> saving =
        kDirect3D8 ? std::vector<std::string>{"GetVertexShader", "SetVertexShader"}
                   : std::vector<std::string>{"GetVertexDeclaration", "SetFVF"};
    const auto at = std::find(names.begin(), names.end(), saving[0]);
    ASSERT_NE(at, names.end());
    const std::vector<std::string> tail(at, names.end());
    // The order is save, set, two texture stage states, the quad, the same number of stage states
    // again, and the vertex format put back last. Without that last step the next batch would draw
    // with the fill's format.
    const std::vector<std::string> expected = {
        saving[0], saving[1], "SetTextureStageState", "SetTextureStageState", "DrawPrimitiveUP",
        "SetTextureStageState", "SetTextureStageState", kDirect3D8 ? "SetVertexShader" : "SetVertexDeclaration"};
    EXPECT_EQ(tail, expected);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "Flush", mark), 1);
    }
    target->EndRender();
    const rig::Image image = Pixels(target);
    EXPECT_EQ(image.At(4, 4), 0xFFFF0000u);   // the fill, opaque
    EXPECT_EQ(image.At(44, 34), 0xFFFF0000u);  // the sprite, drawn first
}

TEST_F(Fills, FillGradientIsNotClippedAndNeedsNoScene)
{
    // A clip of 4 x 4 is far smaller than the gradient, so corner 2 arriving at (64, 48) shows
    // that the clip was not applied.
    ZovsSetClipRect(target, 0, 0, 4, 4);
    // The corners run clockwise from the top left. Red and blue change places on the way to the
    // vertex and alpha becomes 0xFF, so 0x000000FF turns into 0xFFFF0000.
    COLORREF corners[4] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00FFFFFF};
    std::vector<TlVertex> drawn;
    rig::Override(rig::Api::Device, "DrawPrimitiveUP", [&](rig::Invocation& call) {
        const auto* first = call.arg<const TlVertex*>(2);
        drawn.assign(first, first + 4);
        return call.CallReal();
    });
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(target->FillGradient(0, 0, kTargetWidth, kTargetHeight, corners, 77), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Clear", mark), 0);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].diffuse, 0xFFFF0000u);
    EXPECT_EQ(drawn[1].diffuse, 0xFF00FF00u);
    EXPECT_EQ(drawn[2].diffuse, 0xFF0000FFu);
    EXPECT_EQ(drawn[3].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(drawn[2].x, static_cast<float>(kTargetWidth));
    EXPECT_EQ(drawn[2].y, static_cast<float>(kTargetHeight));
    const rig::Image image = Pixels(target);
    // One pixel changes a channel by about 255 / 64 = 4 across and 255 / 48 = 5 down, so a corner
    // pixel may already differ slightly from its vertex; a tolerance of 12 leaves room for that.
    EXPECT_TRUE(drawing_test::Near(image.At(0, 0), 0xFFFF0000u, 12, true));
    EXPECT_TRUE(drawing_test::Near(image.At(kTargetWidth - 1, 0), 0xFF00FF00u, 12, true));
    EXPECT_TRUE(drawing_test::Near(image.At(kTargetWidth - 1, kTargetHeight - 1), 0xFF0000FFu, 12, true));
    EXPECT_TRUE(drawing_test::Near(image.At(0, kTargetHeight - 1), 0xFFFFFFFFu, 12, true));
}

TEST_F(Fills, InsideTheHostsBracketTheFillsDrawWithoutOneOfTheirOwn)
{
    ASSERT_EQ(target->BeginRender(0, 0), 1);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(target->FillRect(0, 0, 4, 4, 0), 1);
    COLORREF corners[4] = {};
    EXPECT_EQ(target->FillGradient(4, 4, 4, 4, corners, 0), 1);
    // Each fill raised the count and lowered it again, and since the host's bracket was the
    // outermost one, neither touched the render target or the scene.
    EXPECT_EQ(target->renderNesting, 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "SetRenderTarget", mark), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "BeginScene", mark), 0);
    EXPECT_EQ(target->EndRender(), 0);
}

TEST_F(Fills, WithoutAScreenToRenderWithTheFillsAnswer0AndDrawNothing)
{
    COLORREF corners[4] = {};
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"no current screen", [] { registry::SetThreadScreen(nullptr); }},
        {"a texture that cannot be made", [&] {
             // A surface that still has its texture would not ask the device for one, and the
             // failing rule would not be met.
             target->ReleaseTexture();
             rig::Fail(rig::Api::Device, "CreateTexture", D3DERR_OUTOFVIDEOMEMORY);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(target->FillRect(0, 0, 4, 4, 0), 0);
        EXPECT_EQ(target->FillGradient(0, 0, 4, 4, corners, 0), 0);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "DrawPrimitiveUP", mark), 0);
        EXPECT_EQ(target->renderNesting, 0);
        // Undoes both cases, the current screen for the first and the rule for the second,
        // whichever one ran.
        screen->MakeCurrent();
        rig::ClearRules();
    }
}

// A green 16 x 16 host memory surface.
SurfaceImpl* GreenMemorySurface()
{
    SurfaceImpl* memory = ZovsCreateMemorySurface(16, 16, 32, 0);
    for (int y = 0; y < 16; ++y) {
        // The row pointer is asked for on each line, so the loop relies on neither the pitch nor
        // the order of the rows. The caller owns the surface and destroys it.
        auto* row = reinterpret_cast<std::uint32_t*>(ZovsSurfaceRow(memory, y));
        for (int x = 0; x < 16; ++x) row[x] = 0x0000FF00;
    }
    return memory;
}

TEST_F(Fills, HostSurfacesAreDrawnByTheCurrentScreenIntoTheTexture)
{
    SurfaceImpl* memory = GreenMemorySurface();
    const rig::Mark mark = rig::Now();
    // The plain copy covers 4 to 11 in both directions. The stretched one enlarges 8 x 8 to 16 x
    // 16 and covers 20 to 35, so 12 and 36 are the first pixels outside.
    EXPECT_EQ(target->DrawSurface(memory, 4, 4, 0, 0, 8, 8, 0, 0, 0, 0), 1);
    EXPECT_EQ(target->DrawSurfaceStretched(memory, 20, 20, 16, 16, 0, 0, 8, 8, 0, 0, 0, 0), 1);
    EXPECT_EQ(target->renderNesting, 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "BeginScene", mark), 2);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "EndScene", mark), 2);
    const rig::Image image = Pixels(target);
    // The memory pixels have a zero high byte, yet they arrive opaque.
    EXPECT_EQ(image.At(4, 4), 0xFF00FF00u);
    EXPECT_EQ(image.At(11, 11), 0xFF00FF00u);
    EXPECT_EQ(image.At(12, 12), kCleared);
    EXPECT_EQ(image.At(35, 35), 0xFF00FF00u);
    EXPECT_EQ(image.At(36, 36), kCleared);
    // The same area of the screen's back buffer stays black, so the drawing went into the texture
    // alone.
    EXPECT_EQ(BackBuffer().At(5, 5) & 0xFFFFFF, 0u);

    registry::SetThreadScreen(nullptr);
    EXPECT_EQ(target->DrawSurface(memory, 4, 4, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    EXPECT_EQ(target->DrawSurfaceStretched(memory, 4, 4, 8, 8, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    screen->MakeCurrent();
    memory->Destroy();
}

TEST_F(Fills, DeviceLostCallbacksGoToTheCurrentScreen)
{
    const auto callback = [](std::uint32_t, std::uint32_t) {};
    target->AddDeviceLostCallback(callback, 1, 2);
    // The callback is kept in the screen's list, from where the screen calls it before a reset;
    // the surface merely passes it on.
    ASSERT_EQ(screen->lostCallbacks.Count(), 1);
    EXPECT_EQ(screen->lostCallbacks.Cell(0)->first, 1u);
    target->RemoveDeviceLostCallback(callback, 1, 2);
    EXPECT_EQ(screen->lostCallbacks.Count(), 0);
    registry::SetThreadScreen(nullptr);
    target->AddDeviceLostCallback(callback, 1, 2);
    screen->MakeCurrent();
    // A callback added while no screen was current is dropped and not held back for a later one.
    EXPECT_EQ(screen->lostCallbacks.Count(), 0);
}

}  // namespace
}  // namespace render_target_test
