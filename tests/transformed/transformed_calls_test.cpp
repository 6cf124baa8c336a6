// What pixels cannot show of the transformed draw: the placement handed to the sprite
// (the Direct3D 9 transform, the Direct3D 8 draw arguments), the sprite's own transform
// put back, the copy of unturned draws with its truncations and its fallback, the filter
// rule, the shader path's unturned background box and tinted copy, nothing to draw, the
// preconditions and the keeping of the texture.
#include <utility>

#include "driver/api/turn.h"
#include "tests/drawing/copy_picture.h"
#include "tests/drawing/drawing_test_support.h"
#include "tests/drawing/effect_texts.h"

namespace drawing_test {
namespace {

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected)
{
    if (actual.left == expected.left && actual.top == expected.top && actual.right == expected.right &&
        actual.bottom == expected.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "{" << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                         << actual.bottom << "}";
}

class TransformedCalls : public DrawingTest {
protected:
    // A texture the fast path can copy in both builds (the back buffer's format, default pool).
    api::Texture* Copyable(int width = 32, int height = 32)
    {
        return MakeTexture(width, height, Pattern, D3DPOOL_DEFAULT, D3DFMT_X8R8G8B8);
    }
};

#if ZOV_D3D_VERSION == 9
D3DXMATRIX Matrix(const float (&values)[16])
{
    D3DXMATRIX matrix;
    for (int i = 0; i < 16; ++i) matrix.m[i / 4][i % 4] = values[i];
    return matrix;
}
#endif

// Direct3D 9: the sprite transform is D3DXMatrixTransformation2D's own for the hot spot
// as scaling and rotation centre, a full turn less the turn, and the translation
// (x - hx, y - hy); the draw passes neither centre nor position. Direct3D 8: the draw
// passes the scaling, the scaled hot spot as rotation centre, the turn and the
// translation (x - hx·scaleX, y - hy·scaleY).
TEST_F(TransformedCalls, ThePlacementHandedToTheSprite)
{
    api::Texture* texture = MakeTexture(64, 64, Pattern);
    ASSERT_NE(texture, nullptr);
    const struct {
        float x, y, scaleX, scaleY;
        POINT hotspot;
        float degrees;
    } cases[] = {
        {80.5f, 60.25f, 1.5f, 0.75f, {5, 7}, 30},
        {40, 30, 1, 1, {0, 0}, 90},
        {70, 50, 2, 2, {16, 8}, -90},
        {70, 50, 0.5f, 3, {3, 1}, 361},
    };
    SpriteLog& sprites = LogSprites();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        POINT hotspot = c.hotspot;
        const std::size_t before = sprites.draws.size();
        Frame(kBackground, [&] {
            EXPECT_EQ(screen->DrawTextureTransformed(c.x, c.y, c.scaleX, c.scaleY, texture, 8, 4, 32, 16, &hotspot,
                                                     c.degrees, 1, 0, 0, 0),
                      1);
        });
        ASSERT_EQ(sprites.draws.size() - before, 1u);
        const SpriteDraw& draw = sprites.draws.back();
        EXPECT_TRUE(SameRect(draw.source, {8, 4, 40, 20}));
        const float hx = static_cast<float>(c.hotspot.x), hy = static_cast<float>(c.hotspot.y);
        const float turn = api::ReducedTurn(c.degrees);
#if ZOV_D3D_VERSION == 9
        EXPECT_FALSE(draw.centreOrPosition);
        const D3DXVECTOR2 centre(hx, hy), scaling(c.scaleX, c.scaleY), translation(c.x - hx, c.y - hy);
        D3DXMATRIX expected;
        D3DXMatrixTransformation2D(&expected, &centre, 0.0f, &scaling, &centre, 6.2831855f - turn, &translation);
        EXPECT_TRUE(Matrix(draw.transform) == expected);
#else
        EXPECT_EQ(draw.scaleX, c.scaleX);
        EXPECT_EQ(draw.scaleY, c.scaleY);
        EXPECT_EQ(draw.rotationCentreX, hx * c.scaleX);
        EXPECT_EQ(draw.rotationCentreY, hy * c.scaleY);
        EXPECT_EQ(draw.rotation, turn);
        EXPECT_EQ(draw.x, c.x - hx * c.scaleX);
        EXPECT_EQ(draw.y, c.y - hy * c.scaleY);
#endif
    }
}

#if ZOV_D3D_VERSION == 9
// The sprite's own transform is saved before the draw's is installed and put back after,
// on both sprite paths; when it cannot be read the sprite keeps the draw's.
TEST_F(TransformedCalls, TheSpritesTransformIsPutBack)
{
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kCopyEffect);
    record->colour = 0xFFFFFFFF;
    D3DXMATRIX own;
    D3DXMatrixTranslation(&own, 3, 4, 0);
    POINT hotspot{4, 4};
    const D3DXVECTOR2 centre(4, 4), translation(46, 26);
    D3DXMATRIX drawn;
    D3DXMatrixTransformation2D(&drawn, &centre, 0.0f, nullptr, &centre, 6.2831855f - api::ReducedTurn(45), &translation);
    for (const bool shader : {false, true}) {
        for (const bool readable : {true, false}) {
            SCOPED_TRACE(std::string(shader ? "shader" : "plain") + (readable ? "" : ", unreadable"));
            rig::ClearRules();
            {
                rig::QuietScope quiet;
                screen->sprite->SetTransform(&own);
            }
            if (!readable) rig::Fail(rig::Api::Sprite, "GetTransform", E_FAIL);
            rig::Mark mark = 0;
            Frame(kBackground, [&] {
                mark = rig::Now();
                screen->DrawTextureTransformed(50, 30, 1, 1, texture, 0, 0, 32, 32, &hotspot, 45, 1,
                                               shader ? kShader : 0, shader ? RecordParam(record) : 0, 0);
            });
            EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "GetTransform", mark), 1);
            EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "SetTransform", mark), readable ? 2 : 1);
            rig::ClearRules();
            D3DXMATRIX now;
            {
                rig::QuietScope quiet;
                screen->sprite->GetTransform(&now);
            }
            EXPECT_TRUE(now == (readable ? own : drawn));
        }
    }
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    rig::QuietScope quiet;
    screen->sprite->SetTransform(&identity);
}
#endif

