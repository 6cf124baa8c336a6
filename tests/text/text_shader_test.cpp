// Text under a shader ink: opaque white text drawn by the font inside each pass; other
// colours drawn once into a cleared render-target texture that each pass draws at the
// rectangle's corner; the fallbacks when that texture or the background cannot be
// made; the stages and the temporary textures let go after.
#include "tests/drawing/effect_texts.h"
#include "tests/text/text_test_support.h"

namespace text_test {
namespace {

constexpr std::uint32_t kShader = 13;

std::uint32_t RecordParam(EffectRecord* record)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(record));
}

class TextShader : public TextTest {
protected:
    void SetUp() override
    {
        TextTest::SetUp();
        font = NewFont();
        WarmFont(font);
        record = NewRecord(kCopyEffect);
        record->colour = 0xFFFFFFFF;
        screen->BeginRender(1, 0);
    }

    int Draw(COLORREF colour, unsigned format = 0)
    {
        return screen->DrawTextRect("Shader", -1, &rect, format, colour, font, 0, kShader, RecordParam(record), 0, 0, 0, 0);
    }

    // The render-target textures made since `mark`: {width, height, levels, usage, format,
    // pool} (our D3DX8 font makes managed textures of its own).
    static rig::ArgLists TexturesMade(rig::Mark mark)
    {
        rig::ArgLists made;
        for (std::vector<std::uint32_t> args : rig::CallArgs(rig::Api::Device, "CreateTexture", mark)) {
            if (args[3] != D3DUSAGE_RENDERTARGET) continue;
            args.resize(6);
            made.push_back(args);
        }
        return made;
    }

    HFONT font = nullptr;
    EffectRecord* record = nullptr;
    RECT rect{20, 30, 140, 70};
};

TEST_F(TextShader, WhiteTextIsDrawnInsideThePasses)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    const rig::Mark mark = rig::Now();
    const int answer = Draw(0x00FFFFFF);
    EXPECT_EQ(TexturesMade(mark), rig::ArgLists{});
    ASSERT_EQ(draws.size(), 1u);  // the effect has one pass
    EXPECT_EQ(Text(draws[0].before), "{20, 30, 140, 70}");
    EXPECT_EQ(Hex(draws[0].colour), "0xFFFFFFFF");
    EXPECT_EQ(answer, kDirect3D8 ? draws[0].answer : 40);
    EXPECT_NE(record->compiled, nullptr);
}

TEST_F(TextShader, ColouredTextGoesThroughATemporaryTexture)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    SpriteLog& sprites = LogSprites();
    const std::size_t proxies = rig::Proxies(rig::Api::Texture).size();
    const int surfaces = LiveSurfaces();
    const rig::Mark mark = rig::Now();
    const int answer = Draw(0x000000FF, kCalcRect);
    // w x h, one level, render target, A8R8G8B8, default pool.
    EXPECT_EQ(TexturesMade(mark), (rig::ArgLists{{120, 40, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT}}));
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Text(draws[0].before), "{0, 0, 120, 40}");
    EXPECT_EQ(Hex(draws[0].colour), "0xFFFF0000");
    EXPECT_EQ(answer, kDirect3D8 ? draws[0].answer : draws[0].after.bottom - draws[0].after.top);
    // The working rectangle never reached the font: the caller's comes back as it was.
    EXPECT_EQ(Text(rect), "{20, 30, 140, 70}");
    // Cleared to 0 while it was the render target.
    const rig::ArgLists clears = rig::CallArgs(rig::Api::Device, "Clear", mark);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0][0], 0u);
    EXPECT_EQ(clears[0][1], 0u);
    EXPECT_EQ(clears[0][2], static_cast<std::uint32_t>(D3DCLEAR_TARGET));
    EXPECT_EQ(clears[0][3], 0u);
    // One pass: the texture at the rectangle's corner, in opaque white.
    ASSERT_EQ(sprites.draws.size(), 1u);
    EXPECT_EQ(sprites.draws[0].x, 20.0f);
    EXPECT_EQ(sprites.draws[0].y, 30.0f);
    EXPECT_EQ(Text(sprites.draws[0].source), "{0, 0, 120, 40}");
    EXPECT_EQ(sprites.draws[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(LiveTexturesMadeSince(proxies), 0);
    EXPECT_EQ(LiveSurfaces(), surfaces);
}

TEST_F(TextShader, WithoutTheTextureTheTextIsDrawnInsideThePasses)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    rig::Fail(rig::Api::Device, "CreateTexture", E_OUTOFMEMORY);
    const rig::Mark mark = rig::Now();
    Draw(0x000000FF);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "SetRenderTarget", mark), 0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(Text(draws[0].before), "{20, 30, 140, 70}");
    EXPECT_EQ(Hex(draws[0].colour), "0xFFFF0000");
}

