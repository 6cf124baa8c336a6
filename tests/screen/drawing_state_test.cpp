// The drawing state a screen shares between its operations: the render-target stack,
// the state cache, the sprite batch and the textures kept for a scene; and the small
// conversions they rely on.
#include <cstddef>

#include "driver/screen/colours.h"
#include "driver/screen/display_depth.h"
#include "driver/screen/tl_vertex.h"
#include "tests/screen/white_box_support.h"

namespace white_box {
namespace {

// D3DFMT_X1R5G5B5 has its own answer of 15, while D3DFMT_A1R5G5B5 gets the same 32 as an unknown
// format, although its pixels take 16 bits.
TEST(DisplayDepth, FormatsGiveTheirBits)
{
    const struct {
        int format;
        int bits;
    } cases[] = {{D3DFMT_R8G8B8, 24},   {D3DFMT_R5G6B5, 16},   {D3DFMT_X1R5G5B5, 15},
                 {D3DFMT_X8R8G8B8, 32}, {D3DFMT_A8R8G8B8, 32}, {D3DFMT_A1R5G5B5, 32},
                 {D3DFMT_UNKNOWN, 32}};
    for (const auto& c : cases) EXPECT_EQ(FormatToDepth(c.format), c.bits) << c.format;
    // The way back ignores the depth, so the two functions are not inverses: 16 becomes
    // D3DFMT_A8R8G8B8, which gives 32.
    for (int bits : {8, 15, 16, 24, 32}) EXPECT_EQ(DepthToFormat(bits), D3DFMT_A8R8G8B8);
}

// A COLORREF keeps red in its low byte and Direct3D keeps blue there, so the outer two colour
// bytes change places: 0x123456 becomes 0x563412. The functions differ in the top byte only.
// OpaqueColour forces it to 0xFF, while ClearColour passes it through, as 0x80 shows.
TEST(Colours, HostColoursBecomeDirect3DColours)
{
    const struct {
        COLORREF colour;
        std::uint32_t opaque;
        std::uint32_t clear;
    } cases[] = {{0x00FF0000, 0xFF0000FF, 0x000000FF},
                 {0xFF0000FF, 0xFFFF0000, 0xFFFF0000},
                 {0x80123456, 0xFF563412, 0x80563412},
                 {0x00000000, 0xFF000000, 0x00000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(OpaqueColour(c.colour), c.opaque) << std::hex << c.colour;
        EXPECT_EQ(ClearColour(c.colour), c.clear) << std::hex << c.colour;
    }
}

// The device reads vertices by the format flags and a stride, not by the C++ type, so the members
// must sit exactly where the flags say. Four position floats take 16 bytes and the colour 4, which
// puts u at 20; two texture floats make 28.
TEST(TlVertexLayout, FlexibleFormat0x144)
{
    EXPECT_EQ(kTlVertexFormat, static_cast<std::uint32_t>(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1));
    EXPECT_EQ(sizeof(TlVertex), 28u);
    EXPECT_EQ(offsetof(TlVertex, z), 8u);
    EXPECT_EQ(offsetof(TlVertex, rhw), 12u);
    EXPECT_EQ(offsetof(TlVertex, u), 20u);
    // Positions go in as integers and may be negative. An rhw of 1 means the coordinates are
    // already in screen space, with no perspective.
    const TlVertex v = MakeTlVertex(-3, 7, 0.0f, 0xFF00FF00);
    EXPECT_EQ(v.x, -3.0f);
    EXPECT_EQ(v.y, 7.0f);
    EXPECT_EQ(v.rhw, 1.0f);
    EXPECT_EQ(v.diffuse, 0xFF00FF00u);
}

using RenderTargetStack = ScreenCodeTest;

TEST_F(RenderTargetStack, FourEntriesAndNoReferences)
{
    ScreenSurface* screen = NewScreen();
    api::Texture* textures[5];
    // These addresses belong to no object. The stack may only store and compare them; taking or
    // dropping a reference would go through an invalid pointer.
    for (int i = 0; i < 5; ++i) textures[i] = reinterpret_cast<api::Texture*>(0x1000 * (i + 1));
    EXPECT_EQ(screen->TopRenderTarget(), nullptr);
    // Popping an empty stack does nothing; the count must not become -1, because it serves as an
    // index into renderTargets.
    screen->PopRenderTarget();
    EXPECT_EQ(screen->renderTargetCount, 0);
    // The fifth push finds the stack full and is dropped without an error, so the top stays at the
    // fourth texture.
    for (api::Texture* texture : textures) screen->PushRenderTarget(texture);
    EXPECT_EQ(screen->renderTargetCount, 4);
    EXPECT_EQ(screen->TopRenderTarget(), textures[3]);
    screen->PopRenderTarget();
    EXPECT_EQ(screen->TopRenderTarget(), textures[2]);
    // A popped slot is cleared, so no stale pointer stays above the count.
    EXPECT_EQ(screen->renderTargets[3], nullptr);
    // Three entries are left, so the fourth pop meets an empty stack again.
    for (int i = 0; i < 4; ++i) screen->PopRenderTarget();
    EXPECT_EQ(screen->renderTargetCount, 0);
    EXPECT_EQ(screen->TopRenderTarget(), nullptr);
}

using StateCache = ScreenCodeTest;

// A filter change takes two device calls for stage 0, in this order. Direct3D 8 keeps filters
// among the texture stage states and Direct3D 9 among the sampler states, hence the different
// numbers and, in the caller, the different method.
std::vector<std::vector<std::uint32_t>> FilterCalls(std::uint32_t filter)
{
    if (kDirect3D8) return {{0, 16, filter}, {0, 17, filter}};
    return {{0, 5, filter}, {0, 6, filter}};
}

// The cache of a newly attached screen already holds blending on, the usual alpha factors and the
// screen's own filter. Asking for the same values must therefore stop at the cache.
TEST_F(StateCache, WantedStatesOfAFreshDeviceCallNothing)
{
    ScreenSurface* screen = AttachedScreen();
    ASSERT_NE(screen, nullptr);
    const rig::Mark mark = rig::Now();
    screen->SetAlphaBlendThroughCache(true);
    screen->SetSrcBlendThroughCache(D3DBLEND_SRCALPHA);
    screen->SetDestBlendThroughCache(D3DBLEND_INVSRCALPHA);
    screen->SetFilterThroughCache(screen->textureFilter);
    EXPECT_EQ(rig::Describe(rig::Calls(rig::Api::Device, nullptr, mark)), "");
}

TEST_F(StateCache, ChangesReachTheDeviceOnce)
{
    ScreenSurface* screen = AttachedScreen();
    ASSERT_NE(screen, nullptr);
    // The first round changes all four states and the second asks for the same values again, so it
    // must be silent.
    for (int round = 0; round < 2; ++round) {
        // The mark is taken anew in each round, so the second does not count the calls of the
        // first.
        const rig::Mark mark = rig::Now();
        screen->SetAlphaBlendThroughCache(false);
        screen->SetSrcBlendThroughCache(D3DBLEND_ONE);
        screen->SetDestBlendThroughCache(D3DBLEND_ZERO);
        screen->SetFilterThroughCache(D3DTEXF_POINT);
        if (round == 0) {
            EXPECT_EQ(rig::CallArgs(rig::Api::Device, "SetRenderState", mark),
                      (rig::ArgLists{{D3DRS_ALPHABLENDENABLE, 0}, {D3DRS_SRCBLEND, D3DBLEND_ONE},
                                     {D3DRS_DESTBLEND, D3DBLEND_ZERO}}));
            EXPECT_EQ(rig::CallArgs(rig::Api::Device, kDirect3D8 ? "SetTextureStageState" : "SetSamplerState", mark),
                      FilterCalls(D3DTEXF_POINT));
        } else {
            EXPECT_EQ(rig::Describe(rig::Calls(rig::Api::Device, nullptr, mark)), "");
        }
    }
    EXPECT_FALSE(screen->alphaBlendState);
    EXPECT_EQ(screen->srcBlendState, D3DBLEND_ONE);
    EXPECT_EQ(screen->destBlendState, D3DBLEND_ZERO);
    EXPECT_EQ(screen->filterState, D3DTEXF_POINT);
}

// The reset writes the fields and tells the device nothing. Since the setters skip a value the
// cache already holds, the cache is right afterwards only if the device really is in these states.
TEST_F(StateCache, ResetSetsOnlyTheFields)
{
    ScreenSurface* screen = AttachedScreen();
    ASSERT_NE(screen, nullptr);
    // A value other than D3DTEXF_LINEAR, so the last check can tell the screen's own filter from
    // the fixed one of Direct3D 8.
    screen->textureFilter = 3;
    screen->alphaBlendState = false;
    screen->srcBlendState = 1;
    screen->destBlendState = 1;
    screen->filterState = 1;
    const rig::Mark mark = rig::Now();
    screen->ResetStateCache();
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    EXPECT_TRUE(screen->alphaBlendState);
    EXPECT_EQ(screen->srcBlendState, 5);
    EXPECT_EQ(screen->destBlendState, 6);
    // The Direct3D 8 sprite's begin has set linear filters, whatever the screen's.
    EXPECT_EQ(screen->filterState, kDirect3D8 ? D3DTEXF_LINEAR : 3);
}

using SpriteBatch = ScreenCodeTest;

// Puts values in the cache that a reset never leaves, without a device call, so a later
// CacheIsReset shows whether a reset has happened since.
void Disturb(ScreenSurface& screen)
{
    screen.alphaBlendState = false;
    screen.srcBlendState = 1;
    screen.destBlendState = 1;
    screen.filterState = 1;
}

bool CacheIsReset(const ScreenSurface& screen)
{
    // In the Direct3D 9 build a reset leaves the screen's own filter, so this is true there only
    // while that filter is linear.
    return screen.alphaBlendState && screen.srcBlendState == 5 && screen.destBlendState == 6 &&
           screen.filterState == D3DTEXF_LINEAR;
}

TEST_F(SpriteBatch, OpenFlushEnd)
{
    ScreenSurface* screen = AttachedScreen();
    ASSERT_NE(screen, nullptr);
    // Ahead of the mark, so that the calls of BeginRender are not counted among those of the
    // batch.
    screen->BeginRender(0, 0);
    rig::Mark mark = rig::Now();
    Disturb(*screen);
    screen->OpenSpriteBatch();
    EXPECT_TRUE(screen->spriteOpen);
    // The Direct3D 8 sprite's every begin resets the cache.
    EXPECT_EQ(CacheIsReset(*screen), kDirect3D8);
    // The Direct3D 8 build uses a sprite of our own, so calls to the Sprite interface are checked
    // only for Direct3D 9.
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CallArgs(rig::Api::Sprite, "Begin", mark), (rig::ArgLists{{3}}));
    }

