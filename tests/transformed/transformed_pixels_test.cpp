// Turned and scaled draws read back from the real device: the hot spot lands on (x, y),
// the image is scaled about it and turned counterclockwise on the screen. Both builds
// are held to the same expectations, worked out from the placement rule, with point
// filtering and no tolerance: where these tests look, the two builds agree exactly.
#include <cmath>
#include <numbers>

#include "tests/drawing/drawing_test_support.h"

namespace drawing_test {
namespace {

constexpr std::uint32_t kBackground = 0x102030;
constexpr std::uint32_t kOpaqueBackground = 0xFF000000 | kBackground;
constexpr int kSourceWidth = 32;
constexpr int kSourceHeight = 16;
constexpr int kBlock = 8;

// Blocks of 8 × 8 texels, each its own colour, in a texture with a margin of other
// texels around the source rectangle (4, 2, 32, 16).
constexpr int kMarginX = 4;
constexpr int kMarginY = 2;

std::uint32_t BlockColour(int column, int row)
{
    return Argb(0xFF, 0x30 + 0x40 * static_cast<std::uint32_t>(column), 0x50 + 0x80 * static_cast<std::uint32_t>(row),
                0x90);
}

std::uint32_t BlockTexel(int x, int y)
{
    const int u = x - kMarginX, v = y - kMarginY;
    if (u < 0 || v < 0 || u >= kSourceWidth || v >= kSourceHeight) return 0xFFFF00FF;
    return BlockColour(u / kBlock, v / kBlock);
}

struct Placement {
    float x, y;
    float scaleX, scaleY;
    POINT hotspot;
    float degrees;
};

// Where the texture point (u, v) of the source rectangle lands: scaled about the hot
// spot, turned about it counterclockwise on a screen whose y axis points down, the hot
// spot on (x, y).
std::pair<double, double> Landing(const Placement& p, double u, double v)
{
    const double radians = p.degrees * std::numbers::pi / 180.0;
    const double a = (u - p.hotspot.x) * p.scaleX, b = (v - p.hotspot.y) * p.scaleY;
    return {p.x + a * std::cos(radians) + b * std::sin(radians), p.y - a * std::sin(radians) + b * std::cos(radians)};
}

class TransformedPixels : public DrawingTest {};

TEST_F(TransformedPixels, TurnedAndScaledAboutTheHotSpot)
{
    const POINT corner{0, 0}, centre{kSourceWidth / 2, kSourceHeight / 2};
    const struct {
        const char* name;
        Placement placement;
    } cases[] = {
        {"0 about the corner", {40, 30, 1, 1, corner, 0}},
        {"90 about the corner", {40, 70, 1, 1, corner, 90}},
        {"-90 about the corner", {60, 20, 1, 1, corner, -90}},
        {"359.99 about the centre", {80, 60, 1, 1, centre, 359.99f}},
        {"361 about the centre", {80, 60, 1, 1, centre, 361}},
        {"scale 2 about the centre", {80, 60, 2, 2, centre, 0}},
        {"scale 0.5 about the corner", {30, 20, 0.5f, 0.5f, corner, 0}},
        {"scale 2 turned 90 about the centre", {80, 60, 2, 2, centre, 90}},
        {"scale 0.5 turned -90 about the corner", {50, 40, 0.5f, 0.5f, corner, -90}},
        {"scale 2 by 0.5 turned 30 about the centre", {80, 60, 2, 0.5f, centre, 30}},
    };
    api::Texture* texture = MakeTexture(kSourceWidth + 2 * kMarginX, kSourceHeight + 2 * kMarginY, BlockTexel);
    ASSERT_NE(texture, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Placement& p = c.placement;
        POINT hotspot = p.hotspot;
        Frame(kBackground, [&] {
            EXPECT_EQ(screen->DrawTextureTransformed(p.x, p.y, p.scaleX, p.scaleY, texture, kMarginX, kMarginY,
                                                     kSourceWidth, kSourceHeight, &hotspot, p.degrees, 0, 0, 0, 0),
                      1);
        });
        const rig::Image image = BackBuffer();
        // The middle of every block shows that block; points just outside the image's
        // corners show the background (never the texels around the source rectangle).
        for (int row = 0; row < kSourceHeight / kBlock; ++row) {
            for (int column = 0; column < kSourceWidth / kBlock; ++column) {
                const auto [x, y] = Landing(p, (column + 0.5) * kBlock, (row + 0.5) * kBlock);
                EXPECT_TRUE(Near(image.At(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))),
                                 BlockColour(column, row), 0))
                    << "block " << column << "," << row << " at " << x << "," << y;
            }
        }
        for (const auto& [u, v] : {std::pair{-3.0, -3.0}, {kSourceWidth + 3.0, -3.0}, {-3.0, kSourceHeight + 3.0},
                                   {kSourceWidth + 3.0, kSourceHeight + 3.0}}) {
            const auto [x, y] = Landing(p, u, v);
            EXPECT_TRUE(Near(image.At(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))),
                             kOpaqueBackground, 0))
                << "outside at " << x << "," << y;
        }
    }
}