// A rectangle without area makes no texture of its size: the font measures inside the
// passes instead.
TEST_F(TextShader, ARectangleWithoutAreaMakesNoTexture)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    for (const RECT empty : {RECT{20, 30, 140, 30}, RECT{20, 30, 20, 70}, RECT{140, 70, 20, 30}}) {
        draws.clear();
        rect = empty;
        const rig::Mark mark = rig::Now();
        Draw(0x000000FF, kCalcRect);
        EXPECT_EQ(TexturesMade(mark), rig::ArgLists{});
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(Text(draws[0].before), Text(empty));
    }
}

// The background of a record that asks for one is a copy of the pushed target; when
// it cannot be made, nothing is bound on its stage and the text is still drawn.
TEST_F(TextShader, AFailingCaptureBindsNothing)
{
    ZovsSetBackgroundStage(record, 1);
    PushTarget(MakeRenderTargetTexture(kWidth, kHeight));
    std::vector<FontDraw>& draws = LogFontDraws();
    rig::Mark mark = rig::Now();
    Draw(0x00FFFFFF);
    // Bound for the passes, then let go before the capture is released.
    EXPECT_EQ(StageBindings(mark), (std::vector<std::pair<int, bool>>{{1, false}, {1, true}}));

    rig::Fail(rig::Api::Device, "CreateTexture", E_OUTOFMEMORY, {.count = 1});
    draws.clear();
    mark = rig::Now();
    Draw(0x00FFFFFF);
    EXPECT_EQ(StageBindings(mark), (std::vector<std::pair<int, bool>>{}));
    EXPECT_EQ(draws.size(), 1u);
    screen->EndSpriteBatch();
    PopTarget();
}

// Image stages from the last one down to 1 are bound to nothing after the draw.
TEST_F(TextShader, ImageStagesAreClearedAfter)
{
    api::Texture* image = MakeTexture(8, 8, Uniform(0xFF80FFFF));
    ZovsAddEffectParameter(record, "image", 3, 0, MakeTextureSurface(image));
    ZovsAddEffectParameter(record, "image2", 3, 0, MakeTextureSurface(image));
    record->SetFlags(kEffectFlagImages);
    const rig::Mark mark = rig::Now();
    Draw(0x000000FF);
    const std::vector<std::pair<int, bool>> bindings = StageBindings(mark);
    ASSERT_GE(bindings.size(), 2u);
    EXPECT_EQ(bindings[bindings.size() - 2], (std::pair<int, bool>{2, true}));
    EXPECT_EQ(bindings.back(), (std::pair<int, bool>{1, true}));
}

// The built-in inks take the same paths.
TEST_F(TextShader, InvertAndGrayscaleInks)
{
    std::vector<FontDraw>& draws = LogFontDraws();
    for (unsigned code : {2u, 10u}) {
        draws.clear();
        rig::Mark mark = rig::Now();
        screen->DrawTextRect("Ink", -1, &rect, 0, 0x00FFFFFF, font, 0, code, 0, 0, 0, 0, 0);
        EXPECT_EQ(TexturesMade(mark), rig::ArgLists{});
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(Text(draws[0].before), "{20, 30, 140, 70}");
        mark = rig::Now();
        screen->DrawTextRect("Ink", -1, &rect, 0, 0x00FF00FF, font, 0, code, 0, 0, 0, 0, 0);
        EXPECT_EQ(TexturesMade(mark).size(), 1u);
        EXPECT_EQ(Text(draws.back().before), "{0, 0, 120, 40}");
    }
}

}  // namespace
}  // namespace text_test