// An unturned draw without transparency, colour or ink is copied: at the truncated
// corner (trunc(x - hx·scaleX), trunc(y - hy·scaleY)), the size truncated on its own;
// scaled only in Direct3D 9, by StretchRect with the filter rule.
TEST_F(TransformedCalls, UnturnedPlainDrawsAreCopied)
{
    api::Texture* texture = Copyable();
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(screen->textureFilter, 2);
    const struct {
        const char* name;
        float scale;
        float degrees;
        int transparent;
        std::uint32_t effect, param, flags;
        bool copied;
        int filter;  // of StretchRect
    } cases[] = {
        {"plain", 1, 0, 0, 0, 0, 0, true, 1},
        {"plain, smooth flag, unscaled", 1, 0, 0, 0, 0, 0x02, true, 1},
        {"opaque white", 1, 0, 0, 0x1000, 0xFFFFFFFF, 0, true, 1},
        {"a full turn", 1, 360, 0, 0, 0, 0, true, 1},
        {"minus a full turn", 1, -360, 0, 0, 0, 0, true, 1},
        {"scaled", 1.5f, 0, 0, 0, 0, 0, !kDirect3D8, 1},
        {"scaled, smooth", 1.5f, 0, 0, 0, 0, 0x01, !kDirect3D8, 2},
        {"turned", 1, 90, 0, 0, 0, 0, false, 0},
        {"transparent", 1, 0, 1, 0, 0, 0, false, 0},
        {"coloured", 1, 0, 0, 0x1000, 0xFFFFFFFE, 0, false, 0},
        {"unlisted code", 1, 0, 0, 5, 0, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        POINT hotspot{3, 2};
        const std::size_t draws = LogSprites().draws.size();
        rig::Mark mark = 0;
        Frame(kBackground, [&] {
            mark = rig::Now();
            EXPECT_EQ(screen->DrawTextureTransformed(20.7f, 10.6f, c.scale, c.scale, texture, 0, 0, 32, 32, &hotspot,
                                                     c.degrees, c.transparent, c.effect, c.param, c.flags),
                      1);
            EXPECT_EQ(screen->sceneTextures.Count(), 1);
        });
        const rig::ArgLists copies = rig::CallArgs(rig::Api::Device, kCopy, mark);
        ASSERT_EQ(copies.size(), c.copied ? 1u : 0u);
        EXPECT_EQ(LogSprites().draws.size() - draws, c.copied ? 0u : 1u);
        if (!c.copied) continue;
        EXPECT_TRUE(CachedStateCalls(mark).empty());
        if (!kDirect3D8) {
            EXPECT_EQ(copies[0][4], static_cast<std::uint32_t>(c.filter));
        }
        // Unscaled: left trunc(17.7) = 17, top trunc(8.6) = 8. Scaled by 1.5: left
        // trunc(16.2) = 16, top trunc(7.6) = 7, size trunc(48) = 48.
        const int left = c.scale == 1 ? 17 : 16, top = c.scale == 1 ? 8 : 7, size = c.scale == 1 ? 32 : 48;
        const rig::Image image = BackBuffer();
        EXPECT_TRUE(Near(image.At(left, top), Pattern(0, 0), 0));
        EXPECT_TRUE(Near(image.At(left + size - 1, top + size - 1), Pattern(31, 31), 0));
        EXPECT_TRUE(Near(image.At(left - 1, top), 0xFF000000 | kBackground, 0));
        EXPECT_TRUE(Near(image.At(left, top - 1), 0xFF000000 | kBackground, 0));
        EXPECT_TRUE(Near(image.At(left + size, top), 0xFF000000 | kBackground, 0));
        EXPECT_TRUE(Near(image.At(left, top + size), 0xFF000000 | kBackground, 0));
    }
}

TEST_F(TransformedCalls, AFailingCopyFallsBackToTheSprite)
{
    const struct {
        rig::Api api;
        const char* method;
    } failures[] = {
        {rig::Api::Device, "GetRenderTarget"},
        {rig::Api::Texture, "GetSurfaceLevel"},
        {rig::Api::Device, kCopy},
    };
    api::Texture* texture = Copyable();
    ASSERT_NE(texture, nullptr);
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.method);
        rig::Fail(failure.api, failure.method, D3DERR_INVALIDCALL, {0, 1});
        const std::size_t draws = LogSprites().draws.size();
        const long references = rig::ProxyReferences(texture);
        POINT hotspot{0, 0};
        Frame(kBackground, [&] {
            EXPECT_EQ(screen->DrawTextureTransformed(20, 10, 1, 1, texture, 0, 0, 32, 32, &hotspot, 0, 0, 0, 0, 0), 1);
            EXPECT_EQ(screen->sceneTextures.Count(), 1);
        });
        EXPECT_EQ(rig::ProxyReferences(texture), references);
        EXPECT_EQ(LogSprites().draws.size() - draws, 1u);
        const rig::Image image = BackBuffer();
        EXPECT_TRUE(Near(image.At(20, 10), Pattern(0, 0), 0));
        EXPECT_TRUE(Near(image.At(51, 41), Pattern(31, 31), 0));
        EXPECT_TRUE(Near(image.At(52, 41), 0xFF000000 | kBackground, 0));
        EXPECT_EQ(LiveSurfaces(), 0);
    }
}

