// The fast path: a draw without transparency, colour, ink or tiling is copied surface to
// surface; where the platform or a failing call refuses the copy, the sprite draws it
// with the same pixels. An open batch is drawn before the copy lands.
#include "tests/drawing/copy_picture.h"
#include "tests/drawing/drawing_test_support.h"

namespace drawing_test {
namespace {

// Fixture shared by the copy tests. They draw inside Frame over kBackground, then read back both
// the recorded device calls and the pixels: a copy and its sprite fallback leave the same picture,
// so only the calls and the sprite log tell them apart.
class FastPath : public DrawingTest {
protected:
    // Expects the 32 by 32 picture with its top-left at (atX, atY), compared with tolerance 0. The
    // four corners catch a shifted or cut copy; (7, 19) adds an inner point whose x and y differ.
    void ExpectPattern(const rig::Image& image, int atX, int atY)
    {
        for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}, {7, 19}})
            EXPECT_TRUE(Near(image.At(atX + x, atY + y), Pattern(x, y), 0)) << x << "," << y;
        // The first pixels right of and below the picture must still be background, so a rectangle
        // one pixel too large fails. For a picture at (20, 10) these are (52, 10) and (20, 42).
        EXPECT_TRUE(Near(image.At(atX + 32, atY), 0xFF000000 | kBackground, 0));
        EXPECT_TRUE(Near(image.At(atX, atY + 32), 0xFF000000 | kBackground, 0));
    }
};

