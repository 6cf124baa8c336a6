// The sprite on the real Direct3D 8 device: placement, scaling, rotation, colour,
// source rectangles, batching and the device state of Begin.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "d3d8_device.h"
#include "d3dx8/d3dx8.h"
#include "device_faults.h"

namespace d3dx8_test {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

struct OracleCase {
    const char* name;
    SpriteScene scene;
    // Channel difference allowed everywhere (filtered texels may round either way),
    // and the number of pixels allowed to exceed it (a turned edge's pixel may fall
    // either way). On this Wine both sides are in fact identical to the bit.
    int tolerance;
    unsigned edgePixels;
};

SpriteCall at(float x, float y)
{
    SpriteCall call;
    call.hasTranslation = true;
    call.translateX = x;
    call.translateY = y;
    return call;
}

SpriteCall scaled(SpriteCall call, float sx, float sy)
{
    call.hasScaling = true;
    call.scaleX = sx;
    call.scaleY = sy;
    return call;
}

SpriteCall turned(SpriteCall call, float cx, float cy, float radians)
{
    call.hasCentre = true;
    call.centreX = cx;
    call.centreY = cy;
    call.rotation = radians;
    return call;
}

SpriteCall withSource(SpriteCall call, RECT source)
{
    call.hasSource = true;
    call.source = source;
    return call;
}

SpriteCall withColour(SpriteCall call, std::uint32_t colour)
{
    call.colour = colour;
    return call;
}

SpriteScene sceneOf(Filter filter, std::vector<SpriteCall> calls)
{
    SpriteScene scene;
    scene.filter = filter;
    scene.textures = {gradientTexture(16, 16), solidTexture(8, 8, 0xFF20C040)};
    scene.calls = std::move(calls);
    return scene;
}

SpriteCall secondTexture(SpriteCall call)
{
    call.texture = 1;
    return call;
}

std::vector<OracleCase> oracleCases()
{
    return {
        {"SourceSize", sceneOf(Filter::Linear, {at(10, 12)}), 1, 0},
        {"NoTranslation", sceneOf(Filter::Linear, {SpriteCall{}}), 1, 0},
        {"FractionalTranslation", sceneOf(Filter::Linear, {at(10.5f, 7.25f)}), 1, 0},
        {"SourceRectangle", sceneOf(Filter::Point, {withSource(at(30, 20), {4, 2, 12, 10})}), 0, 0},
        {"ScaledPoint", sceneOf(Filter::Point, {scaled(at(5, 5), 3, 2)}), 0, 0},
        {"ScaledLinear", sceneOf(Filter::Linear, {scaled(at(5, 5), 2.5f, 1.5f)}), 1, 0},
        {"ShrunkLinear", sceneOf(Filter::Linear, {scaled(at(5, 5), 0.5f, 0.75f)}), 1, 0},
        {"QuarterTurnAboutCorner", sceneOf(Filter::Point, {turned(at(40, 40), 0, 0, kQuarterTurn)}),
         0, 0},
        {"QuarterTurnAboutCentre",
         sceneOf(Filter::Point, {turned(at(40, 30), 8, 8, kQuarterTurn)}), 0, 0},
        {"ThirtyDegreesScaled",
         sceneOf(Filter::Linear,
                 {turned(scaled(at(60, 40), 2, 1.5f), 16, 12, std::numbers::pi_v<float> / 6)}),
         1, 4},
        {"NegativeTurn", sceneOf(Filter::Linear, {turned(at(60, 40), 8, 8, -1.0f)}), 1, 4},
        {"ColourModulated", sceneOf(Filter::Linear, {withColour(at(10, 10), 0xFF80FF40)}), 1, 0},
        {"TranslucentColour", sceneOf(Filter::Linear, {withColour(at(10, 10), 0x80FFFFFF)}), 1, 0},
        {"OverlapInCallOrder",
         sceneOf(Filter::Point, {at(10, 10), secondTexture(at(14, 14)), at(18, 18),
                                 secondTexture(withColour(at(22, 10), 0x80FFFFFF))}),
         0, 0},
    };
}

class SpriteOracle : public testing::TestWithParam<OracleCase> {};

TEST_P(SpriteOracle, MatchesD3dx9SpriteOnDirect3D9)
{
    const OracleCase& c = GetParam();
    const Image expected = platform::drawSprites(c.scene);
    const Image drawn = layer::drawSprites(c.scene);
    ASSERT_FALSE(litBox(expected).empty());
    const Comparison comparison = compareImages(drawn, expected, c.tolerance);
    EXPECT_LE(comparison.differing, c.edgePixels)
        << "first at " << comparison.firstDifference << ", largest difference " << comparison.largest;
}

INSTANTIATE_TEST_SUITE_P(Scenes, SpriteOracle, testing::ValuesIn(oracleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class SpriteDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        device = testDevice();
        ASSERT_NE(device, nullptr);
        ASSERT_EQ(D3DXCreateSprite(device, sprite.put()), D3D_OK);
        gradient = makeTexture(device, gradientTexture(16, 16));
        white = makeTexture(device, solidTexture(8, 4, 0xFFFFFFFF));
    }

    Image drawOne(IDirect3DTexture8* texture, const RECT* source, const D3DXVECTOR2* scaling,
                  const D3DXVECTOR2* centre, float rotation, const D3DXVECTOR2* translation,
                  D3DCOLOR colour)
    {
        beginFrame(device);
        sprite->Begin();
        sprite->Draw(texture, source, scaling, centre, rotation, translation, colour);
        sprite->End();
        return endFrame(device);
    }

    IDirect3DDevice8* device = nullptr;
    ComRef<ID3DXSprite> sprite;
    ComRef<IDirect3DTexture8> gradient, white;
};

TEST_F(SpriteDrawing, TexelsLandOnThePixelsOfTheTranslation)
{
    const D3DXVECTOR2 translation{20, 10};
    const Image image = drawOne(gradient.get(), nullptr, nullptr, nullptr, 0, &translation, 0xFFFFFFFF);
    const Box box = litBox(image);
    EXPECT_EQ(box.left, 20);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.right, 36);
    EXPECT_EQ(box.bottom, 26);
    const TexturePixels texels = gradientTexture(16, 16);
    EXPECT_EQ(image.at(20, 10), texels.argb[0] & 0xFFFFFF);
    EXPECT_EQ(image.at(35, 25), texels.argb[255] & 0xFFFFFF);
    EXPECT_EQ(image.at(27, 13), texels.argb[3 * 16 + 7] & 0xFFFFFF);
}

