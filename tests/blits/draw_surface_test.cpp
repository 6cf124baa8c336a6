// Host surfaces drawn onto the screen: nothing uploaded when nothing would show, the
// upload's refusals, the temporary texture kept only by the draw's own reference, and
// the pixels of plain, transparent, stretched and tiled draws.
#include <functional>

#include "tests/blits/blit_test_support.h"

namespace blit_test {
namespace {

constexpr COLORREF kMagentaKey = 0x00FF00FF;

// Blue and magenta squares of two pixels.
std::uint32_t Checks(int x, int y)
{
    return ((x / 2 + y / 2) % 2) != 0 ? 0xFFFF00FF : 0xFF0000FF;
}

class DrawSurfaceTest : public BlitTest {
protected:
    using Draw = std::function<int(SurfaceImpl* src, std::uint32_t effect, std::uint32_t param)>;

    // DrawSurface, DrawSurfaceStretched and DrawSurfaceTransformed of one 8 x 8 rectangle.
    std::vector<std::pair<const char*, Draw>> Draws()
    {
        return {
            {"DrawSurface",
             [this](SurfaceImpl* src, std::uint32_t effect, std::uint32_t param) {
                 return screen->DrawSurface(src, 0, 0, 0, 0, 8, 8, 1, effect, param, 0);
             }},
            {"DrawSurfaceStretched",
             [this](SurfaceImpl* src, std::uint32_t effect, std::uint32_t param) {
                 return screen->DrawSurfaceStretched(src, 0, 0, 16, 16, 0, 0, 8, 8, 1, effect, param, 0);
             }},
            {"DrawSurfaceTransformed",
             [this](SurfaceImpl* src, std::uint32_t effect, std::uint32_t param) {
                 POINT hotspot{4, 4};
                 return screen->DrawSurfaceTransformed(src, 20.0f, 20.0f, 2.0f, 2.0f, 0, 0, 8, 8, &hotspot, 30.0f, 1,
                                                       effect, param, 0);
             }},
        };
    }
};

TEST_F(DrawSurfaceTest, NothingToDrawAnswersOneWithoutLockingTheSurface)
{
    EffectRecord* clear = NewRecord(nullptr);
    clear->colour = 0x00FFFFFF;
    const struct {
        std::uint32_t effect;
        std::uint32_t param;
    } cases[] = {
        {drawing_test::kShader, drawing_test::RecordParam(clear)},  // a shader record whose colour has alpha 0
        {0x1000, 0x00FF0000},       // the colour bit with alpha 0, whatever the code
        {0x1009, 0x00FFFFFF},
        {0x100B, 0x00000000},
        {0x1002, 0x00123456},
        {1, 128},                   // semi-transparency 128, with or without the colour bit
        {0x1001, 128},
    };
    for (const auto& [name, draw] : Draws()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << name << std::hex << " effect 0x" << c.effect << " param 0x" << c.param);
            SurfaceImpl* source = NewMemorySurface(8, 8, Uniform(0xFF0000FF));
            Frame(0x000000, [&] {
                const rig::Mark mark = rig::Now();
                EXPECT_EQ(draw(source, c.effect, c.param), 1);
                EXPECT_EQ(ZovsLockCount(source), 0);
                EXPECT_EQ(TextureCreations(mark), 0);
            });
        }
    }
}

// Semi-transparency with the colour bit and a clear colour is left to the draw: the
// surface is uploaded.
TEST_F(DrawSurfaceTest, SemiTransparencyWithAClearColourIsUploaded)
{
    for (const auto& [name, draw] : Draws()) {
        SCOPED_TRACE(name);
        SurfaceImpl* source = NewMemorySurface(8, 8, Uniform(0xFF0000FF));
        Frame(0x000000, [&] { EXPECT_EQ(draw(source, 0x1001, 0x00FFFFFF), 1); });
        EXPECT_EQ(ZovsLockCount(source), 1);
    }
}

