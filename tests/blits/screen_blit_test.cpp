// The screen as a blit source: the semi-transparency rule, the pushed render target
// drawn onto the destination inside its brackets, read back into a memory destination
// within the pushed texture, and no blit without a pushed target but the copy into
// texture surfaces.
#include <string>
#include <vector>

#include "driver/textures/render_target_surface.h"
#include "tests/blits/blit_test_support.h"

namespace blit_test {
namespace {

using Log = std::vector<std::string>;

// A destination that notes the brackets asked of it; its BeginDraw answers `drawer`.
class BracketSpy final : public SurfaceImpl {
public:
    BracketSpy(int kind, ScreenSurface* drawer) : kind_(kind), drawer_(drawer) {}
    ~BracketSpy() = default;

    int GetKindId() override { return kind_; }
    ScreenSurface* BeginDraw() override
    {
        log.push_back("BeginDraw");
        return drawer_;
    }
    int EndDraw() override
    {
        log.push_back("EndDraw");
        return 0;
    }
    int BeginRender(int clear, COLORREF colour) override
    {
        log.push_back("BeginRender(" + std::to_string(clear) + ", " + std::to_string(colour) + ")");
        return 1;
    }
    int EndRender() override
    {
        log.push_back("EndRender");
        return 0;
    }

    Log log;

private:
    int kind_;
    ScreenSurface* drawer_;
};

constexpr int kHostKind = 1;

class ScreenBlit : public BlitTest {
protected:
    // A pushed render target of this size, cleared to `argb`.
    api::Texture* PushCleared(int width, int height, std::uint32_t argb)
    {
        api::Texture* target = MakeRenderTargetTexture(width, height);
        if (target == nullptr) return nullptr;
        PushTarget(target);
        rig::QuietScope quiet;
        screen->device->Clear(0, nullptr, D3DCLEAR_TARGET, argb, 1.0f, 0);
        return target;
    }
};

TEST_F(ScreenBlit, SemiTransparency128AnswersOneAndDrawsNothing)
{
    SurfaceImpl* memory = NewMemorySurface(8, 8, Uniform(0));
    for (const bool pushed : {false, true}) {
        SCOPED_TRACE(pushed ? "pushed target" : "nothing pushed");
        if (pushed) {
            ASSERT_NE(PushCleared(16, 16, 0xFF000000), nullptr);
        }
        for (SurfaceImpl* dest : {static_cast<SurfaceImpl*>(screen), memory}) {
            const rig::Mark mark = rig::Now();
            EXPECT_EQ(screen->Blit(dest, 0, 0, 0, 0, 8, 8, 0, 1, 128, 0), 1);
            EXPECT_EQ(screen->BlitStretched(dest, 0, 0, 16, 16, 0, 0, 8, 8, 0, 1, 128, 0), 1);
            EXPECT_EQ(rig::AllCalls(mark).size(), 0u) << rig::Describe(rig::AllCalls(mark));
            EXPECT_EQ(ZovsLockCount(memory), 0);
        }
    }
    PopTarget();
}

// Semi-transparency 0 is no ink at all, so the plain draw may take the fast path; with
// the colour bit the word passes as it is, and an ink never takes it.
TEST_F(ScreenBlit, SemiTransparencyZeroDrawsWithoutInk)
{
    ASSERT_NE(PushCleared(16, 16, 0xFF000000), nullptr);
    const struct {
        std::uint32_t effect;
        bool fastPath;
    } cases[] = {{1, true}, {0x1001, false}, {0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.effect);
        rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->Blit(screen, 0, 0, 0, 0, 8, 8, 0, c.effect, 0, 0), 1);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, kCopyMethod, mark) > 0, c.fastPath);
        mark = rig::Now();
        EXPECT_EQ(screen->BlitStretched(screen, 0, 0, 8, 8, 0, 0, 8, 8, 0, c.effect, 0, 0), 1);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, kCopyMethod, mark) > 0, c.fastPath);
    }
    PopTarget();
}

// A render-target destination gets a render bracket of its own inside the drawing one;
// both are closed whatever the draw answers.
TEST_F(ScreenBlit, DestinationBracketsAreClosedWhateverTheDrawAnswers)
{
    ASSERT_NE(PushCleared(16, 16, 0xFF000000), nullptr);
    ScreenSurface* deviceless = NewScreen();
    ASSERT_NE(deviceless, nullptr);
    const Log renderTarget = {"BeginDraw", "BeginRender(0, 0)", "EndRender", "EndDraw"};
    const Log other = {"BeginDraw", "EndDraw"};
    const struct {
        int kind;
        ScreenSurface* drawer;
        int answer;
        const Log& log;
    } cases[] = {
        {RenderTargetSurface::kKindNumber, screen, 1, renderTarget},
        {RenderTargetSurface::kKindNumber, deviceless, 0, renderTarget},
        {kHostKind, screen, 1, other},
        {TextureSurface::kKindNumber, deviceless, 0, other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " answer " << c.answer);
        BracketSpy blitDest(c.kind, c.drawer);
        EXPECT_EQ(screen->Blit(&blitDest, 0, 0, 0, 0, 8, 8, 1, 0, 0, 0), c.answer);
        EXPECT_EQ(blitDest.log, c.log);
        BracketSpy stretchedDest(c.kind, c.drawer);
        EXPECT_EQ(screen->BlitStretched(&stretchedDest, 0, 0, 16, 16, 0, 0, 8, 8, 1, 0, 0, 0), c.answer);
        EXPECT_EQ(stretchedDest.log, c.log);
    }
    PopTarget();
}

