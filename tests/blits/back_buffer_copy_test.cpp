// With nothing pushed, the screen's Blit copies a rectangle of the current screen's
// render target into a texture surface: opaque black arrives transparent, this screen's
// scene is ended and begun again with the sprite batch closed, and every failure
// answers 0 with nothing left referenced.
#include <functional>
#include <string>

#include "driver/module/direct3d_registry.h"
#include "tests/blits/blit_test_support.h"

namespace blit_test {
namespace {

// COLORREF keeps red in its low byte, so this value reads back as 0xFFFF0000 from the ARGB texels
// and pixels the tests compare.
constexpr COLORREF kRed = 0x000000FF;

// The helper fills just the square; the black around it comes from the colour given to Frame, so
// it has to be called inside Frame(0x000000, ...). Eight pixels from 4 cover 4 to 11, which is why
// texel (11, 11) is expected red.
class BackBufferCopy : public BlitTest {
protected:
    // Black, with a red square at (4, 4) to (12, 12).
    void DrawBlackAndRed() { EXPECT_EQ(screen->FillRect(4, 4, 8, 8, kRed), 1); }
};

TEST_F(BackBufferCopy, OpaqueBlackArrivesAsTransparentBlack)
{
    // The destination starts opaque blue, a colour the frame never holds, so a texel the copy
    // missed could not pass for either expected value.
    TextureSurfaceBase* managed = LoadedSurface(true, 16, 16, Uniform(0xFF0000FF));
    ASSERT_NE(managed, nullptr);
    Frame(0x000000, [&] {
        DrawBlackAndRed();
        // Transparency, effect, parameter and flags are given values other than zero on purpose:
        // the texels expected below are those of a plain copy, so these arguments must not
        // influence it.
        EXPECT_EQ(screen->Blit(managed, 0, 0, 0, 0, 16, 16, 1, 0x1002, 0x12345678, 0x32), 1);
    });
    const Texels texels = LockedTexels(managed->texture);
    EXPECT_EQ(texels.At(0, 0), 0x00000000u);
    EXPECT_EQ(texels.At(3, 12), 0x00000000u);
    EXPECT_EQ(texels.At(4, 4), 0xFFFF0000u);
    EXPECT_EQ(texels.At(11, 11), 0xFFFF0000u);
}

// Into a default-pool texture, drawn again over green: the black part shows the green.
TEST_F(BackBufferCopy, TheCopyDrawsAgainWithItsTransparency)
{
    TextureSurfaceBase* surface = LoadedSurface(false, 16, 16, Uniform(0xFF0000FF));
    ASSERT_NE(surface, nullptr);
    Frame(0x000000, [&] {
        DrawBlackAndRed();
        // The rectangle takes in texels 2 to 13 in both directions, leaving a blue border two
        // texels wide on every side of the surface.
        EXPECT_EQ(screen->Blit(surface, 2, 2, 2, 2, 12, 12, 0, 0, 0, 0), 1);
    });
    // Drawn at (20, 20), texel n lands on pixel 20 + n: pixel 22 is the first copied texel, 24 and
    // 31 are the red square's edges, and 33 is texel 13, the last one copied and black in the
    // source.
    Frame(0x00FF00, [&] { EXPECT_EQ(surface->Blit(screen, 20, 20, 0, 0, 16, 16, 1, 0, 0, 0), 1); });
    const rig::Image pixels = BackBuffer();
    EXPECT_TRUE(Near(pixels.At(20, 20), 0xFF0000FF, 0));  // outside the copied rectangle
    EXPECT_TRUE(Near(pixels.At(22, 22), 0xFF00FF00, 0));
    EXPECT_TRUE(Near(pixels.At(24, 24), 0xFFFF0000, 0));
    EXPECT_TRUE(Near(pixels.At(31, 31), 0xFFFF0000, 0));
    EXPECT_TRUE(Near(pixels.At(33, 33), 0xFF00FF00, 0));
}

TEST_F(BackBufferCopy, TheSceneIsEndedAndBegunAgainWithTheBatchClosed)
{
    TextureSurfaceBase* managed = LoadedSurface(true, 16, 16, Uniform(0xFF0000FF));
    ASSERT_NE(managed, nullptr);
    Frame(0x000000, [&] {
        // This draw leaves the sprite batch open, which the next line insists on; without it the
        // later check that the copy closed the batch would prove nothing.
        EXPECT_EQ(managed->Blit(screen, 40, 40, 0, 0, 16, 16, 1, 0, 0, 0), 1);
        ASSERT_TRUE(screen->spriteOpen);
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->Blit(managed, 0, 0, 0, 0, 16, 16, 0, 0, 0, 0), 1);
        EXPECT_FALSE(screen->spriteOpen);
        // The nesting count has to be back at 1, since the frame around this body still has its
        // own end of scene to come.
        EXPECT_EQ(screen->sceneNesting, 1);
        // The filter keeps the three methods in call order, so the size and the names together
        // prove that the render target is fetched between the end and the new beginning, with no
        // second cycle.
        const std::vector<rig::Call> calls = rig::Calls(rig::Api::Device, {"EndScene", "GetRenderTarget", "BeginScene"}, mark);
        ASSERT_EQ(calls.size(), 3u) << rig::Describe(calls);
        EXPECT_STREQ(calls[0].method, "EndScene");
        EXPECT_STREQ(calls[1].method, "GetRenderTarget");
        EXPECT_STREQ(calls[2].method, "BeginScene");
        if constexpr (!kDirect3D8) {
            EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "End", mark), 1);
        }
    });
    // Outside a scene nothing is ended or begun.
    const rig::Mark mark = rig::Now();
    // The copy still answers 1 here, so it does not depend on a scene being open.
    EXPECT_EQ(screen->Blit(managed, 0, 0, 0, 0, 16, 16, 0, 0, 0, 0), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "EndScene", mark), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "BeginScene", mark), 0);
}

