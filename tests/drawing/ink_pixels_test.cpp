// The pixels every ink leaves on the real device, against values worked out from the
// ink rules: the colour a draw takes, how it blends with what is there, and what the
// built-in shaders make of a texel.
#include <algorithm>
#include <cmath>

#include "tests/drawing/drawing_test_support.h"

namespace drawing_test {
namespace {

// Red 0x20, green 0x30, blue 0x60, without alpha; comparisons add 0xFF000000. The three channels
// differ here and in the texels, so swapped channels would show.
constexpr std::uint32_t kBackground = 0x203060;
constexpr std::uint32_t kOpaqueTexel = 0xFFC08040;
// The same colour with alpha 128, for the cases where the texel's own alpha matters.
constexpr std::uint32_t kHalfTexel = 0x80C08040;
constexpr int kAt = 16;
constexpr int kSize = 32;

// How the shaded source meets the background: Off replaces it, AlphaBlend mixes by source alpha,
// Additive adds the source weighted by alpha, and Subtractive darkens by the source colour and
// ignores alpha.
enum class Blend { Off, AlphaBlend, Additive, Subtractive };
enum class Shade { None, Invert, Grayscale };

// One draw and its expected outcome: the fields up to flags go into the draw, the rest only into
// Expected.
struct InkCase {
    const char* name;
    std::uint32_t texel;
    std::uint32_t effect;
    std::uint32_t param;
    int transparent;
    std::uint32_t flags;
    // False means the background stays untouched, and Expected then ignores colour, blend and
    // shade. DrawTexture must answer 1 all the same.
    bool drawn;
    std::uint32_t colour;  // the draw's colour by the ink rules
    Blend blend;
    Shade shade = Shade::None;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const InkCase& c, std::ostream* os)
{
    *os << c.name;
}

// Shift 0 gives blue, 8 green, 16 red and 24 alpha.
double Channel(std::uint32_t argb, int shift)
{
    return static_cast<double>((argb >> shift) & 0xFF);
}

// What the device should leave: the texel modulated by the colour (for a shader ink the
// tinted copy), shaded, then blended with the background.
std::uint32_t Expected(const InkCase& c)
{
    if (!c.drawn) return 0xFF000000 | kBackground;
    double source[4];
    // Index 0 is blue and 3 is alpha. Red 0xC0 under a colour of 0x80 becomes 192 * 128 / 255 =
    // 96.4; nothing is rounded until the end.
    for (int i = 0; i < 4; ++i) source[i] = Channel(c.texel, 8 * i) * Channel(c.colour, 8 * i) / 255.0;
    if (c.shade == Shade::Invert) {
        for (int i = 0; i < 3; ++i) source[i] = 255.0 - source[i];
    } else if (c.shade == Shade::Grayscale) {
        // The opaque texel gives 0.299 * 192 + 0.587 * 128 + 0.114 * 64 = 139.84 in all three
        // channels. Like inversion, this leaves alpha alone.
        const double grey = 0.299 * source[2] + 0.587 * source[1] + 0.114 * source[0];
        for (int i = 0; i < 3; ++i) source[i] = grey;
    }
    // Alpha after the tint, so the texel's and the colour's transparency both count.
    const double alpha = source[3] / 255.0;
    std::uint32_t result = 0xFF000000;
    for (int i = 0; i < 3; ++i) {
        const double d = Channel(kBackground, 8 * i);
        double out = source[i];
        // Red 192 over 32: alpha 128 blends to 96.4 + 15.9 = 112, additive at full alpha gives
        // 224, and subtractive gives 32 * (1 - 192 / 255) = 8.
        switch (c.blend) {
        case Blend::Off: break;
        case Blend::AlphaBlend: out = source[i] * alpha + d * (1.0 - alpha); break;
        case Blend::Additive: out = source[i] * alpha + d; break;
        case Blend::Subtractive: out = d * (1.0 - source[i] / 255.0); break;
        }
        // Clamped before the shift, since a sum above 255 would spill into the next channel.
        result |= static_cast<std::uint32_t>(std::lround(std::clamp(out, 0.0, 255.0))) << (8 * i);
    }
    return result;
}

// The colours are written out rather than taken from the driver's ink code, so an error there
// cannot hide in both places. "subtractive of alpha 0" counts as drawn, but its premultiplied
// black leaves the background as it was.
const InkCase kInkCases[] = {
    {"plain copied", kOpaqueTexel, 0, 0, 0, 0, true, 0xFFFFFFFF, Blend::Off},
    {"plain opaque colour copied", kOpaqueTexel, 0x1000, 0xFFFFFFFF, 0, 0, true, 0xFFFFFFFF, Blend::Off},
    {"plain transparent", kOpaqueTexel, 0, 0, 1, 0, true, 0xFFFFFFFF, Blend::AlphaBlend},
    {"plain half texel", kHalfTexel, 0, 0, 0, 0, true, 0xFFFFFFFF, Blend::Off},
    {"plain half texel transparent", kHalfTexel, 0, 0, 1, 0, true, 0xFFFFFFFF, Blend::AlphaBlend},
    {"plain half texel copy flag", kHalfTexel, 0, 0, 1, 0x04, true, 0xFFFFFFFF, Blend::Off},
    {"plain colour", kOpaqueTexel, 0x1000, 0x80FF8040, 0, 0, true, 0x80FF8040, Blend::AlphaBlend},
    {"plain colour of alpha 0", kOpaqueTexel, 0x1000, 0x00FFFFFF, 0, 0, false, 0, Blend::Off},
    {"unlisted code 5", kHalfTexel, 5, 0, 0, 0, true, 0xFFFFFFFF, Blend::AlphaBlend},
    {"semi-transparent 0", kOpaqueTexel, 1, 0, 0, 0, true, 0xFEFFFFFF, Blend::AlphaBlend},
    {"semi-transparent 64", kOpaqueTexel, 1, 64, 0, 0, true, 0x7EFFFFFF, Blend::AlphaBlend},
    {"semi-transparent 127", kOpaqueTexel, 1, 127, 0, 0, false, 0, Blend::Off},
    {"semi-transparent 128", kOpaqueTexel, 1, 128, 0, 0, false, 0, Blend::Off},
    {"semi-transparent 129", kOpaqueTexel, 1, 129, 0, 0, true, 0xFCFFFFFF, Blend::AlphaBlend},
    {"semi-transparent 64 copy flag", kOpaqueTexel, 1, 64, 0, 0x04, true, 0x7EFFFFFF, Blend::Off},
    {"additive", kOpaqueTexel, 9, 0, 0, 0, true, 0xFFFFFFFF, Blend::Additive},
    {"additive opaque colour", kOpaqueTexel, 0x1009, 0xFF804020, 0, 0, true, 0xFF804020, Blend::Additive},
    {"additive premultiplied", kOpaqueTexel, 0x1009, 0x7F804020, 0, 0, true, 0xFE402010, Blend::Additive},
    {"additive half texel", kHalfTexel, 9, 0, 0, 0, true, 0xFFFFFFFF, Blend::Additive},
    {"subtractive", kOpaqueTexel, 11, 0, 0, 0, true, 0xFEFFFFFF, Blend::Subtractive},
    {"subtractive opaque colour", kOpaqueTexel, 0x100B, 0xFF808080, 0, 0, true, 0xFE808080, Blend::Subtractive},
    {"subtractive premultiplied", kOpaqueTexel, 0x100B, 0x7F808080, 0, 0, true, 0xFE404040, Blend::Subtractive},
    {"subtractive of alpha 0", kOpaqueTexel, 0x100B, 0x00FFFFFF, 0, 0, true, 0xFE000000, Blend::Subtractive},
    {"invert", kOpaqueTexel, 2, 0, 0, 0, true, 0xFFFFFFFF, Blend::AlphaBlend, Shade::Invert},
    {"invert tinted", kOpaqueTexel, 0x1002, 0xFF808080, 0, 0, true, 0xFF808080, Blend::AlphaBlend, Shade::Invert},
    {"invert half texel", kHalfTexel, 2, 0, 0, 0, true, 0xFFFFFFFF, Blend::AlphaBlend, Shade::Invert},
    {"grayscale", kOpaqueTexel, 10, 0, 0, 0, true, 0xFFFFFFFF, Blend::AlphaBlend, Shade::Grayscale},
    {"grayscale half alpha", kOpaqueTexel, 0x100A, 0x80FFFFFF, 0, 0, true, 0x80FFFFFF, Blend::AlphaBlend,
     Shade::Grayscale},
};

class InkPixels : public DrawingTest, public ::testing::WithParamInterface<InkCase> {};

TEST_P(InkPixels, MatchTheRules)
{
    const InkCase& c = GetParam();
    api::Texture* texture = MakeTexture(kSize, kSize, Uniform(c.texel));
    ASSERT_NE(texture, nullptr);
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(kAt, kAt, kSize, kSize, texture, 0, 0, kSize, kSize, c.transparent,
                                      c.effect, c.param, c.flags),
                  1);
    });
    const rig::Image image = BackBuffer();
    ASSERT_EQ(image.width, kWidth);
    const std::uint32_t expected = Expected(c);
    // First, middle and last pixel of the square: (16, 16), (32, 32) and (47, 47).
    for (const auto& [x, y] : {std::pair{kAt, kAt}, {kAt + kSize / 2, kAt + kSize / 2}, {kAt + kSize - 1, kAt + kSize - 1}})
        EXPECT_TRUE(Near(image.At(x, y), expected)) << "at " << x << "," << y;
    // Just outside the square nothing may change, so these are compared with tolerance 0, while
    // the inside takes Near's default.
    for (const auto& [x, y] : {std::pair{kAt - 1, kAt}, {kAt, kAt - 1}, {kAt + kSize, kAt + kSize}})
        EXPECT_TRUE(Near(image.At(x, y), 0xFF000000 | kBackground, 0)) << "at " << x << "," << y;
}

// GoogleTest accepts only letters, digits and underscores here, so "semi-transparent 64" becomes
// "semi_transparent_64". Names must stay unique after the replacement.
std::string CaseName(const ::testing::TestParamInfo<InkCase>& info)
{
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryInk, InkPixels, ::testing::ValuesIn(kInkCases), CaseName);

}  // namespace
}  // namespace drawing_test
