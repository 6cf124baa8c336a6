// The render bracket: what the outermost BeginRender and EndRender do on the device and
// the current screen, what nested ones do not, and the failures on the way.
#include <string>

#include "driver/module/direct3d_registry.h"
#include "driver/api/drawing_api.h"
#include "tests/render_target/render_target_support.h"

namespace render_target_test {
namespace {

class Rendering : public RenderTargetTest {
protected:
    // The device calls of the bracket, by name.
    static std::vector<std::string> BracketCalls(rig::Mark mark)
    {
        // The names stay in calling order, so a comparison checks the sequence as well as the
        // number of calls.
        std::vector<std::string> names;
        for (const rig::Call& call : rig::Calls(rig::Api::Device, {"GetRenderTarget", "SetRenderTarget", "Clear",
                                                                   "BeginScene", "EndScene"},
                                                mark))
            names.emplace_back(call.method);
        return names;
    }
};

TEST_F(Rendering, OutsideASceneTheBracketSwitchesClearsAndOpensAndClosesAScene)
{
    rig::Mark mark = rig::Now();
    EXPECT_EQ(target->BeginRender(1, 0x00FF0000), 1);
    EXPECT_EQ(BracketCalls(mark), (std::vector<std::string>{"GetRenderTarget", "SetRenderTarget", "Clear", "BeginScene"}));
    const rig::ArgLists clears = rig::CallArgs(rig::Api::Device, "Clear", mark);
    ASSERT_EQ(clears.size(), 1u);
    // A rectangle count of zero clears the whole target. Index 2 holds the flags, 3 the colour and
    // 4 the depth, which is recorded as the bits of a float.
    EXPECT_EQ(clears[0][0], 0u);
    EXPECT_EQ(clears[0][2], static_cast<std::uint32_t>(D3DCLEAR_TARGET));
    EXPECT_EQ(clears[0][3], 0x000000FFu);  // red and blue exchanged, alpha from the high byte
    EXPECT_EQ(clears[0][4], std::bit_cast<std::uint32_t>(1.0f));
    const rig::ArgLists bound = rig::CallArgs(rig::Api::Device, "SetRenderTarget", mark);
    // Direct3D 8 takes the colour surface and the depth-stencil surface; Direct3D 9 takes a target
    // index and then the surface. The restored surface is therefore looked up at index 0 or 1
    // further down.
    if (kDirect3D8) {
        EXPECT_EQ(bound[0][1], 0u);  // no depth-stencil surface
    } else {
        EXPECT_EQ(bound[0][0], 0u);
    }
    EXPECT_EQ(screen->TopRenderTarget(), target->texture);
    EXPECT_EQ(target->renderScreen, screen);
    // The scene opened for the target is not counted as one of the screen's own.
    EXPECT_EQ(screen->sceneNesting, 0);
    EXPECT_EQ(rig::ProxyReferences(target->levelSurface.Get()), 1);
    EXPECT_EQ(rig::ProxyReferences(target->savedRenderTarget.Get()), 1);
    // EndRender empties the holder, so the address is kept to compare with the surface that is put
    // back.
    void* saved = target->savedRenderTarget.Get();

    mark = rig::Now();
    EXPECT_EQ(target->EndRender(), 0);
    // The scene is closed while the texture is still the target, and the old target comes back
    // after that.
    EXPECT_EQ(BracketCalls(mark), (std::vector<std::string>{"EndScene", "SetRenderTarget"}));
    const rig::ArgLists restored = rig::CallArgs(rig::Api::Device, "SetRenderTarget", mark);
    EXPECT_EQ(restored[0][kDirect3D8 ? 0 : 1], reinterpret_cast<std::uintptr_t>(saved));
    if (kDirect3D8) {
        EXPECT_EQ(restored[0][1], 0u);
    }
    EXPECT_EQ(screen->TopRenderTarget(), nullptr);
    EXPECT_EQ(target->renderScreen, nullptr);
    EXPECT_FALSE(target->levelSurface);
    EXPECT_FALSE(target->savedRenderTarget);
    EXPECT_EQ(LiveSurfaces(), 0);
}

TEST_F(Rendering, TheClearTakesItsAlphaFromTheHighByteUnlikeTheFills)
{
    // Red and blue change places and the high byte stays: 0x80112233 has alpha 80, blue 11, green
    // 22 and red 33, which gives the texel 0x80332211.
    const struct {
        COLORREF colour;
        std::uint32_t texel;
    } cases[] = {
        {0x80112233, 0x80332211},
        {0x00FFFFFF, 0x00FFFFFF},
        {0xFF0000FF, 0xFFFF0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(drawing_test::Hex(c.colour));
        ASSERT_EQ(target->BeginRender(1, c.colour), 1);
        target->EndRender();
        EXPECT_EQ(Pixels(target).At(3, 4), c.texel);
    }
    target->BeginRender(1, 0x00000000);
    // Over a texture cleared to zero alpha the fill still writes 0xFF, although the high byte of
    // its colour is zero as well.
    EXPECT_EQ(target->FillRect(0, 0, 8, 8, 0x00123456), 1);
    target->EndRender();
    EXPECT_EQ(Pixels(target).At(3, 4), 0xFF563412u);
}

TEST_F(Rendering, WithTheDepthBufferOnTheClearTakesTheZBufferToo)
{
    target->ReleaseTexture();  // the reset that switches it on needs the default pool empty
    screen->EnableDepthBuffer(0);
    ASSERT_NE(screen->sprite, nullptr);
    const rig::Mark mark = rig::Now();
    ASSERT_EQ(target->BeginRender(1, 0), 1);
    EXPECT_EQ(rig::CallArgs(rig::Api::Device, "Clear", mark).at(0).at(2),
              static_cast<std::uint32_t>(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER));
    target->EndRender();
}

TEST_F(Rendering, NestedBracketsOnlyCount)
{
    ASSERT_EQ(target->BeginRender(1, 0xFF0000FF), 1);
    const rig::Mark mark = rig::Now();
    // BeginRender answers the new depth and BeginDraw the screen, but both raise the same count,
    // so after them it stands at 3.
    EXPECT_EQ(target->BeginRender(1, 0x0000FF00), 2);
    EXPECT_EQ(target->BeginDraw(), screen);
    EXPECT_EQ(target->renderNesting, 3);
    EXPECT_EQ(target->EndDraw(), 2);
    EXPECT_EQ(target->EndRender(), 1);
    // Inner brackets reach neither the device nor the sprite; the last EndRender, which brings the
    // count to 0, does the work.
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    EXPECT_EQ(target->EndRender(), 0);
    EXPECT_EQ(Pixels(target).At(0, 0), 0xFFFF0000u);  // the inner clear was ignored
}

TEST_F(Rendering, EndRenderWithoutBeginRenderDoesNothing)
{
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(target->EndRender(), 0);
    EXPECT_EQ(target->EndDraw(), 0);
    // An end without a begin must not take the count below zero, or the next BeginRender would no
    // longer be seen as the outermost.
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    EXPECT_EQ(target->renderNesting, 0);
}

TEST_F(Rendering, InsideTheScreensSceneTheOpenBatchIsEndedAndNoSceneIsOpened)
{
    api::Texture* picture = MakeTexture(8, 8, drawing_test::Uniform(0xFF0000FF));
    screen->BeginRender(1, 0);
    // The square waits in the screen's sprite batch. If the target changed before the batch was
    // ended, it would be drawn into the texture.
    ASSERT_EQ(screen->DrawTexture(0, 0, 8, 8, picture, 0, 0, 8, 8, 1, 0, 0, 0), 1);
    ASSERT_TRUE(screen->spriteOpen);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(target->BeginRender(0, 0), 1);
    EXPECT_FALSE(screen->spriteOpen);
    if (!kDirect3D8) {  // the Direct3D 8 build's sprite is linked in, not interposed
        const std::vector<rig::Call> calls = rig::AllCalls(mark);
        ASSERT_FALSE(calls.empty());
        EXPECT_STREQ(calls.front().method, "End");  // before the target changes
    }
    // There is no Clear because the first argument was 0, and no BeginScene because the screen's
    // scene is open and Direct3D does not nest scenes.
    EXPECT_EQ(BracketCalls(mark), (std::vector<std::string>{"GetRenderTarget", "SetRenderTarget"}));
    const rig::Mark inner = rig::Now();
    EXPECT_EQ(target->EndRender(), 0);
    // The bracket opened no scene, so it closes none; the screen's scene goes on until its own
    // EndRender.
    EXPECT_EQ(BracketCalls(inner), (std::vector<std::string>{"SetRenderTarget"}));
    EXPECT_EQ(screen->sceneNesting, 1);
    screen->EndRender();
    // The queued square reached the back buffer, not the texture.
    EXPECT_EQ(BackBuffer().At(4, 4) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(Rendering, OutsideASceneTheOpenBatchIsLeftToTheBracketsOwnEnd)
{
    screen->spriteOpen = false;
    const rig::Mark mark = rig::Now();
    ASSERT_EQ(target->BeginRender(0, 0), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "BeginScene", mark), 1);
    target->EndRender();
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "EndScene", mark), 1);
}

TEST_F(Rendering, TheFirstScreenIsRestoredWhenAnotherBecameCurrent)
{
    rig::Window otherWindow{drawing_test::kWidth, drawing_test::kHeight};
    ScreenSurface* other = AttachedScreen(otherWindow);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(target->BeginRender(1, 0), 1);
    other->MakeCurrent();
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(target->EndRender(), 0);
    // The surface remembers the screen it began on, so each device call of the end goes to that
    // screen's device and not to the current one's.
    for (const rig::Call& call : rig::Calls(rig::Api::Device, nullptr, mark))
        EXPECT_EQ(call.object, static_cast<void*>(screen->device)) << call.method;
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "SetRenderTarget", mark), 1);
    EXPECT_EQ(screen->TopRenderTarget(), nullptr);
    EXPECT_EQ(other->renderTargetCount, 0);
    EXPECT_EQ(target->renderScreen, nullptr);
    screen->MakeCurrent();
}