// The filter is set when the draw is scaled or turned (the screen's filter with flags
// 0x03, else point); a draw that is neither leaves it as it was.
TEST_F(TransformedCalls, TheFilterRule)
{
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(screen->textureFilter, 2);
    const struct {
        const char* name;
        float scale, degrees;
        std::uint32_t flags;
        int before, after;
    } cases[] = {
        {"turned", 1, 30, 0, 2, 1},
        {"turned, smooth", 1, 30, 0x01, 1, 2},
        {"scaled", 2, 0, 0, 2, 1},
        {"scaled, smooth", 0.5f, 0, 0x02, 1, 2},
        {"neither", 1, 0, 0, 1, 1},
        {"neither, smooth", 1, 360, 0x03, 1, 1},
    };
    POINT hotspot{2, 2};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Frame(kBackground, [&] {
            // Opens the batch (which, in Direct3D 8, resets the cache) with the same blending.
            screen->DrawTextureTransformed(0, 0, 1, 1, texture, 0, 0, 4, 4, &hotspot, 0, 1, 0, 0, 0);
            screen->SetFilterThroughCache(c.before);
            EXPECT_EQ(screen->DrawTextureTransformed(60, 50, c.scale, c.scale, texture, 0, 0, 32, 32, &hotspot,
                                                     c.degrees, 1, 0, 0, c.flags),
                      1);
            EXPECT_EQ(screen->filterState, c.after);
        });
    }
}

