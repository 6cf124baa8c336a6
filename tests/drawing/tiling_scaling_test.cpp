// Tiled and stretched draws: where the tiles go and how many, the last row and column
// not cut, the filter of a scaled draw and what each filter does to the pixels.
#include <algorithm>

#include "tests/drawing/drawing_test_support.h"

namespace drawing_test {
namespace {

constexpr std::uint32_t kBackground = 0x102030;
constexpr int kPoint = 1;

// Every texel its own colour, so a pixel tells which texel it shows.
std::uint32_t Pattern(int x, int y)
{
    return Argb(0xFF, static_cast<std::uint32_t>(x * 8), static_cast<std::uint32_t>(y * 8), 0x80);
}

class Tiling : public DrawingTest {};

TEST_F(Tiling, EightTilesCoverOneHundredByFifty)
{
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    ASSERT_NE(texture, nullptr);
    SpriteLog& sprites = LogSprites();
    screen->SetFilterThroughCache(kPoint);
    rig::Mark mark = 0;
    Frame(kBackground, [&] {
        mark = rig::Now();
        EXPECT_EQ(screen->DrawTexture(10, 20, 100, 50, texture, 0, 0, 32, 32, 1, 0, 0, 0x20), 1);
    });
    ASSERT_EQ(sprites.draws.size(), 8u);
    int i = 0;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column, ++i) {
            const SpriteDraw& draw = sprites.draws[i];
            EXPECT_EQ(draw.x, 10.0f + 32.0f * column) << i;
            EXPECT_EQ(draw.y, 20.0f + 32.0f * row) << i;
            EXPECT_EQ(draw.scaleX, 1.0f);
            EXPECT_EQ(draw.scaleY, 1.0f);
            EXPECT_EQ(draw.source.left, 0);
            EXPECT_EQ(draw.source.top, 0);
            EXPECT_EQ(draw.source.right, 32);
            EXPECT_EQ(draw.source.bottom, 32);
            EXPECT_EQ(draw.texture, rig::Real(texture));
        }
    }
    // Unscaled: the filter is left as it was (the Direct3D 8 sprite's begin sets its own
    // linear filters, and the cache says so).
    EXPECT_EQ(screen->filterState, kDirect3D8 ? D3DTEXF_LINEAR : kPoint);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "SetSamplerState", mark), 0);
    }

    const rig::Image image = BackBuffer();
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column)
            for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {13, 7}})
                EXPECT_TRUE(Near(image.At(10 + 32 * column + x, 20 + 32 * row + y), Pattern(x, y), 0))
                    << "tile " << column << "," << row << " texel " << x << "," << y;
    // The last column and row run past the destination to a whole tile, and no further.
    EXPECT_TRUE(Near(image.At(10 + 128, 20), 0xFF000000 | kBackground, 0));
    EXPECT_TRUE(Near(image.At(10, 20 + 64), 0xFF000000 | kBackground, 0));
    EXPECT_TRUE(Near(image.At(9, 20), 0xFF000000 | kBackground, 0));
}

// A destination of billions of tiles of a tiny source: the tiles that reach the back
// buffer give the pixels of a draw of just those, and the ones far outside are not drawn.
TEST_F(Tiling, TilesFarOutsideTheTargetAreLeftOut)
{
    constexpr int kSide = 4;
    api::Texture* texture = MakeTexture(kSide, kSide, Pattern);
    ASSERT_NE(texture, nullptr);
    SpriteLog& sprites = LogSprites();
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(0, 0, kWidth + kSide, kHeight + kSide, texture, 0, 0, kSide, kSide, 1, 0, 0, 0x20), 1);
    });
    const rig::Image covered = BackBuffer();
    const std::size_t coveringTiles = sprites.draws.size();
    ASSERT_EQ(coveringTiles, static_cast<std::size_t>((kWidth / kSide + 1) * (kHeight / kSide + 1)));

    struct Case {
        const char* name;
        int dx, dy, dw, dh;
    };
    const Case cases[] = {
        {"from the corner to past every edge", 0, 0, 1 << 30, 1 << 30},
        {"from far above and left", -(1 << 28), -(1 << 28), 0x7FFFFFFF, 0x7FFFFFFF},
        {"from far left, one row", -(1 << 28), 0, 0x7FFFFFFF, kSide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprites.draws.clear();
        Frame(kBackground, [&] {
            EXPECT_EQ(screen->DrawTexture(c.dx, c.dy, c.dw, c.dh, texture, 0, 0, kSide, kSide, 1, 0, 0, 0x20), 1);
        });
        EXPECT_LE(sprites.draws.size(), static_cast<std::size_t>((kWidth / kSide + 4) * (kHeight / kSide + 4)));
        const rig::Image image = BackBuffer();
        const int rows = c.dh == kSide ? kSide : kHeight;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < kWidth; ++x)
                ASSERT_EQ(image.At(x, y), covered.At(x, y)) << x << ", " << y;
    }
}

TEST_F(Tiling, OpaqueTilesGoThroughTheSpriteWithBlendingOff)
{
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    ASSERT_NE(texture, nullptr);
    SpriteLog& sprites = LogSprites();
    Frame(kBackground, [&] {
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->DrawTexture(0, 0, 64, 64, texture, 0, 0, 32, 32, 0, 0, 0, 0x20), 1);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, kDirect3D8 ? "CopyRects" : "StretchRect", mark), 0);
        EXPECT_FALSE(screen->alphaBlendState);
        const std::vector<std::string> states = CachedStateCalls(mark);
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), "blend=0");
    });
    EXPECT_EQ(sprites.draws.size(), 4u);
}