TEST_F(SpriteDrawing, ScalesAboutTheTopLeftCorner)
{
    const D3DXVECTOR2 scaling{2, 3}, translation{20, 10};
    const Image image = drawOne(white.get(), nullptr, &scaling, nullptr, 0, &translation, 0xFFFFFFFF);
    const Box box = litBox(image);
    EXPECT_EQ(box.left, 20);
    EXPECT_EQ(box.top, 10);
    EXPECT_EQ(box.right, 36);
    EXPECT_EQ(box.bottom, 22);
}

TEST_F(SpriteDrawing, PositiveTurnIsCounterclockwiseOnTheScreen)
{
    // Turned a quarter about its top-left corner, the 8 x 4 image's top edge runs up
    // from the corner and its left edge to the right.
    const D3DXVECTOR2 translation{40, 40};
    const Image image =
        drawOne(white.get(), nullptr, nullptr, nullptr, kQuarterTurn, &translation, 0xFFFFFFFF);
    const Box box = litBox(image);
    EXPECT_EQ(box.left, 40);
    EXPECT_EQ(box.top, 32);
    EXPECT_EQ(box.right, 44);
    EXPECT_EQ(box.bottom, 40);
}

TEST_F(SpriteDrawing, TurnsAboutTheCentreOfTheScaledImage)
{
    // A half turn about the centre of the scaled image keeps its box and mirrors it.
    const D3DXVECTOR2 scaling{2, 2}, centre{16, 16}, translation{30, 20};
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
    beginFrame(device);
    sprite->Begin();
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
    sprite->Draw(gradient.get(), nullptr, &scaling, &centre, std::numbers::pi_v<float>, &translation,
                 0xFFFFFFFF);
    sprite->End();
    const Image image = endFrame(device);
    const Box box = litBox(image);
    EXPECT_EQ(box.left, 30);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 62);
    EXPECT_EQ(box.bottom, 52);
    const TexturePixels texels = gradientTexture(16, 16);
    EXPECT_EQ(image.at(30, 20), texels.argb[255] & 0xFFFFFF);
    EXPECT_EQ(image.at(61, 51), texels.argb[0] & 0xFFFFFF);
}

TEST_F(SpriteDrawing, SourceRectangleSelectsTexels)
{
    const RECT source{4, 2, 12, 10};
    const D3DXVECTOR2 translation{50, 30};
    const Image image = drawOne(gradient.get(), &source, nullptr, nullptr, 0, &translation, 0xFFFFFFFF);
    const Box box = litBox(image);
    EXPECT_EQ(box.right - box.left, 8);
    EXPECT_EQ(box.bottom - box.top, 8);
    const TexturePixels texels = gradientTexture(16, 16);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(image.at(50 + x, 30 + y), texels.argb[(2 + y) * 16 + 4 + x] & 0xFFFFFF)
                << x << ", " << y;
}