// The background of a shader ink is the unturned box, each value truncated on its own:
// (trunc(x) - trunc(hx·scaleX), trunc(y) - trunc(hy·scaleY)), trunc(sw·scaleX) by
// trunc(sh·scaleY); the record's colour goes through a tinted copy of the source
// rectangle, drawn from {0, 0, sw, sh} in opaque white; the texture kept is the one given.
TEST_F(TransformedCalls, TheShaderPathCapturesTheUnturnedBox)
{
    api::Texture* target = MakeRenderTargetTexture(128, 128);
    api::Texture* texture = MakeTexture(64, 64, Pattern);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kCopyEffect);
    record->colour = 0x80FFFFFF;
    ZovsSetBackgroundStage(record, 1);
    PushTarget(target);
    SpriteLog& sprites = LogSprites();
    const std::size_t proxies = rig::Proxies(rig::Api::Texture).size();
    POINT hotspot{3, 5};
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->DrawTextureTransformed(40.7f, 30.2f, 1.5f, 1.5f, texture, 16, 8, 16, 10, &hotspot, 90, 1,
                                             kShader, RecordParam(record), 0),
              1);
    EXPECT_EQ(LiveTexturesMadeSince(proxies), 0);
    // 40 - trunc(4.5) = 36, 30 - trunc(7.5) = 23, 24 by 15.
    const rig::ArgLists made = rig::CallArgs(rig::Api::Device, "CreateTexture", mark);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0][0], 24u);
    EXPECT_EQ(made[0][1], 15u);
    EXPECT_EQ(made[1][0], 16u);
    EXPECT_EQ(made[1][1], 10u);
    ASSERT_EQ(sprites.draws.size(), 3u);
    const SpriteDraw& capture = sprites.draws[0];
    EXPECT_EQ(capture.texture, rig::Real(target));
    EXPECT_TRUE(SameRect(capture.source, {36, 23, 60, 38}));
    const SpriteDraw& tint = sprites.draws[1];
    EXPECT_EQ(tint.texture, rig::Real(texture));
    EXPECT_TRUE(SameRect(tint.source, {16, 8, 32, 18}));
    EXPECT_EQ(tint.colour, 0x80FFFFFFu);
    const SpriteDraw& pass = sprites.draws[2];
    EXPECT_NE(pass.texture, rig::Real(texture));
    EXPECT_TRUE(SameRect(pass.source, {0, 0, 16, 10}));
    EXPECT_EQ(pass.colour, 0xFFFFFFFFu);
#if ZOV_D3D_VERSION == 8
    EXPECT_EQ(pass.rotation, api::ReducedTurn(90));
    EXPECT_EQ(pass.rotationCentreX, 4.5f);
#else
    EXPECT_FALSE(pass.centreOrPosition);
#endif
    ASSERT_EQ(screen->sceneTextures.Count(), 1);
    EXPECT_EQ(*screen->sceneTextures.Cell(0), texture);
    PopTarget();
}