// The pixels come from the current screen's render target; the scene is this screen's.
TEST_F(BackBufferCopy, ThePixelsComeFromTheCurrentScreen)
{
    TextureSurfaceBase* managed = LoadedSurface(true, 16, 16, Uniform(0xFF0000FF));
    ASSERT_NE(managed, nullptr);
    rig::Window otherWindow{64, 64};
    ScreenSurface* current = AttachedScreen(otherWindow);
    ASSERT_NE(current, nullptr);
    // From here the two roles are split: Blit is called on the fixture's screen, while the
    // thread's current screen is the second one, with a device of its own to tell the calls apart.
    current->MakeCurrent();
    Frame(0x000000, [&] {
        const rig::Mark mark = rig::Now();
        screen->Blit(managed, 0, 0, 0, 0, 16, 16, 0, 0, 0, 0);
        const std::vector<rig::Call> targets = rig::Calls(rig::Api::Device, "GetRenderTarget", mark);
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_EQ(targets[0].object, current->device);
        const std::vector<rig::Call> scenes = rig::Calls(rig::Api::Device, {"EndScene", "BeginScene"}, mark);
        ASSERT_EQ(scenes.size(), 2u);
        EXPECT_EQ(scenes[0].object, screen->device);
        EXPECT_EQ(scenes[1].object, screen->device);
    });
    screen->MakeCurrent();
}

// A texture surface that has no texture yet builds it from its own pixels first.
TEST_F(BackBufferCopy, ADestinationWithoutTextureUploadsItsOwnPixels)
{
    TextureSurfaceBase* managed = NewTextureSurface(true, 16, 16);
    ASSERT_NE(managed, nullptr);
    ASSERT_EQ(managed->texture, nullptr);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ZovsSurfaceRow(managed, y)[x * 4 + 1] = 0xFF;  // green
    // The 4 x 4 copy covers texels 4 to 7, all within the red square. Texels (0, 0) and (8, 8) lie
    // outside it and must keep the uploaded green, which shows that the upload came before the
    // copy.
    Frame(0x000000, [&] {
        DrawBlackAndRed();
        EXPECT_EQ(screen->Blit(managed, 4, 4, 4, 4, 4, 4, 0, 0, 0, 0), 1);
    });
    EXPECT_EQ(ZovsLockCount(managed), 1);
    ASSERT_NE(managed->texture, nullptr);
    EXPECT_TRUE(managed->ownsTexture);
    const Texels texels = LockedTexels(managed->texture);
    EXPECT_EQ(texels.At(0, 0), 0xFF00FF00u);
    EXPECT_EQ(texels.At(4, 4), 0xFFFF0000u);
    EXPECT_EQ(texels.At(8, 8), 0xFF00FF00u);

    // Own pixels that cannot be uploaded leave the copy undone.
    TextureSurfaceBase* tooWide = NewTextureSurface(true, 32, 4);
    ASSERT_NE(tooWide, nullptr);
    // A limit of 16 against a width of 32 makes the upload fail. The copy must then give up before
    // asking for the render target, and the surface stays without a texture.
    screen->maxTextureWidth = 16;
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->Blit(tooWide, 0, 0, 0, 0, 4, 4, 0, 0, 0, 0), 0);
    EXPECT_EQ(tooWide->texture, nullptr);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "GetRenderTarget", mark), 0);
}