TEST_F(SpriteDrawing, ColourModulatesTexture)
{
    const D3DXVECTOR2 translation{10, 10};
    struct Case {
        D3DCOLOR colour;
        std::uint32_t expected;
    };
    for (const Case c : {Case{0xFF804020, 0x804020}, Case{0x80FFFFFF, 0x808080},
                         Case{0x00FFFFFF, 0x000000}}) {
        const Image image = drawOne(white.get(), nullptr, nullptr, nullptr, 0, &translation, c.colour);
        EXPECT_LE(channelDifference(image.at(12, 11), c.expected), 1) << std::hex << c.colour;
    }
}

TEST_F(SpriteDrawing, QueuedQuadsReachTheTargetAtEnd)
{
    const D3DXVECTOR2 translation{10, 10};
    beginFrame(device);
    sprite->Begin();
    sprite->Draw(white.get(), nullptr, nullptr, nullptr, 0, &translation, 0xFFFFFFFF);
    EXPECT_TRUE(litBox(readBackBuffer(device)).empty());
    sprite->End();
    EXPECT_FALSE(litBox(endFrame(device)).empty());
}

TEST_F(SpriteDrawing, DrawOutsideBeginDrawsAtOnce)
{
    const D3DXVECTOR2 translation{10, 10};
    beginFrame(device);
    EXPECT_EQ(sprite->Draw(white.get(), nullptr, nullptr, nullptr, 0, &translation, 0xFFFFFFFF), D3D_OK);
    EXPECT_EQ(litBox(endFrame(device)).left, 10);
}

TEST_F(SpriteDrawing, StatesSetAfterBeginApplyToTheBatch)
{
    // Additive blending set after Begin, even after the draw, adds the quad to the
    // grey: a batch is drawn with the states current at End.
    const D3DXVECTOR2 translation{10, 10};
    beginFrame(device, 0xFF404040);
    sprite->Begin();
    sprite->Draw(white.get(), nullptr, nullptr, nullptr, 0, &translation, 0xFF202020);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    sprite->End();
    const Image image = endFrame(device);
    EXPECT_LE(channelDifference(image.at(11, 11), 0x606060), 1);
    DWORD source = 0, destination = 0;
    device->GetRenderState(D3DRS_SRCBLEND, &source);
    device->GetRenderState(D3DRS_DESTBLEND, &destination);
    EXPECT_EQ(source, DWORD(D3DBLEND_ONE));
    EXPECT_EQ(destination, DWORD(D3DBLEND_ONE));
}

TEST_F(SpriteDrawing, ConsecutiveQuadsOfOneTextureShareADrawCall)
{
    const D3DXVECTOR2 places[] = {{0, 0}, {10, 0}, {20, 0}, {0, 20}, {10, 20}, {40, 40}};
    IDirect3DTexture8* const textures[] = {white.get(), white.get(), white.get(),
                                           gradient.get(), gradient.get(), white.get()};
    DeviceFaults faults(device);
    beginFrame(device);
    sprite->Begin();
    for (int i = 0; i < 6; ++i)
        sprite->Draw(textures[i], nullptr, nullptr, nullptr, 0, &places[i], 0xFFFFFFFF);
    EXPECT_EQ(faults.drawCalls, 0);
    sprite->End();
    endFrame(device);
    EXPECT_EQ(faults.drawCalls, 3);
}

TEST_F(SpriteDrawing, TwoOpenSpritesDrawInCallOrder)
{
    ComRef<ID3DXSprite> other;
    ASSERT_EQ(D3DXCreateSprite(device, other.put()), D3D_OK);
    ComRef<IDirect3DTexture8> red = makeTexture(device, solidTexture(8, 8, 0xFFFF0000));
    ComRef<IDirect3DTexture8> blue = makeTexture(device, solidTexture(8, 8, 0xFF0000FF));
    const D3DXVECTOR2 first{10, 10}, second{14, 14}, third{18, 18};
    beginFrame(device);
    sprite->Begin();
    other->Begin();
    sprite->Draw(red.get(), nullptr, nullptr, nullptr, 0, &first, 0xFFFFFFFF);
    other->Draw(blue.get(), nullptr, nullptr, nullptr, 0, &second, 0xFFFFFFFF);
    sprite->Draw(red.get(), nullptr, nullptr, nullptr, 0, &third, 0xFFFFFFFF);
    other->End();
    sprite->End();
    const Image image = endFrame(device);
    EXPECT_EQ(image.at(15, 15), 0x0000FFu);
    EXPECT_EQ(image.at(19, 19), 0xFF0000u);
}

struct StageState {
    DWORD stage;
    D3DTEXTURESTAGESTATETYPE state;
    DWORD before, after;
};