// A source of no width or height gives no tile, as an empty destination does: the
// draw sets its states, keeps the texture and answers 1.
TEST_F(Tiling, EmptyTilingsDrawNothingAndKeepTheTexture)
{
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    ASSERT_NE(texture, nullptr);
    SpriteLog& sprites = LogSprites();
    const struct {
        int dw, dh, sw, sh;
    } cases[] = {{100, 50, 0, 32}, {100, 50, 32, 0}, {100, 50, 0, 0}, {0, 50, 32, 32}, {-64, 50, 32, 32}};
    Frame(kBackground, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.dw << "x" << c.dh << " by " << c.sw << "x" << c.sh);
            const long references = rig::ProxyReferences(texture);
            EXPECT_EQ(screen->DrawTexture(10, 10, c.dw, c.dh, texture, 0, 0, c.sw, c.sh, 1, 9, 0, 0x20), 1);
            EXPECT_EQ(rig::ProxyReferences(texture), references + 1);
            EXPECT_EQ(screen->destBlendState, 2);
        }
    });
    EXPECT_TRUE(sprites.draws.empty());
    const rig::Image image = BackBuffer();
    EXPECT_TRUE(Near(image.At(20, 20), 0xFF000000 | kBackground, 0));
}

class Scaling : public DrawingTest {
protected:
    static constexpr std::uint32_t kLeft = 0xFF000000;
    static constexpr std::uint32_t kRight = 0xFFFFFFFF;

    // Two texels, black and white, stretched to 64 x 64 at (16, 16).
    rig::Image Stretched(std::uint32_t flags, int transparent)
    {
        api::Texture* texture = MakeTexture(2, 1, [](int x, int) { return x == 0 ? kLeft : kRight; });
        EXPECT_NE(texture, nullptr);
        Frame(kBackground, [&] {
            EXPECT_EQ(screen->DrawTexture(16, 16, 64, 64, texture, 0, 0, 2, 1, transparent, 0, 0, flags), 1);
        });
        return BackBuffer();
    }
};

TEST_F(Scaling, PointFilterWithoutTheSmoothFlags)
{
    for (int transparent : {1, 0}) {
        SCOPED_TRACE(transparent ? "sprite" : "fast path");
        rig::Mark mark = rig::Now();
        const rig::Image image = Stretched(0, transparent);
        if (transparent) {
            EXPECT_EQ(screen->filterState, kPoint);
            const std::vector<std::string> states = CachedStateCalls(mark);
            ASSERT_GE(states.size(), 2u);
            EXPECT_EQ(std::vector(states.end() - 2, states.end()), (std::vector<std::string>{"mag=1", "min=1"}));
        }
        for (int y : {16, 47, 79}) {
            for (int x = 16; x < 48; ++x) EXPECT_TRUE(Near(image.At(x, y), kLeft, 0)) << x << "," << y;
            for (int x = 48; x < 80; ++x) EXPECT_TRUE(Near(image.At(x, y), kRight, 0)) << x << "," << y;
        }
        EXPECT_TRUE(Near(image.At(80, 16), 0xFF000000 | kBackground, 0));
        EXPECT_TRUE(Near(image.At(16, 80), 0xFF000000 | kBackground, 0));
    }
}

TEST_F(Scaling, SmoothFlagsTakeTheScreensFilter)
{
    for (std::uint32_t flags : {0x01u, 0x02u, 0x03u}) {
        SCOPED_TRACE(testing::Message() << "flags " << flags);
        const rig::Image image = Stretched(flags, 1);
        EXPECT_EQ(screen->filterState, screen->textureFilter);
        // Between the two texels the colours blend.
        int blended = 0;
        for (int x = 16; x < 80; ++x) {
            const std::uint32_t red = (image.At(x, 40) >> 16) & 0xFF;
            if (red > 8 && red < 247) ++blended;
        }
        EXPECT_GT(blended, 4);
        EXPECT_TRUE(Near(image.At(16, 40), kLeft, 0));
        EXPECT_TRUE(Near(image.At(79, 40), kRight, 0));
    }
}

TEST_F(Scaling, TheScaleAndPlacementReachTheSprite)
{
    api::Texture* texture = MakeTexture(32, 16, Pattern);
    ASSERT_NE(texture, nullptr);
    SpriteLog& sprites = LogSprites();
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(8, 12, 96, 8, texture, 4, 2, 24, 8, 1, 0, 0, 0), 1);
        EXPECT_EQ(screen->DrawTexture(40, 50, 24, 8, texture, 4, 2, 24, 8, 1, 0, 0, 0), 1);
    });
    ASSERT_EQ(sprites.draws.size(), 2u);
    EXPECT_EQ(sprites.draws[0].x, 8.0f);
    EXPECT_EQ(sprites.draws[0].y, 12.0f);
    EXPECT_EQ(sprites.draws[0].scaleX, 4.0f);
    EXPECT_EQ(sprites.draws[0].scaleY, 1.0f);
    EXPECT_EQ(sprites.draws[0].source.left, 4);
    EXPECT_EQ(sprites.draws[0].source.right, 28);
    // The transform of the scaled draw was put back before the next one.
    EXPECT_EQ(sprites.draws[1].x, 40.0f);
    EXPECT_EQ(sprites.draws[1].y, 50.0f);
    EXPECT_EQ(sprites.draws[1].scaleX, 1.0f);
#if ZOV_D3D_VERSION == 9
    rig::QuietScope quiet;
    D3DXMATRIX transform;
    ASSERT_EQ(screen->sprite->GetTransform(&transform), D3D_OK);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    EXPECT_TRUE(transform == identity);
#endif
}

}  // namespace
}  // namespace drawing_test