TEST_F(Rendering, GetRenderTargetOrGetSurfaceLevelFailingSwitchesNothing)
{
    // Fails the two steps before the switch in turn: fetching the old target, then fetching the
    // texture's level.
    for (const auto& [api, method] : {std::pair{rig::Api::Device, "GetRenderTarget"},
                                      std::pair{rig::Api::Texture, "GetSurfaceLevel"}}) {
        SCOPED_TRACE(method);
        rig::ClearRules();
        rig::Fail(api, method, D3DERR_INVALIDCALL);
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(target->BeginRender(1, 0), 0);
        EXPECT_EQ(target->renderNesting, 0);
        // Both cases leave the same device calls, since GetSurfaceLevel belongs to the texture and
        // is not listed here. In the second case the old target had already been fetched, and it
        // must be let go again.
        EXPECT_EQ(BracketCalls(mark), (std::vector<std::string>{"GetRenderTarget"}));
        EXPECT_EQ(screen->TopRenderTarget(), nullptr);
        EXPECT_FALSE(target->levelSurface);
        EXPECT_FALSE(target->savedRenderTarget);
        // A fill opens its own bracket, so it fails along with it.
        EXPECT_EQ(target->FillRect(0, 0, 4, 4, 0), 0);
        EXPECT_EQ(LiveSurfaces(), 0);
    }
    rig::ClearRules();
    EXPECT_EQ(target->BeginRender(0, 0), 1);
    EXPECT_EQ(target->EndRender(), 0);
}