// The back buffer here is X8R8G8B8: a texture of that format can be copied in both
// builds; Direct3D 8 copies rectangles between equal formats only, and Direct3D 9
// stretches from the default pool only.
TEST_F(FastPath, CopiedWhenThePlatformCan)
{
    const struct {
        const char* name;
        D3DFORMAT format;
        D3DPOOL pool;
        // Whether the device accepts the copy, not whether one is tried: the attempt is expected
        // in all three rows.
        bool copied;
    } cases[] = {
        {"same format", D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, true},
        {"with alpha", D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, !kDirect3D8},
        {"managed", D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, kDirect3D8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        api::Texture* texture = MakeTexture(32, 32, Pattern, c.pool, c.format);
        ASSERT_NE(texture, nullptr);
        // Taken before the frame and compared after it, so a reference kept past the frame shows
        // up, even though the scene's list still names the texture while the frame is open.
        const long references = rig::ProxyReferences(texture);
        // Only the growth from here counts: no sprite draw after a copy, one after a refusal.
        const std::size_t draws = LogSprites().draws.size();
        rig::Mark mark = 0;
        Frame(kBackground, [&] {
            // Marked inside the body, so calls made by Frame before the body runs are left out.
            mark = rig::Now();
            EXPECT_EQ(screen->DrawTexture(20, 10, 32, 32, texture, 0, 0, 32, 32, 0, 0, 0, 0), 1);
            EXPECT_EQ(screen->sceneTextures.Count(), 1);
            EXPECT_EQ(*screen->sceneTextures.Cell(0), texture);
        });
        EXPECT_EQ(rig::ProxyReferences(texture), references);
        const std::vector<rig::Call> copies = rig::Calls(rig::Api::Device, kCopy, mark);
        ASSERT_EQ(copies.size(), 1u);
        // A refused copy is still recorded, with a result other than D3D_OK.
        EXPECT_EQ(copies[0].result == D3D_OK, c.copied);
        EXPECT_EQ(LogSprites().draws.size() - draws, c.copied ? 0u : 1u);
        if (c.copied) {
            // The copy sets no state.
            EXPECT_TRUE(CachedStateCalls(mark).empty());
        }
        ExpectPattern(BackBuffer(), 20, 10);
        // The level surface and the render target were let go.
        EXPECT_EQ(LiveSurfaces(), 0);
    }
}

TEST_F(FastPath, TheCopyTakesTheRectangles)
{
    api::Texture* texture = MakeTexture(64, 64, Pattern, D3DPOOL_DEFAULT, D3DFMT_X8R8G8B8);
    ASSERT_NE(texture, nullptr);
    rig::Mark mark = 0;
    Frame(kBackground, [&] {
        mark = rig::Now();
        // The colour bit with opaque white still counts as no colour, and flag 0x10 does not
        // prevent the copy either.
        EXPECT_EQ(screen->DrawTexture(20, 10, 32, 32, texture, 8, 4, 32, 32, 0, 0x1000, 0xFFFFFFFF, 0x10), 1);
    });
    ASSERT_EQ(rig::CountCalls(rig::Api::Device, kCopy, mark), 1);
    // The rectangles' pointers are gone with the call: the pixels tell them.
    const rig::Image image = BackBuffer();
    // Source texel (8, 4) lands on (20, 10), and the last one, (8 + 31, 4 + 31) = (39, 35), on
    // (51, 41). Column 52 must stay background although the 64-wide texture has more texels to its
    // right.
    EXPECT_TRUE(Near(image.At(20, 10), Pattern(8, 4), 0));
    EXPECT_TRUE(Near(image.At(51, 41), Pattern(39, 35), 0));
    EXPECT_TRUE(Near(image.At(52, 10), 0xFF000000 | kBackground, 0));
}

TEST_F(FastPath, AFailingStepFallsBackToTheSprite)
{
    // The calls a copy depends on. Each is made to fail in its own round, with a texture that
    // could otherwise be copied in both builds.
    const struct {
        rig::Api api;
        const char* method;
    } failures[] = {
        {rig::Api::Device, "GetRenderTarget"},
        {rig::Api::Texture, "GetSurfaceLevel"},
        {rig::Api::Device, kCopy},
    };
    api::Texture* texture = MakeTexture(32, 32, Pattern, D3DPOOL_DEFAULT, D3DFMT_X8R8G8B8);
    ASSERT_NE(texture, nullptr);
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.method);
        rig::Fail(failure.api, failure.method, D3DERR_INVALIDCALL, {0, 1});
        const std::size_t draws = LogSprites().draws.size();
        const long references = rig::ProxyReferences(texture);
        Frame(kBackground, [&] {
            // The failure stays inside the draw: it still answers 1 and the texture is listed
            // once, as after a successful copy.
            EXPECT_EQ(screen->DrawTexture(20, 10, 32, 32, texture, 0, 0, 32, 32, 0, 0, 0, 0), 1);
            EXPECT_EQ(screen->sceneTextures.Count(), 1);
            EXPECT_EQ(*screen->sceneTextures.Cell(0), texture);
        });
        EXPECT_EQ(rig::ProxyReferences(texture), references);
        EXPECT_EQ(LogSprites().draws.size() - draws, 1u);
        ExpectPattern(BackBuffer(), 20, 10);
        // A failure can come after another step has already obtained a surface; the fallback must
        // release that one too.
        EXPECT_EQ(LiveSurfaces(), 0);
    }
}

// Not a copy: transparency, a colour, an ink, tiling; in Direct3D 8 also scaling.
TEST_F(FastPath, OnlyPlainOpaqueDrawsAreCopied)
{
    // The rows vary the first, plain draw. "coloured" differs from "opaque white" only in the
    // lowest bit of blue, which is enough to rule out the copy.
    const struct {
        const char* name;
        int dw;
        int transparent;
        std::uint32_t effect, param, flags;
        bool copied;
    } cases[] = {
        {"plain", 32, 0, 0, 0, 0, true},
        {"opaque white", 32, 0, 0x1000, 0xFFFFFFFF, 0, true},
        {"copy flag", 32, 0, 0, 0, 0x04, true},
        {"transparent", 32, 1, 0, 0, 0, false},
        {"coloured", 32, 0, 0x1000, 0xFFFFFFFE, 0, false},
        {"unlisted code", 32, 0, 5, 0, 0, false},
        {"tiled", 32, 0, 0, 0, 0x20, false},
        {"scaled", 64, 0, 0, 0, 0, !kDirect3D8},
    };
    // Default pool and the back buffer's own format, so the platform has no reason of its own to
    // refuse and the count below reflects the choice made by DrawTexture.
    api::Texture* texture = MakeTexture(32, 32, Pattern, D3DPOOL_DEFAULT, D3DFMT_X8R8G8B8);
    ASSERT_NE(texture, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig::Mark mark = 0;
        Frame(kBackground, [&] {
            mark = rig::Now();
            EXPECT_EQ(screen->DrawTexture(0, 0, c.dw, 32, texture, 0, 0, 32, 32, c.transparent, c.effect,
                                          c.param, c.flags),
                      1);
        });
        // Counts attempts whatever their result, so 0 means that the copy was not even tried.
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, kCopy, mark), c.copied ? 1 : 0);
    }
}