    mark = rig::Now();
    // Opening a batch that is already open must not begin the sprite again.
    screen->OpenSpriteBatch();
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, nullptr, mark), 0);
    }

    // Needed again: in the Direct3D 8 build the cache was just reset, which would hide whether the
    // flush resets it.
    Disturb(*screen);
    mark = rig::Now();
    // Zero draws what is queued and leaves the batch open; the 1 further down ends it.
    screen->FlushSprite(0);
    EXPECT_TRUE(screen->spriteOpen);
    EXPECT_EQ(CacheIsReset(*screen), kDirect3D8);
    if (!kDirect3D8) {
        // An rfind from position 0 that returns 0 is a test for a prefix, so Flush must be the
        // first sprite call.
        EXPECT_EQ(rig::Describe(rig::Calls(rig::Api::Sprite, nullptr, mark)).rfind("Sprite.Flush", 0), 0u);
    }

    mark = rig::Now();
    screen->FlushSprite(1);
    EXPECT_FALSE(screen->spriteOpen);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "End", mark), 1);
    }
    screen->EndRender();
}

// With no batch open, both kinds of flush and the end return without touching the device, the
// sprite or the cache. Callers need not ask first whether a batch is open.
TEST_F(SpriteBatch, ClosedBatchIsLeftAlone)
{
    ScreenSurface* screen = AttachedScreen();
    ASSERT_NE(screen, nullptr);
    Disturb(*screen);
    const rig::Mark mark = rig::Now();
    screen->FlushSprite(0);
    screen->FlushSprite(1);
    screen->EndSpriteBatch();
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    EXPECT_FALSE(CacheIsReset(*screen));
}