// Semi-transparency 128, a final colour of alpha 0, and a record whose colour has alpha
// 0: nothing drawn, nothing kept, and the record neither asked nor attached.
TEST_F(TransformedCalls, NothingToDraw)
{
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kCopyEffect);
    record->colour = 0x00FFFFFF;
    ZovsSetBackgroundStage(record, 1);
    const struct {
        const char* name;
        std::uint32_t effect, param;
    } cases[] = {
        {"semi-transparency 128", 1, 128},
        {"semi-transparency 127", 1, 127},
        {"colour of alpha 0", 0x1000, 0x00FFFFFF},
        {"invisible record", kShader, RecordParam(record)},
    };
    POINT hotspot{0, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig::Mark mark = 0;
        Frame(kBackground, [&] {
            mark = rig::Now();
            EXPECT_EQ(screen->DrawTextureTransformed(10, 10, 2, 2, texture, 0, 0, 32, 32, &hotspot, 30, 1, c.effect,
                                                     c.param, 0),
                      1);
            EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
            EXPECT_EQ(screen->sceneTextures.Count(), 0);
        });
    }
    EXPECT_EQ(record->compiled, nullptr);
    EXPECT_EQ(screen->effects.Count(), 0);
}

TEST_F(TransformedCalls, NoDrawWithoutDeviceSpriteOrTarget)
{
    api::Texture* texture = MakeTexture(32, 32, Pattern);
    ASSERT_NE(texture, nullptr);
    POINT hotspot{0, 0};
    ScreenSurface* bare = NewScreen();
    ASSERT_NE(bare, nullptr);
    bare->BeginRender(0, 0);
    rig::Mark mark = rig::Now();
    EXPECT_EQ(bare->DrawTextureTransformed(0, 0, 1, 1, texture, 0, 0, 32, 32, &hotspot, 30, 1, 0, 0, 0), 0);
    // Outside a scene, no render target pushed.
    EXPECT_EQ(screen->DrawTextureTransformed(0, 0, 1, 1, texture, 0, 0, 32, 32, &hotspot, 30, 1, 0, 0, 0), 0);
    EXPECT_EQ(screen->DrawTextureTransformed(0, 0, 1, 1, texture, 0, 0, 32, 32, &hotspot, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    screen->BeginRender(0, 0);
    api::Sprite* sprite = std::exchange(screen->sprite, nullptr);
    mark = rig::Now();
    EXPECT_EQ(screen->DrawTextureTransformed(0, 0, 1, 1, texture, 0, 0, 32, 32, &hotspot, 30, 1, 0, 0, 0), 0);
    screen->sprite = sprite;
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    EXPECT_EQ(screen->sceneTextures.Count(), 0);
    EXPECT_FALSE(screen->spriteOpen);
    screen->EndRender();
    bare->EndRender();
}

// Without flag 0x10 each draw keeps the texture it was given until the scene ends, on the
// copy and on the sprite; with it, nothing is kept.
TEST_F(TransformedCalls, TheTextureIsKeptUnlessTheFlagsSayNot)
{
    api::Texture* texture = Copyable();
    ASSERT_NE(texture, nullptr);
    POINT hotspot{0, 0};
    const long references = rig::ProxyReferences(texture);
    screen->BeginRender(1, 0);
    screen->DrawTextureTransformed(0, 0, 1, 1, texture, 0, 0, 32, 32, &hotspot, 0, 0, 0, 0, 0);
    screen->DrawTextureTransformed(40, 40, 1, 1, texture, 0, 0, 32, 32, &hotspot, 45, 1, 0, 0, 0);
    screen->DrawTextureTransformed(0, 0, 1, 1, texture, 0, 0, 32, 32, &hotspot, 0, 0, 0, 0, 0x10);
    screen->DrawTextureTransformed(40, 40, 1, 1, texture, 0, 0, 32, 32, &hotspot, 45, 1, 0, 0, 0x10);
    ASSERT_EQ(screen->sceneTextures.Count(), 2);
    EXPECT_EQ(*screen->sceneTextures.Cell(0), texture);
    EXPECT_EQ(*screen->sceneTextures.Cell(1), texture);
    // Two references of the screen's own (a Direct3D 8 sprite holds the queued draws' too).
    EXPECT_GE(rig::ProxyReferences(texture), references + 2);
    screen->EndRender();
    EXPECT_EQ(rig::ProxyReferences(texture), references);
}

}  // namespace
}  // namespace drawing_test