TEST_F(Rendering, WithoutTheThreadsDirect3DEndRenderLeavesTheScreenAsItIs)
{
    ASSERT_EQ(target->BeginRender(0, 0), 1);
    api::Direct3D* direct3D = registry::GetThreadDirect3D(nullptr);
    // EndRender needs the thread's Direct3D object to work on the device. It is taken away for the
    // length of that one call and then put back.
    registry::SetThreadDirect3D(nullptr);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(target->EndRender(), 0);
    registry::SetThreadDirect3D(direct3D);
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    // The count falls to zero even though the switch was not undone, so the surface can begin
    // again later while it still holds both surfaces and the screen.
    EXPECT_EQ(target->renderNesting, 0);
    EXPECT_EQ(screen->TopRenderTarget(), target->texture);
    EXPECT_TRUE(target->levelSurface);
    EXPECT_TRUE(target->savedRenderTarget);
    EXPECT_EQ(target->renderScreen, screen);
    // Put the screen back by hand; the surface lets its held surfaces go when it ends.
    screen->PopRenderTarget();
    {
        rig::QuietScope quiet;
        api::SetRenderTarget(screen->device, target->savedRenderTarget.Get());
        screen->device->EndScene();
    }
}

TEST_F(Rendering, AScreenThatLostItsDeviceIsLeftAsItIs)
{
    ASSERT_EQ(target->BeginRender(0, 0), 1);
    // The pointer is set aside and restored after the call, so the screen looks as if it had no
    // device during EndRender alone.
    api::Device* device = std::exchange(screen->device, nullptr);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(target->EndRender(), 0);
    screen->device = device;
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    EXPECT_EQ(screen->TopRenderTarget(), target->texture);
    // A new outermost BeginRender lets go of what the failed end still held.
    screen->PopRenderTarget();
    {
        rig::QuietScope quiet;
        api::SetRenderTarget(screen->device, target->savedRenderTarget.Get());
        screen->device->EndScene();
    }
    // The new bracket replaces the two surfaces left from the failed end, and the count of live
    // surfaces at zero shows that those were released.
    ASSERT_EQ(target->BeginRender(0, 0), 1);
    EXPECT_EQ(target->EndRender(), 0);
    EXPECT_EQ(LiveSurfaces(), 0);
}