// BeginRender nests. The inner EndRender leaves the batch open for the outer scene, and only the
// second one ends it.
TEST_F(SpriteBatch, OutermostEndRenderEndsTheBatch)
{
    ScreenSurface* screen = AttachedScreen();
    ASSERT_NE(screen, nullptr);
    screen->BeginRender(0, 0);
    screen->BeginRender(0, 0);
    screen->OpenSpriteBatch();
    screen->EndRender();
    EXPECT_TRUE(screen->spriteOpen);
    const rig::Mark mark = rig::Now();
    screen->EndRender();
    EXPECT_FALSE(screen->spriteOpen);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, "End", mark), 1);
    }
}

// The batch's quads reach the scene before it ends: the sprite's end (in the Direct3D 8
// build our sprite draws its queued quads there) comes before EndScene.
TEST_F(SpriteBatch, OutermostEndRenderEndsTheBatchBeforeTheScene)
{
    ScreenSurface* screen = AttachedScreen();
    ASSERT_NE(screen, nullptr);
    api::Texture* texture = nullptr;
    {
        rig::QuietScope quiet;
#if ZOV_D3D_VERSION == 9
        screen->device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr);
#else
        screen->device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture);
#endif
    }
    ASSERT_NE(texture, nullptr);
    screen->BeginRender(0, 0);
    // Queues one quad and opens the batch by itself. Without a quad the Direct3D 8 sprite would
    // have nothing to draw at its end, and there would be no call to look for.
    EXPECT_EQ(screen->DrawTexture(0, 0, 8, 8, texture, 0, 0, 8, 8, 1, 0, 0, 0x10), 1);
    const rig::Mark mark = rig::Now();
    screen->EndRender();
    const std::vector<rig::Call> calls = rig::AllCalls(mark);
    // Gives the index of the first matching call, or -1 if there is none.
    const auto position = [&](rig::Api api, const char* method) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].api == api && std::string(calls[i].method) == method) return static_cast<int>(i);
        return -1;
    };
    const int batchEnd = kDirect3D8 ? position(rig::Api::Device, "DrawIndexedPrimitiveUP")
                                    : position(rig::Api::Sprite, "End");
    const int sceneEnd = position(rig::Api::Device, "EndScene");
    // Checked on its own, because a missing batch end is -1 and would pass the comparison below.
    EXPECT_GE(batchEnd, 0) << rig::Describe(calls);
    EXPECT_GT(sceneEnd, batchEnd) << rig::Describe(calls);
    rig::QuietScope quiet;
    // Drops the reference from CreateTexture, after the batch that drew the texture has ended.
    texture->Release();
}

