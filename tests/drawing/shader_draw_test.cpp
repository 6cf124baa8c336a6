// The shader path: a record's effect with its parameters, images and background on
// their stages, the colour through a tinted copy, passes and tiles, stages cleared
// after, and the temporary textures let go before the draw answers.
#include <bit>

#include "tests/drawing/drawing_test_support.h"
#include "tests/drawing/effect_texts.h"

namespace drawing_test {
namespace {

constexpr std::uint32_t kBackground = 0x203060;

std::uint32_t Pattern(int x, int y)
{
    return Argb(0xFF, static_cast<std::uint32_t>(x * 4), static_cast<std::uint32_t>(y * 4), 0x40);
}

class ShaderDraw : public DrawingTest {};

TEST_F(ShaderDraw, FloatColourAndImageParameters)
{
    api::Texture* texture = MakeTexture(32, 32, Uniform(0xFFC08040));
    api::Texture* image = MakeTexture(8, 8, Uniform(0xFF80FFFF));
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(image, nullptr);
    EffectRecord* record = NewRecord(kParameterEffect);
    record->colour = 0xFFFFFFFF;
    ZovsAddEffectParameter(record, "fAmount", 1, std::bit_cast<std::uint32_t>(0.5f), nullptr);
    // Bytes 0 to 3: 0x80, 0x40, 0xFF, 0xFF.
    ZovsAddEffectParameter(record, "cTint", 2, 0xFFFF4080, nullptr);
    ZovsAddEffectParameter(record, "iUnused", 4, 7, nullptr);
    ZovsAddEffectParameter(record, "image", 3, 0, MakeTextureSurface(image));
    record->SetFlags(kEffectFlagImages);
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(16, 16, 32, 32, texture, 0, 0, 32, 32, 0, kShader, RecordParam(record), 0), 1);
    });
    ASSERT_NE(record->compiled, nullptr);
    EXPECT_EQ(record->owner, screen);
    EXPECT_EQ(screen->effects.Count(), 1);
    // (0xC0 * 0x80/255 + 0x80 * 0.5, 0x80 * 0x40/255, 0x40 * 0xFF/255)
    const rig::Image pixels = BackBuffer();
    EXPECT_TRUE(Near(pixels.At(30, 30), Argb(0xFF, 160, 32, 64)));
    EXPECT_TRUE(Near(pixels.At(15, 15), 0xFF000000 | kBackground, 0));
}

// The record's colour reaches the picture through a tinted copy of the source
// rectangle, drawn from its top-left in opaque white.
TEST_F(ShaderDraw, TheColourGoesThroughATintedCopy)
{
    api::Texture* texture = MakeTexture(64, 64, Pattern);
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kCopyEffect);
    record->colour = 0x80FFFFFF;
    SpriteLog& sprites = LogSprites();
    const std::size_t proxies = rig::Proxies(rig::Api::Texture).size();
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(40, 30, 32, 32, texture, 16, 8, 32, 32, 1, kShader, RecordParam(record), 0), 1);
        EXPECT_EQ(LiveTexturesMadeSince(proxies), 0);
    });
    ASSERT_EQ(sprites.draws.size(), 2u);
    const SpriteDraw& tint = sprites.draws[0];
    EXPECT_EQ(tint.texture, rig::Real(texture));
    EXPECT_EQ(tint.source.left, 16);
    EXPECT_EQ(tint.source.top, 8);
    EXPECT_EQ(tint.source.right, 48);
    EXPECT_EQ(tint.source.bottom, 40);
    EXPECT_EQ(tint.colour, 0x80FFFFFFu);
    const SpriteDraw& pass = sprites.draws[1];
    EXPECT_NE(pass.texture, rig::Real(texture));
    EXPECT_EQ(pass.source.left, 0);
    EXPECT_EQ(pass.source.top, 0);
    EXPECT_EQ(pass.source.right, 32);
    EXPECT_EQ(pass.source.bottom, 32);
    EXPECT_EQ(pass.colour, 0xFFFFFFFFu);
    EXPECT_EQ(pass.x, 40.0f);
    EXPECT_EQ(pass.y, 30.0f);

    const rig::Image pixels = BackBuffer();
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 31}, {5, 20}}) {
        const std::uint32_t texel = Pattern(16 + x, 8 + y);
        std::uint32_t expected = 0xFF000000;
        for (int shift = 0; shift < 24; shift += 8) {
            const double s = (texel >> shift) & 0xFF, d = (kBackground >> shift) & 0xFF;
            const double alpha = 128.0 / 255.0;
            expected |= static_cast<std::uint32_t>(s * alpha + d * (1 - alpha) + 0.5) << shift;
        }
        EXPECT_TRUE(Near(pixels.At(40 + x, 30 + y), expected)) << x << "," << y;
    }
}

TEST_F(ShaderDraw, EveryPassDrawsEveryTile)
{
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kTwoPassEffect);
    record->colour = 0xFFFFFFFF;
    SpriteLog& sprites = LogSprites();
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(10, 20, 100, 50, texture, 0, 0, 32, 32, 1, kShader, RecordParam(record), 0x20), 1);
    });
    ASSERT_EQ(sprites.draws.size(), 16u);
    for (int pass = 0; pass < 2; ++pass) {
        for (int tile = 0; tile < 8; ++tile) {
            const SpriteDraw& draw = sprites.draws[pass * 8 + tile];
            EXPECT_EQ(draw.x, 10.0f + 32.0f * (tile % 4)) << pass << " " << tile;
            EXPECT_EQ(draw.y, 20.0f + 32.0f * (tile / 4)) << pass << " " << tile;
            EXPECT_EQ(draw.colour, 0xFFFFFFFFu);
        }
    }
    const rig::Image pixels = BackBuffer();
    EXPECT_TRUE(Near(pixels.At(10 + 127, 20 + 63), Pattern(31, 31), 0));
    EXPECT_TRUE(Near(pixels.At(10 + 128, 20), 0xFF000000 | kBackground, 0));
}