TEST_F(FastPath, ScaledCopiesTakeTheFilterRule)
{
    if (kDirect3D8) GTEST_SKIP() << "Direct3D 8 copies unscaled draws only";
    api::Texture* texture = MakeTexture(32, 32, Pattern, D3DPOOL_DEFAULT, D3DFMT_X8R8G8B8);
    ASSERT_NE(texture, nullptr);
    // The draw stretches 32 by 32 to 64 by 48, once without flags and once with 0x02.
    for (const std::uint32_t flags : {0u, 0x02u}) {
        SCOPED_TRACE(flags);
        rig::Mark mark = 0;
        Frame(kBackground, [&] {
            mark = rig::Now();
            screen->DrawTexture(4, 6, 64, 48, texture, 0, 0, 32, 32, 0, 0, 0, flags);
        });
        const rig::ArgLists copies = rig::CallArgs(rig::Api::Device, "StretchRect", mark);
        ASSERT_EQ(copies.size(), 1u);
        // Argument 4 of StretchRect is the filter. Without flags it must be 1, D3DTEXF_POINT; with
        // 0x02 it must be the screen's current textureFilter.
        EXPECT_EQ(copies[0][4], flags == 0 ? 1u : static_cast<std::uint32_t>(screen->textureFilter));
    }
}

// A sprite queued before the copy must not land over it when the batch is drawn.
TEST_F(FastPath, AnOpenBatchIsDrawnBeforeTheCopy)
{
    api::Texture* red = MakeTexture(32, 32, Uniform(0xFFFF0000));
    api::Texture* copied = MakeTexture(32, 32, Pattern, D3DPOOL_DEFAULT, D3DFMT_X8R8G8B8);
    ASSERT_NE(red, nullptr);
    ASSERT_NE(copied, nullptr);
    rig::Mark mark = 0;
    Frame(kBackground, [&] {
        // Drawn as transparent so that it goes into the sprite batch instead of being copied
        // itself. It covers the same rectangle as the copy, so drawing it late would leave red
        // there.
        EXPECT_EQ(screen->DrawTexture(20, 10, 32, 32, red, 0, 0, 32, 32, 1, 0, 0, 0), 1);
        mark = rig::Now();
        EXPECT_EQ(screen->DrawTexture(20, 10, 32, 32, copied, 0, 0, 32, 32, 0, 0, 0, 0), 1);
        // The copy must leave the batch open for the sprites that follow.
        EXPECT_TRUE(screen->spriteOpen);
    });
    ExpectPattern(BackBuffer(), 20, 10);
    const std::vector<rig::Call> calls = rig::AllCalls(mark);
    // calls.size() stands for "not found"; the loop replaces it with the index of the first match
    // only.
    std::size_t drawn = calls.size(), copy = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string method = calls[i].method;
        // In the Direct3D 8 build the drawn batch is recognised by its primitive call, in the
        // Direct3D 9 build by the sprite's Flush.
        const bool batchDrawn = kDirect3D8 ? method == "DrawIndexedPrimitiveUP" : method == "Flush";
        if (batchDrawn && drawn == calls.size()) drawn = i;
        if (method == kCopy && copy == calls.size()) copy = i;
    }
    // Once the copy is known to be found, the next check also fails for a batch that was never
    // drawn, because its index is still calls.size().
    ASSERT_LT(copy, calls.size());
    EXPECT_LT(drawn, copy) << rig::Describe(calls);
}

}  // namespace
}  // namespace drawing_test