// A fill draws what the batch queued first: Direct3D 9 flushes it, Direct3D 8 ends and
// begins it again, which resets the cache, so the fill finds its blend factors there.
TEST_F(SpriteBatch, FillsFlushAnOpenBatch)
{
    ScreenSurface* screen = AttachedScreen();
    ASSERT_NE(screen, nullptr);
    screen->BeginRender(0, 0);
    screen->OpenSpriteBatch();
    // Makes the cached source factor differ from the D3DBLEND_SRCALPHA a fill needs. Direct3D 9
    // keeps this value through the flush, so the fill has to set its own.
    screen->SetSrcBlendThroughCache(D3DBLEND_ONE);
    const rig::Mark mark = rig::Now();
    screen->FillRect(0, 0, 8, 8, 0xFF);
    EXPECT_TRUE(screen->spriteOpen);
    // The last call counts, because others may come before it. The destination factor already
    // fits, so the source factor is the last one a fill sets.
    const rig::ArgLists blends = rig::CallArgs(rig::Api::Device, "SetRenderState", mark);
    const bool fillSetSourceBlend =
        !blends.empty() && blends.back() == std::vector<std::uint32_t>{D3DRS_SRCBLEND, D3DBLEND_SRCALPHA};
    EXPECT_EQ(fillSetSourceBlend, !kDirect3D8) << rig::Describe(rig::AllCalls(mark));
    if (!kDirect3D8) {
        const std::vector<rig::Call> calls = rig::AllCalls(mark);
        ASSERT_FALSE(calls.empty());
        // The flush has to be the first call, ahead of the fill's own drawing, or the fill would
        // end up below quads queued before it.
        EXPECT_EQ(std::string(calls[0].method), "Flush");
    }
    screen->EndRender();
}

using SceneTextures = ScreenCodeTest;

TEST_F(SceneTextures, KeptOncePerDrawUntilTheOutermostEndRender)
{
    ScreenSurface* screen = AttachedScreen();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> log;
    // Lives only as long as the test body, so the scene must give back its references before the
    // fixture is torn down.
    FakeObject texture(log, "texture");
    screen->BeginRender(0, 0);
    screen->BeginRender(0, 0);
    // The same texture is listed again for each draw, with no search for duplicates, and each
    // entry holds one reference: 1 + 3 = 4. The inner EndRender keeps them, and the outermost
    // gives all three back.
    for (int i = 0; i < 3; ++i) screen->KeepTextureForScene(texture.As<api::Texture>());
    EXPECT_EQ(screen->sceneTextures.Count(), 3);
    EXPECT_EQ(texture.references, 4u);
    screen->EndRender();
    EXPECT_EQ(texture.references, 4u);
    screen->EndRender();
    EXPECT_EQ(texture.references, 1u);
    EXPECT_EQ(screen->sceneTextures.Count(), 0);
}

TEST_F(SceneTextures, AListThatCannotGrowKeepsNothing)
{
    ScreenSurface* screen = NewScreen();
    std::vector<std::string> log;
    FakeObject texture(log, "texture");
    screen->BeginRender(0, 0);
    // Makes the next growth of a pointer array fail, and only that one.
    ZovsFailCalls(kFaultGrowPointerArray, 0, 1);
    screen->KeepTextureForScene(texture.As<api::Texture>());
    EXPECT_EQ(screen->sceneTextures.Count(), 0);
    // No reference may be taken when the entry could not be stored, because the end of the scene
    // releases only what is in the list.
    EXPECT_EQ(texture.references, 1u);
    // The list is still usable after the failure: the same call now stores the texture, and
    // EndRender releases it once.
    screen->KeepTextureForScene(texture.As<api::Texture>());
    EXPECT_EQ(texture.references, 2u);
    screen->EndRender();
    EXPECT_EQ(texture.references, 1u);
    EXPECT_EQ(log, std::vector<std::string>{"texture"});
}

}  // namespace
}  // namespace white_box