// Hot spot (0, 0), scale 1, 90 degrees: the top-left corner stays on (x, y), the top
// edge runs upward from it and the left edge to the right, so the image covers (x, y - sw)
// to (x + sh, y): texel (u, v) lands on the pixel (x + v, y - 1 - u). Every pixel around
// it is checked, edges included.
TEST_F(TransformedPixels, AQuarterTurnAboutTheCornerExactly)
{
    constexpr int kX = 60, kY = 70;
    const auto texel = [](int u, int v) {
        return Argb(0xFF, 7 * static_cast<std::uint32_t>(u), 15 * static_cast<std::uint32_t>(v), 0x40);
    };
    api::Texture* texture = MakeTexture(kSourceWidth, kSourceHeight, texel);
    ASSERT_NE(texture, nullptr);
    POINT hotspot{0, 0};
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTextureTransformed(kX, kY, 1, 1, texture, 0, 0, kSourceWidth, kSourceHeight, &hotspot,
                                                 90, 0, 0, 0, 0),
                  1);
    });
    const rig::Image image = BackBuffer();
    int wrong = 0;
    for (int py = kY - kSourceWidth - 3; py < kY + 3; ++py) {
        for (int px = kX - 3; px < kX + kSourceHeight + 3; ++px) {
            const bool inside = px >= kX && px < kX + kSourceHeight && py >= kY - kSourceWidth && py < kY;
            const std::uint32_t expected = inside ? texel(kY - 1 - py, px - kX) : kOpaqueBackground;
            if (!Near(image.At(px, py), expected, 0)) {
                if (++wrong <= 8) ADD_FAILURE() << px << "," << py << ": " << Hex(image.At(px, py)) << " not " << Hex(expected);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The tile bit is ignored: one image, untiled, however large the destination would be.
TEST_F(TransformedPixels, TheTileBitDrawsOnce)
{
    api::Texture* texture = MakeTexture(16, 16, Uniform(0xFF40C080));
    ASSERT_NE(texture, nullptr);
    POINT hotspot{0, 0};
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTextureTransformed(20, 20, 1, 1, texture, 0, 0, 16, 16, &hotspot, 0, 1, 0, 0, 0x20), 1);
    });
    const rig::Image image = BackBuffer();
    EXPECT_TRUE(Near(image.At(35, 35), 0xFF40C080, 0));
    EXPECT_TRUE(Near(image.At(36, 20), kOpaqueBackground, 0));
    EXPECT_TRUE(Near(image.At(20, 36), kOpaqueBackground, 0));
}

// A draw without a hot spot turns about the source rectangle's top-left.
TEST_F(TransformedPixels, NoHotSpotIsTheTopLeft)
{
    api::Texture* texture = MakeTexture(kSourceWidth, kSourceHeight, [](int u, int) {
        return u < kSourceWidth / 2 ? 0xFFE04020u : 0xFF2040E0u;
    });
    ASSERT_NE(texture, nullptr);
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTextureTransformed(40, 60, 1, 1, texture, 0, 0, kSourceWidth, kSourceHeight, nullptr,
                                                 90, 0, 0, 0, 0),
                  1);
    });
    const rig::Image image = BackBuffer();
    EXPECT_TRUE(Near(image.At(45, 55), 0xFFE04020, 0));
    EXPECT_TRUE(Near(image.At(45, 35), 0xFF2040E0, 0));
    EXPECT_TRUE(Near(image.At(45, 61), kOpaqueBackground, 0));
}

}  // namespace
}  // namespace drawing_test
