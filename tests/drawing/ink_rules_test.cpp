// The ink-effect word and the tile counts as plain values: colours, blend pairs and
// shaders of every ink code, the premultiply rule, and how many tiles cover a rectangle.
#include <gtest/gtest.h>

#include <limits>

#include "driver/screen/draw_effect.h"
#include "driver/screen/tiling.h"

namespace {

using draw_effect::Ink;
using draw_effect::InkOf;
using draw_effect::InkShader;

// The numeric values of Direct3D's D3DBLEND constants, which the srcBlend and destBlend fields are
// compared with.
constexpr int kZero = 1, kOne = 2, kInvSrcColour = 4, kSrcAlpha = 5, kInvSrcAlpha = 6;

TEST(InkRules, EveryCode)
{
    // The code is the low 12 bits of effect and 0x1000 is the colour bit. 0xFFFFE009 therefore
    // means code 9 without a colour, since bit 12 is clear in 0xE009. For code 1, param 129 gives
    // 254 - 258 = -4, whose low byte is the alpha 0xFC.
    const struct {
        std::uint32_t effect;
        std::uint32_t param;
        Ink ink;
    } cases[] = {
        // Plain: the colour is param only with the colour bit.
        {0, 0x12345678, {0, 0xFFFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kNone, false}},
        {0x1000, 0x00FFFFFF, {0, 0x00FFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kNone, false}},
        {0x1000, 0xFFFFFFFF, {0, 0xFFFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kNone, false}},
        // Semi-transparency: white with alpha 254 - 2p; the colour bit plays no part.
        {1, 0, {1, 0xFEFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kNone, false}},
        {1, 64, {1, 0x7EFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kNone, false}},
        {1, 127, {1, 0x00FFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kNone, false}},
        {0x1001, 129, {1, 0xFCFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kNone, false}},
        {2, 0, {2, 0xFFFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kInvert, false}},
        {0x1002, 0x80FF0000, {2, 0x80FF0000, kSrcAlpha, kInvSrcAlpha, InkShader::kInvert, false}},
        // Additive: premultiplied unless opaque.
        {9, 0, {9, 0xFFFFFFFF, kSrcAlpha, kOne, InkShader::kNone, false}},
        {0x1009, 0x7F804020, {9, 0xFE402010, kSrcAlpha, kOne, InkShader::kNone, false}},
        {0x1009, 0xFF804020, {9, 0xFF804020, kSrcAlpha, kOne, InkShader::kNone, false}},
        {10, 0, {10, 0xFFFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kGrayscale, false}},
        // Subtractive: always alpha 0xFE.
        {11, 0, {11, 0xFEFFFFFF, kZero, kInvSrcColour, InkShader::kNone, false}},
        {0x100B, 0xFF804020, {11, 0xFE804020, kZero, kInvSrcColour, InkShader::kNone, false}},
        {0x100B, 0x00FFFFFF, {11, 0xFE000000, kZero, kInvSrcColour, InkShader::kNone, false}},
        {0x100B, 0x7F804020, {11, 0xFE402010, kZero, kInvSrcColour, InkShader::kNone, false}},
        {13, 0, {13, 0xFFFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kRecord, false}},
        // Unlisted codes draw plain; bits above the colour bit are ignored.
        {5, 0, {5, 0xFFFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kNone, false}},
        {0xFFF, 0, {0xFFF, 0xFFFFFFFF, kSrcAlpha, kInvSrcAlpha, InkShader::kNone, false}},
        {0xFFFFE009, 0, {9, 0xFFFFFFFF, kSrcAlpha, kOne, InkShader::kNone, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "effect 0x" << c.effect << " param 0x" << c.param);
        const Ink ink = InkOf(c.effect, c.param);
        EXPECT_EQ(ink.code, c.ink.code);
        EXPECT_EQ(ink.colour, c.ink.colour);
        EXPECT_EQ(ink.srcBlend, c.ink.srcBlend);
        EXPECT_EQ(ink.destBlend, c.ink.destBlend);
        EXPECT_EQ(ink.shader, c.ink.shader);
        // This holds even for the rows whose colour has alpha 0, such as code 1 with param 127:
        // drawsNothing does not report a transparent colour.
        EXPECT_FALSE(ink.drawsNothing);
    }
}

// By the formula, 128 would give 254 - 256 = -2, an alpha byte of 0xFE and so an almost opaque
// draw; the flag is what keeps it from being drawn.
TEST(InkRules, SemiTransparency128DrawsNothing)
{
    EXPECT_TRUE(InkOf(1, 128).drawsNothing);
    EXPECT_TRUE(InkOf(0x1001, 128).drawsNothing);
    // Without code 1 the same param has no such meaning.
    EXPECT_FALSE(InkOf(0, 128).drawsNothing);
}

// The alpha of the result is 0xFE whatever the input alpha was.
TEST(InkRules, PremultiplyShiftsByAlphaPlusOne)
{
    // (c * (alpha + 1)) >> 8, not c * alpha / 255.
    EXPECT_EQ(draw_effect::Premultiply(0x7F804020), 0xFE402010u);
    // Alpha 0 still multiplies by 1, but (255 * 1) >> 8 is 0, so the colour turns black.
    EXPECT_EQ(draw_effect::Premultiply(0x00FFFFFF), 0xFE000000u);
    EXPECT_EQ(draw_effect::Premultiply(0x80FFFFFF), 0xFE808080u);
    // At alpha 254 the factor is 255: 0xFF becomes 0xFE, 1 becomes 0 and 2 becomes 1.
    EXPECT_EQ(draw_effect::Premultiply(0xFEFF0102), 0xFEFE0001u);
    // Here the two formulas part: green gives (128 * 2) >> 8 = 1, whereas 128 * 1 / 255 would
    // round down to 0.
    EXPECT_EQ(draw_effect::Premultiply(0x01FF8040), 0xFE010100u);
}

// The axes are counted independently, so an empty one gives 0 and leaves the other's count alone:
// 100 by 50 with a source width of 0 is {0, 2}. A width of 129 over 32 needs a fifth tile for its
// last pixel. Negative sizes must give 0, never a negative count. With both sizes at the int
// maximum, rounding up by adding sw - 1 in int would overflow; the answer there is one tile.
TEST(TileCounts, RoundedUpWithoutCutting)
{
    const struct {
        int dw, dh, sw, sh;
        TileCounts tiles;
    } cases[] = {
        {100, 50, 32, 32, {4, 2}},
        {128, 64, 32, 32, {4, 2}},
        {129, 65, 32, 32, {5, 3}},
        {1, 1, 32, 32, {1, 1}},
        {0, 50, 32, 32, {0, 2}},
        {-40, 50, 32, 32, {0, 2}},
        {-100, -100, 32, 32, {0, 0}},
        // A source of no width or height gives no tile.
        {100, 50, 0, 32, {0, 2}},
        {100, 50, 32, 0, {4, 0}},
        {0, 0, 0, 0, {0, 0}},
        {std::numeric_limits<int>::max(), 1, 1, 1, {std::numeric_limits<int>::max(), 1}},
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max(), {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dw << "x" << c.dh << " by " << c.sw << "x" << c.sh);
        EXPECT_EQ(TilesFor(c.dw, c.dh, c.sw, c.sh), c.tiles);
    }
}

}  // namespace