TEST_F(DrawSurfaceTest, WithoutADeviceNothingIsUploaded)
{
    ScreenSurface* deviceless = NewScreen();
    ASSERT_NE(deviceless, nullptr);
    SurfaceImpl* source = NewMemorySurface(8, 8, Uniform(0xFF0000FF));
    EXPECT_EQ(deviceless->DrawSurface(source, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    EXPECT_EQ(deviceless->DrawSurfaceStretched(source, 0, 0, 8, 8, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    POINT hotspot{0, 0};
    EXPECT_EQ(deviceless->DrawSurfaceTransformed(source, 0, 0, 1, 1, 0, 0, 8, 8, &hotspot, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(ZovsLockCount(source), 0);
}

// The rectangle goes to the upload as given: one above the texture limits, one leaving
// the source and a failing texture creation all answer 0 and draw nothing.
TEST_F(DrawSurfaceTest, RefusedUploadsAnswerZero)
{
    SurfaceImpl* source = NewMemorySurface(32, 32, Uniform(0xFF0000FF));
    screen->maxTextureWidth = 16;
    screen->maxTextureHeight = 8;
    const struct {
        const char* name;
        int sx, sy, w, h;
        bool failCreation;
    } cases[] = {
        {"wider than the limit", 0, 0, 17, 8, false},
        {"taller than the limit", 0, 0, 16, 9, false},
        {"leaving the source", 20, 0, 16, 8, false},
        {"negative corner", -1, 0, 4, 4, false},
        {"texture creation fails", 0, 0, 8, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frame(0x000000, [&] {
            if (c.failCreation) FailTextureCreation();
            EXPECT_EQ(screen->DrawSurface(source, 0, 0, c.sx, c.sy, c.w, c.h, 0, 0, 0, 0), 0);
            EXPECT_EQ(screen->DrawSurfaceStretched(source, 0, 0, 32, 32, c.sx, c.sy, c.w, c.h, 1, 0, 0, 0), 0);
            POINT hotspot{0, 0};
            EXPECT_EQ(screen->DrawSurfaceTransformed(source, 0, 0, 1, 1, c.sx, c.sy, c.w, c.h, &hotspot, 0, 0, 0, 0, 0), 0);
            rig::ClearRules();
            EXPECT_EQ(screen->sceneTextures.Count(), 0);
        });
        EXPECT_TRUE(Near(BackBuffer().At(2, 2), 0xFF000000, 0));
    }
}

// The operation lets its texture go before it answers; only a draw that keeps it for
// the scene still holds it, whatever flag 0x10 says, until the scene ends.
TEST_F(DrawSurfaceTest, TheTemporaryTextureIsHeldOnlyByTheScene)
{
    SurfaceImpl* source = NewMemorySurface(8, 8, Uniform(0xFF0000FF));
    const struct {
        const char* name;
        std::function<int()> draw;
    } cases[] = {
        {"DrawSurface", [&] { return screen->DrawSurface(source, 0, 0, 0, 0, 8, 8, 1, 0, 0, 0); }},
        {"DrawSurface 0x10", [&] { return screen->DrawSurface(source, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0x10); }},
        {"DrawSurfaceStretched 0x10",
         [&] { return screen->DrawSurfaceStretched(source, 0, 0, 16, 16, 0, 0, 8, 8, 1, 0, 0, 0x10); }},
        {"DrawSurfaceTransformed 0x10",
         [&] {
             POINT hotspot{4, 4};
             return screen->DrawSurfaceTransformed(source, 20, 20, 0.5f, 2, 0, 0, 8, 8, &hotspot, 90, 1, 0, 0, 0x10);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t proxies = rig::Proxies(rig::Api::Texture).size();
        screen->BeginRender(1, 0);
        EXPECT_EQ(c.draw(), 1);
        EXPECT_EQ(LiveTexturesMadeSince(proxies), 1);
        ASSERT_EQ(screen->sceneTextures.Count(), 1);
        // The batch drawn out: our D3DX8 sprite holds what it has queued.
        screen->EndSpriteBatch();
        EXPECT_EQ(rig::ProxyReferences(*screen->sceneTextures.Cell(0)), 1);
        screen->EndRender();
        EXPECT_EQ(LiveTexturesMadeSince(proxies), 0);
        // Outside a scene the draw answers 0, and the texture is gone all the same.
        EXPECT_EQ(c.draw(), 0);
        EXPECT_EQ(LiveTexturesMadeSince(proxies), 0);
    }
}

TEST_F(DrawSurfaceTest, ATransparentColourShowsWhatLiesUnder)
{
    SurfaceImpl* source = NewMemorySurface(8, 8, Checks);
    ZovsSetTransparentColor(source, kMagentaKey);
    Frame(0x00FF00, [&] {
        EXPECT_EQ(screen->DrawSurface(source, 10, 10, 0, 0, 8, 8, 1, 0, 0, 0), 1);
        EXPECT_EQ(screen->DrawSurface(source, 30, 10, 0, 0, 8, 8, 0, 0, 0, 0), 1);
        EXPECT_EQ(screen->DrawSurfaceStretched(source, 50, 10, 16, 16, 0, 0, 8, 8, 1, 0, 0, 0), 1);
    });
    const rig::Image pixels = BackBuffer();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool magenta = Checks(x, y) == 0xFFFF00FF;
            EXPECT_TRUE(Near(pixels.At(10 + x, 10 + y), magenta ? 0xFF00FF00 : 0xFF0000FF, 0)) << x << ", " << y;
            EXPECT_TRUE(Near(pixels.At(30 + x, 10 + y), Checks(x, y), 0)) << x << ", " << y;
            EXPECT_TRUE(Near(pixels.At(50 + 2 * x, 10 + 2 * y), magenta ? 0xFF00FF00 : 0xFF0000FF, 0));
        }
}

// The hot spot counts from the uploaded rectangle's corner: (sx, sy) of the source.
TEST_F(DrawSurfaceTest, TheTransformedHotSpotCountsFromTheUploadedRectangle)
{
    SurfaceImpl* source = NewMemorySurface(16, 16, Pattern);
    POINT hotspot{2, 3};
    POINT corner{0, 0};
    Frame(0x000000, [&] {
        EXPECT_EQ(screen->DrawSurfaceTransformed(source, 40, 30, 1, 1, 4, 6, 8, 8, &hotspot, 0, 0, 0, 0, 0), 1);
        EXPECT_EQ(screen->DrawSurfaceTransformed(source, 100, 60, 2, 2, 0, 0, 8, 8, &corner, 0, 1, 0, 0, 0), 1);
    });
    const rig::Image pixels = BackBuffer();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            EXPECT_TRUE(Near(pixels.At(38 + x, 27 + y), Pattern(4 + x, 6 + y), 0)) << x << ", " << y;
            EXPECT_TRUE(Near(pixels.At(100 + 2 * x, 60 + 2 * y), Pattern(x, y), 0)) << x << ", " << y;
        }
    EXPECT_TRUE(Near(pixels.At(37, 27), 0xFF000000, 0));
    EXPECT_TRUE(Near(pixels.At(46, 35), 0xFF000000, 0));
}

// DrawFlags pass on but for 0x10: smoothing, the copy and tiling.
TEST_F(DrawSurfaceTest, StretchedFlagsPassOn)
{
    SurfaceImpl* source = NewMemorySurface(8, 8, [](int x, int y) { return Argb(0xFF, x * 30, y * 30, 0x80); });
    Frame(0x000000, [&] {
        EXPECT_EQ(screen->DrawSurfaceStretched(source, 0, 0, 16, 16, 0, 0, 8, 8, 1, 0, 0, 0x03), 1);
        EXPECT_EQ(screen->filterState, screen->textureFilter);
        EXPECT_EQ(screen->DrawSurfaceStretched(source, 0, 0, 16, 16, 0, 0, 8, 8, 1, 0, 0, 0), 1);
        EXPECT_EQ(screen->filterState, 1);
        EXPECT_EQ(screen->DrawSurfaceStretched(source, 40, 40, 24, 16, 0, 0, 8, 8, 1, 0, 0, 0x24), 1);
        EXPECT_EQ(screen->srcBlendState, 2);
        EXPECT_EQ(screen->destBlendState, 1);
    });
    const rig::Image pixels = BackBuffer();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            EXPECT_TRUE(Near(pixels.At(40 + x, 40 + y), Argb(0xFF, (x % 8) * 30, (y % 8) * 30, 0x80), 0)) << x << ", " << y;
}

}  // namespace
}  // namespace blit_test