// Each case injects one failure between the drawing and the copy, then checks the answer, the
// scene calls, the references and the texels. A failure found before the scene is ended must cause
// no scene calls; a later one must still begin the scene again.
TEST_F(BackBufferCopy, EveryFailureAnswersZeroWithNothingLeftReferenced)
{
    TextureSurfaceBase* managed = LoadedSurface(true, 16, 16, Uniform(0xFF0000FF));
    ASSERT_NE(managed, nullptr);
    ScreenSurface* deviceless = NewScreen();
    ASSERT_NE(deviceless, nullptr);
    const struct {
        const char* name;
        std::function<void()> inject;
        bool sceneCycled;  // the failure comes after the scene was ended
    } cases[] = {
        {"no current screen", [] { registry::SetThreadScreen(nullptr); }, false},
        {"current screen without device", [&] { deviceless->MakeCurrent(); }, false},
        {"render target", [] { rig::Fail(rig::Api::Device, "GetRenderTarget", D3DERR_INVALIDCALL); }, true},
        {"texture level", [] { rig::Fail(rig::Api::Texture, "GetSurfaceLevel", D3DERR_INVALIDCALL); }, true},
        {"load", [] {
             // Our D3DX8 layer reads and writes through locks, or copies where it cannot lock.
             if constexpr (kDirect3D8) {
                 rig::Fail(rig::Api::Surface, "LockRect", D3DERR_INVALIDCALL);
                 rig::Fail(rig::Api::Device, "CopyRects", D3DERR_INVALIDCALL);
             } else rig::Fail(rig::Api::Function, "D3DXLoadSurfaceFromSurface", D3DERR_INVALIDCALL);
         }, true},
        {"rectangle beyond the texture", [] {}, true},
    };
    // The snapshot is taken once, before the loop, so a case that altered the texture would also
    // show up in the cases after it.
    const Texels before = LockedTexels(managed->texture);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frame(0x000000, [&] {
            DrawBlackAndRed();
            c.inject();
            // This case needs no injected failure: 17 columns do not fit a texture 16 wide, so the
            // rectangle itself is what gets refused.
            const int width = std::string(c.name) == "rectangle beyond the texture" ? 17 : 16;
            const rig::Mark mark = rig::Now();
            EXPECT_EQ(screen->Blit(managed, 0, 0, 0, 0, width, 16, 0, 0, 0, 0), 0);
            // The rules go before the frame ends and before the texels are locked, or an injected
            // failure could strike those calls too. Making the screen current again undoes the
            // first two cases.
            rig::ClearRules();
            screen->MakeCurrent();
            EXPECT_EQ(rig::CountCalls(rig::Api::Device, "EndScene", mark), c.sceneCycled ? 1 : 0);
            EXPECT_EQ(rig::CountCalls(rig::Api::Device, "BeginScene", mark), c.sceneCycled ? 1 : 0);
            EXPECT_EQ(screen->sceneNesting, 1);
            // No surface may outlive the call, neither the render target nor the texture level,
            // and the one reference left on the texture is the one its texture surface holds.
            EXPECT_EQ(LiveSurfaces(), 0);
            EXPECT_EQ(rig::ProxyReferences(managed->texture), 1);
        });
        EXPECT_EQ(LockedTexels(managed->texture).rows, before.rows);
    }
}

}  // namespace
}  // namespace blit_test