TEST_F(Rendering, ATargetPushedOnAnotherDrawsInsideThatOnesScene)
{
    RenderTargetSurface* inner = NewTarget(16, 16);
    ASSERT_NE(inner, nullptr);
    const rig::Mark mark = rig::Now();
    ASSERT_EQ(target->BeginRender(1, 0xFF000000), 1);
    // Nesting is counted for each surface separately, so this is an outermost bracket of its own:
    // it switches and clears, but finds a scene open and does not begin another.
    ASSERT_EQ(inner->BeginRender(1, 0xFFFFFFFF), 1);
    EXPECT_EQ(screen->renderTargetCount, 2);
    EXPECT_EQ(screen->TopRenderTarget(), inner->texture);
    EXPECT_EQ(inner->EndRender(), 0);
    // Ending the inner target uncovers the outer one, so the fill that follows lands in the outer
    // texture.
    EXPECT_EQ(screen->TopRenderTarget(), target->texture);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "EndScene", mark), 0);
    EXPECT_EQ(target->FillRect(0, 0, 4, 4, 0x000000FF), 1);
    EXPECT_EQ(target->EndRender(), 0);
    // The first four calls are the outer begin, the next three the inner begin and the single
    // SetRenderTarget the inner end. EndScene and the last SetRenderTarget belong to the outer
    // end; the fill in between adds none.
    EXPECT_EQ(BracketCalls(mark), (std::vector<std::string>{"GetRenderTarget", "SetRenderTarget", "Clear", "BeginScene",
                                                            "GetRenderTarget", "SetRenderTarget", "Clear",
                                                            "SetRenderTarget", "EndScene", "SetRenderTarget"}));
    // The 4 x 4 fill reaches (1, 1) but not (5, 5), and the inner texture keeps the white of its
    // clear.
    EXPECT_EQ(Pixels(target).At(1, 1), 0xFFFF0000u);
    EXPECT_EQ(Pixels(target).At(5, 5), 0xFF000000u);
    EXPECT_EQ(Pixels(inner).At(5, 5), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace render_target_test
