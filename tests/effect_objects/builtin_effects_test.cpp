// The driver's built-in grayscale and invert effects, run on the device: their pixels,
// and the tokens of their shaders against the platform's assembler.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "driver/screen/builtin_effect_texts.h"
#include "tests/effect_objects/effect_device_test.h"
#include "tests/effect_objects/platform_assembler.h"

namespace effect_test {

namespace {

// Pins the length of each text, so an edit that changes it stops the build here. An edit of equal
// length passes.
static_assert(builtin_effects::kGrayscaleText.size() == 213);
static_assert(builtin_effects::kInvertText.size() == 195);

// Shift 16 gives red, 8 green and 0 blue, for colours packed as A8R8G8B8.
std::uint32_t channel(std::uint32_t argb, int shift)
{
    return (argb >> shift) & 0xFF;
}

// The weights add up to 1, so the level stays within 0 to 255. Pure red 0xFFFF0000 gives 0.299 *
// 255 = 76.2, rounded to 76, hence 0xFF4C4C4C.
std::uint32_t grayscaleOf(std::uint32_t texel)
{
    const double grey = 0.299 * channel(texel, 16) + 0.587 * channel(texel, 8) + 0.114 * channel(texel, 0);
    const auto level = static_cast<std::uint32_t>(std::lround(grey));
    return 0xFF000000 | level << 16 | level << 8 | level;
}

// Flips the colour bits and forces alpha to opaque: 0xFF102030 becomes 0xFFEFDFCF.
std::uint32_t inverseOf(std::uint32_t texel)
{
    return 0xFF000000 | (~texel & 0x00FFFFFF);
}

struct BuiltInEffect {
    const char* name;
    std::string_view text;
    std::uint32_t (*expected)(std::uint32_t texel);  // of an opaque texel
    std::uint32_t tolerance;                         // per channel
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const BuiltInEffect& effect, std::ostream* out)
{
    *out << effect.name;
}

// Grayscale may be off by one step because the device can round the weighted sum differently from
// lround. Inversion has nothing to round and must match exactly.
const BuiltInEffect builtInEffects[] = {
    {"grayscale", builtin_effects::kGrayscaleText, grayscaleOf, 1},
    {"invert", builtin_effects::kInvertText, inverseOf, 0},
};

// Every texel of its own colour; the last row transparent, which the blend over the
// background shows: the shaders keep the texel's alpha.
std::vector<std::uint32_t> testTexels(int width, int height)
{
    std::vector<std::uint32_t> texels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t alpha = y == height - 1 ? 0x00 : 0xFF;
            // The masks wrap each channel into a byte. At (2, 3), when that is not the last row,
            // red is 74 + 33 = 107, green 123 + 7 = 130, and blue 174 + 200 = 374, which wraps to
            // 118.
            const std::uint32_t red = (x * 37 + y * 11) & 0xFF, green = (y * 41 + 7) & 0xFF,
                                blue = (x * y * 29 + 200) & 0xFF;
            texels.push_back(alpha << 24 | red << 16 | green << 8 | blue);
        }
    }
    return texels;
}

constexpr std::uint32_t kBackground = 0xFF404040;

// Compares red, green and blue and ignores alpha. The subtraction is done on signed values, since
// 10 - 11 in unsigned arithmetic would wrap to a huge difference.
bool withinTolerance(std::uint32_t actual, std::uint32_t expected, std::uint32_t tolerance)
{
    for (const int shift : {16, 8, 0}) {
        const int difference = static_cast<int>(channel(actual, shift)) - static_cast<int>(channel(expected, shift));
        if (static_cast<std::uint32_t>(std::abs(difference)) > tolerance) return false;
    }
    return true;
}

// The shader of the text's one pass, between "asm {" and its "}".
std::string_view shaderTextOf(std::string_view effectText)
{
    // The 5 is the length of "asm {", which the text must contain. The result ends at the first
    // closing brace after it, so the shader itself can't hold one.
    const std::size_t start = effectText.find("asm {") + 5;
    return effectText.substr(start, effectText.find('}', start) - start);
}

class BuiltInEffectTest : public EffectDeviceTest, public ::testing::WithParamInterface<BuiltInEffect> {};

TEST_P(BuiltInEffectTest, DrawsTheTextureThroughItsShader)
{
    const BuiltInEffect& builtIn = GetParam();
    const ComRef<Effect> effect = compile(builtIn.text);
    ASSERT_TRUE(effect);
    ASSERT_EQ(effect->SetTechnique("tech_main"), D3D_OK);
    const std::vector<std::uint32_t> texels = testTexels(kWidth, kHeight);
    const ComRef<Texture> texture = ComRef<Texture>::adopt(makeTexture(device_, kWidth, kHeight, texels));
    ASSERT_TRUE(texture);

    const rig::Image image = frame(
        [&] {
            // With these factors a texel of alpha 255 replaces the background and one of alpha 0
            // leaves it untouched. A shader that lost the alpha would therefore show in the last
            // row.
            device_->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
            device_->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
            device_->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
            EXPECT_EQ(runPasses(effect.get(), 0,
                                [&](UINT) {
                                    // As the sprite does: its texture is bound once the pass has begun.
                                    setTexture(device_, 0, texture.get());
                                    drawQuad(device_, kWidth, kHeight);
                                }),
                      D3D_OK);
        },
        kBackground);

    ASSERT_EQ(image.width, kWidth);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // testTexels fills row by row, and the quad maps one texel to each pixel, so the same
            // index serves both.
            const std::uint32_t texel = texels[y * kWidth + x];
            const std::uint32_t expected = (texel >> 24) == 0 ? kBackground : builtIn.expected(texel);
            EXPECT_PRED3(withinTolerance, image.At(x, y), expected, builtIn.tolerance)
                << std::hex << "at (" << x << ", " << y << ") texel " << texel;
        }
    }
}

TEST_P(BuiltInEffectTest, GivesTheDeviceThePlatformAssemblersTokens)
{
    const BuiltInEffect& builtIn = GetParam();
    const std::vector<std::uint32_t> reference = assembleWithPlatform(shaderTextOf(builtIn.text));
    // currentShaderTokens answers with an empty vector when no shader is set. Without this check,
    // two empty results would compare equal and the test would pass.
    ASSERT_FALSE(reference.empty());
    const ComRef<Effect> effect = compile(builtIn.text);
    ASSERT_TRUE(effect);

    std::vector<std::uint32_t> applied;
    // The tokens are read inside the pass callback, where the effect's own shader is the one
    // expected on the device.
    runPasses(effect.get(), 0, [&](UINT) { applied = currentShaderTokens(device_); });
    EXPECT_EQ(applied, reference);
}

// The names become part of the test names, so each entry in the table needs a unique one made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BuiltIn, BuiltInEffectTest, ::testing::ValuesIn(builtInEffects),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace effect_test