TEST_F(SpriteDrawing, BeginSetsTheSpriteDrawingState)
{
    const std::pair<D3DRENDERSTATETYPE, std::pair<DWORD, DWORD>> renderStates[] = {
        {D3DRS_ALPHABLENDENABLE, {FALSE, TRUE}},
        {D3DRS_SRCBLEND, {D3DBLEND_ONE, D3DBLEND_SRCALPHA}},
        {D3DRS_DESTBLEND, {D3DBLEND_ZERO, D3DBLEND_INVSRCALPHA}},
        {D3DRS_CULLMODE, {D3DCULL_CW, D3DCULL_NONE}},
    };
    const StageState stageStates[] = {
        {0, D3DTSS_COLOROP, D3DTOP_SELECTARG2, D3DTOP_MODULATE},
        {0, D3DTSS_COLORARG1, D3DTA_DIFFUSE, D3DTA_TEXTURE},
        {0, D3DTSS_COLORARG2, D3DTA_TEXTURE, D3DTA_DIFFUSE},
        {0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1, D3DTOP_MODULATE},
        {0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE, D3DTA_TEXTURE},
        {0, D3DTSS_ALPHAARG2, D3DTA_TEXTURE, D3DTA_DIFFUSE},
        {0, D3DTSS_MAGFILTER, D3DTEXF_POINT, D3DTEXF_LINEAR},
        {0, D3DTSS_MINFILTER, D3DTEXF_POINT, D3DTEXF_LINEAR},
        {0, D3DTSS_ADDRESSU, D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP},
        {0, D3DTSS_ADDRESSV, D3DTADDRESS_WRAP, D3DTADDRESS_CLAMP},
        {1, D3DTSS_COLOROP, D3DTOP_MODULATE, D3DTOP_DISABLE},
    };
    for (const auto& [state, values] : renderStates) device->SetRenderState(state, values.first);
    for (const StageState& s : stageStates) device->SetTextureStageState(s.stage, s.state, s.before);
    device->SetVertexShader(D3DFVF_XYZ);

    ASSERT_EQ(sprite->Begin(), D3D_OK);
    for (const auto& [state, values] : renderStates) {
        DWORD value = 0;
        device->GetRenderState(state, &value);
        EXPECT_EQ(value, values.second) << "render state " << state;
    }
    for (const StageState& s : stageStates) {
        DWORD value = 0;
        device->GetTextureStageState(s.stage, s.state, &value);
        EXPECT_EQ(value, s.after) << "stage " << s.stage << " state " << s.state;
    }
    DWORD vertexShader = 0, pixelShader = 1;
    device->GetVertexShader(&vertexShader);
    device->GetPixelShader(&pixelShader);
    EXPECT_EQ(vertexShader, DWORD(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1));
    EXPECT_EQ(pixelShader, 0u);
    sprite->End();
}

// After End the device holds on stage 0 what D3DX9's sprite leaves there, and the
// drawn texture carries no reference of the sprite's.
TEST(SpriteEnd, LeavesStageZeroAsD3dx9Does)
{
    for (const bool bindBefore : {false, true}) {
        SCOPED_TRACE(bindBefore ? "a texture bound before Begin" : "nothing bound before Begin");
        const AfterSpriteEnd expected = platform::spriteEnd(bindBefore);
        const AfterSpriteEnd ours = layer::spriteEnd(bindBefore);
        EXPECT_EQ(int(ours.stage), int(expected.stage));
        EXPECT_EQ(ours.drawnReferences, expected.drawnReferences);
        EXPECT_EQ(ours.boundBeforeReferences, expected.boundBeforeReferences);
    }
}

TEST_F(SpriteDrawing, MisusedCallsAreRefused)
{
    EXPECT_EQ(sprite->End(), D3DERR_INVALIDCALL);
    ASSERT_EQ(sprite->Begin(), D3D_OK);
    EXPECT_EQ(sprite->Begin(), D3DERR_INVALIDCALL);
    EXPECT_EQ(sprite->Draw(nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0xFFFFFFFF),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(sprite->End(), D3D_OK);
    ID3DXSprite* none = reinterpret_cast<ID3DXSprite*>(1);
    EXPECT_EQ(D3DXCreateSprite(nullptr, &none), D3DERR_INVALIDCALL);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(D3DXCreateSprite(device, nullptr), D3DERR_INVALIDCALL);
}

TEST_F(SpriteDrawing, ReleasingAnOpenSpriteDropsItsQueue)
{
    const ULONG before = referenceCount(gradient.get());
    const D3DXVECTOR2 translation{10, 10};
    {
        ComRef<ID3DXSprite> open;
        ASSERT_EQ(D3DXCreateSprite(device, open.put()), D3D_OK);
        open->Begin();
        open->Draw(gradient.get(), nullptr, nullptr, nullptr, 0, &translation, 0xFFFFFFFF);
        EXPECT_GT(referenceCount(gradient.get()), before);
    }
    EXPECT_EQ(referenceCount(gradient.get()), before);
}

}  // namespace
}  // namespace d3dx8_test