// Background stage 2 with two images: the images take stages 1 and 3, the background
// stage 2, and stages 3, 2 and 1 are cleared after the passes; the background and the
// tinted copy are gone before the draw answers.
TEST_F(ShaderDraw, StagesAndTemporaryTextures)
{
    api::Texture* target = MakeRenderTargetTexture(128, 128);
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    api::Texture* first = MakeTexture(4, 4, Uniform(0xFF0000FF));
    api::Texture* second = MakeTexture(4, 4, Uniform(0xFF00FF00));
    ASSERT_NE(target, nullptr);
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kCopyEffect);
    record->colour = 0xC0FFFFFF;
    ZovsAddEffectParameter(record, "first", 3, 0, MakeTextureSurface(first));
    ZovsAddEffectParameter(record, "amount", 1, 0, nullptr);
    ZovsAddEffectParameter(record, "second", 3, 0, MakeTextureSurface(second));
    record->SetFlags(kEffectFlagImages);
    ZovsSetBackgroundStage(record, 2);
    PushTarget(target);
    const std::size_t proxies = rig::Proxies(rig::Api::Texture).size();
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->DrawTexture(8, 8, 32, 32, texture, 0, 0, 32, 32, 1, kShader, RecordParam(record), 0), 1);
    EXPECT_EQ(LiveTexturesMadeSince(proxies), 0);
    // The background and the tinted copy were made for the draw.
    EXPECT_EQ(rig::Proxies(rig::Api::Texture).size() - proxies, 2u);
    const std::vector<std::pair<int, bool>> expected = {{2, false}, {1, false}, {3, false},
                                                         {3, true},  {2, true},  {1, true}};
    EXPECT_EQ(StageBindings(mark), expected);
    PopTarget();
}

TEST_F(ShaderDraw, BackgroundAndTintLeaveNoTexture)
{
    api::Texture* target = MakeRenderTargetTexture(64, 64);
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    ASSERT_NE(target, nullptr);
    EffectRecord* record = NewRecord(kCopyEffect);
    record->colour = 0x80FFFFFF;
    ZovsSetBackgroundStage(record, 1);
    PushTarget(target);
    const std::size_t proxies = rig::Proxies(rig::Api::Texture).size();
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->DrawTexture(8, 8, 32, 32, texture, 0, 0, 32, 32, 1, kShader, RecordParam(record), 0x10), 1);
    EXPECT_EQ(LiveTexturesMadeSince(proxies), 0);
    // No image parameters: the background's stage 1 lies outside 1 to 0, and is cleared
    // on its own so that it does not keep the released capture alive.
    EXPECT_EQ(StageBindings(mark), (std::vector<std::pair<int, bool>>{{1, false}, {1, true}}));
    // Flag 0x10 keeps nothing.
    EXPECT_EQ(screen->sceneTextures.Count(), 0);
    PopTarget();
}

TEST_F(ShaderDraw, PixelSizeIsSetForTheSourceRectangle)
{
    api::Texture* texture = MakeTexture(64, 64, Pattern);
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kPixelSizeEffect);
    record->colour = 0xFFFFFFFF;
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(0, 0, 64, 32, texture, 0, 0, 16, 8, 1, kShader, RecordParam(record), 0), 1);
    });
    ASSERT_NE(record->compiled, nullptr);
    EXPECT_EQ(record->GetFlags() & kEffectFlagPixelSize, kEffectFlagPixelSize);
    auto* effect = static_cast<api::Effect*>(record->compiled);
    float width = 0, height = 0;
    rig::QuietScope quiet;
    ASSERT_EQ(effect->GetFloat("fPixelWidth", &width), D3D_OK);
    ASSERT_EQ(effect->GetFloat("fPixelHeight", &height), D3D_OK);
    EXPECT_EQ(width, 1.0f / 16.0f);
    EXPECT_EQ(height, 1.0f / 8.0f);
}

// A record's text that does not compile: drawn on the plain sprite path with the
// record's colour, and compiled again at the next draw.
TEST_F(ShaderDraw, AnEffectThatCannotCompileDrawsPlain)
{
    api::Texture* texture = MakeTexture(32, 32, Uniform(0xFFC08040));
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kBadEffect);
    record->colour = 0xFFFFFFFF;
    SpriteLog& sprites = LogSprites();
    Frame(kBackground, [&] {
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(screen->DrawTexture(16, 16, 32, 32, texture, 0, 0, 32, 32, 0, kShader, RecordParam(record), 0), 1);
    });
    EXPECT_EQ(record->compiled, nullptr);
    EXPECT_EQ(screen->effects.Count(), 0);
    EXPECT_EQ(sprites.draws.size(), 2u);
    EXPECT_TRUE(Near(BackBuffer().At(20, 20), 0xFFC08040, 0));
}

// A record whose colour has alpha 0 is attached, then nothing is drawn.
TEST_F(ShaderDraw, ATransparentRecordColourAttachesAndDrawsNothing)
{
    api::Texture* texture = MakeTexture(32, 32, Uniform(0xFFC08040));
    EffectRecord* record = NewRecord(kCopyEffect);
    record->colour = 0x00FFFFFF;
    SpriteLog& sprites = LogSprites();
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(16, 16, 32, 32, texture, 0, 0, 32, 32, 0, kShader, RecordParam(record), 0), 1);
        EXPECT_EQ(screen->sceneTextures.Count(), 0);
    });
    EXPECT_NE(record->compiled, nullptr);
    EXPECT_TRUE(sprites.draws.empty());
}

}  // namespace
}  // namespace drawing_test