// The pushed texture is the screen's picture: it lands on the destination.
TEST_F(ScreenBlit, ThePushedTargetIsDrawnOntoTheDestination)
{
    api::Texture* target = PushCleared(16, 16, 0xFF20A040);
    ASSERT_NE(target, nullptr);
    PopTarget();
    // Drawn by a second push of the same texture into another target.
    api::Texture* other = MakeRenderTargetTexture(32, 32);
    ASSERT_NE(other, nullptr);
    PushTarget(other);
    {
        rig::QuietScope quiet;
        screen->device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    }
    screen->PushRenderTarget(target);
    BracketSpy dest(kHostKind, screen);
    EXPECT_EQ(screen->Blit(&dest, 4, 4, 0, 0, 8, 8, 1, 0, 0, 0x10), 1);
    EXPECT_EQ(screen->BlitStretched(&dest, 16, 16, 16, 8, 0, 0, 8, 8, 1, 0, 0, 0x10), 1);
    screen->PopRenderTarget();
    screen->EndSpriteBatch();
    const rig::Image picture = TextureImage(other);
    EXPECT_TRUE(Near(picture.At(4, 4), 0xFF20A040, 0));
    EXPECT_TRUE(Near(picture.At(11, 11), 0xFF20A040, 0));
    EXPECT_TRUE(Near(picture.At(12, 12), 0xFF000000, 0));
    EXPECT_TRUE(Near(picture.At(31, 23), 0xFF20A040, 0));
    EXPECT_TRUE(Near(picture.At(15, 23), 0xFF000000, 0));
    PopTarget();
}

// The read-back of a pushed target smaller than the request stops at its edges.
TEST_F(ScreenBlit, BlitIntoMemoryReadsOnlyInsideThePushedTexture)
{
    ASSERT_NE(PushCleared(8, 8, 0xFF336699), nullptr);
    constexpr std::uint32_t kMarker = 0x00ABCDEF;
    const struct {
        int dx, dy, sx, sy, w, h;
        int answer;
        int writtenRight, writtenBottom;  // exclusive; written from (dx, dy)
    } cases[] = {
        {0, 0, 0, 0, 16, 16, 1, 8, 8},
        {2, 3, 4, 0, 16, 16, 1, 6, 11},
        {0, 0, 8, 0, 4, 4, 0, 0, 0},  // wholly outside the pushed texture
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from (" << c.sx << ", " << c.sy << ")");
        SurfaceImpl* memory = NewMemorySurface(16, 16, Uniform(kMarker));
        EXPECT_EQ(screen->Blit(memory, c.dx, c.dy, c.sx, c.sy, c.w, c.h, 0, 0, 0, 0), c.answer);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool written = x >= c.dx && x < c.writtenRight && y >= c.dy && y < c.writtenBottom;
                ASSERT_EQ(MemoryPixel(memory, x, y) & 0xFFFFFF, written ? 0x336699u : kMarker) << x << ", " << y;
            }
        EXPECT_EQ(ZovsLockDepth(memory), 0);
    }
    PopTarget();
}

TEST_F(ScreenBlit, BlitStretchedNeedsAPushedTargetAndADrawingDestination)
{
    SurfaceImpl* memory = NewMemorySurface(8, 8, Uniform(0));
    EXPECT_EQ(screen->BlitStretched(screen, 0, 0, 8, 8, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    EXPECT_EQ(screen->BlitStretched(memory, 0, 0, 8, 8, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    ASSERT_NE(PushCleared(8, 8, 0xFF336699), nullptr);
    EXPECT_EQ(screen->BlitStretched(memory, 0, 0, 8, 8, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    EXPECT_EQ(ZovsLockCount(memory), 0);
    PopTarget();
}

// Without a pushed target only texture surfaces take the copy from the back buffer.
TEST_F(ScreenBlit, WithNothingPushedOnlyTextureSurfacesAreDestinations)
{
    SurfaceImpl* memory = NewMemorySurface(8, 8, Uniform(0));
    BracketSpy renderTarget(RenderTargetSurface::kKindNumber, screen);
    Frame(0x102030, [&] {
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->Blit(screen, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0), 0);
        EXPECT_EQ(screen->Blit(&renderTarget, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0), 0);
        EXPECT_EQ(screen->Blit(memory, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0), 0);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, nullptr, mark), 0) << rig::Describe(rig::AllCalls(mark));
    });
    EXPECT_TRUE(renderTarget.log.empty());
    EXPECT_EQ(ZovsLockCount(memory), 0);
}

}  // namespace
}  // namespace blit_test
