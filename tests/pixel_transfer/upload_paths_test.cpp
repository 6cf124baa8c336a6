// The roads through an upload: what is asked of the source and when, the copy of a
// surface read through a copy, surfaces without pixels or of depth 8, the limits,
// rectangles outside the surface, and the requirements check.
#include <climits>
#include <string>
#include <vector>

#include "driver/module/direct3d_registry.h"
#include "driver/api/com_reference.h"
#include "driver/pixels/texture_upload.h"
#include "tests/pixel_transfer/spy_surface.h"
#include "tests/pixel_transfer/transfer_fixture.h"
#include "tests/pixels/reference_conversions.h"

namespace transfer_test {
namespace {

using rig::Api;
using Mode = pixels::TextureTransparencyMode;
using Log = std::vector<std::string>;

constexpr COLORREF kKey = 0x00F800F8;

class UploadPathTest : public TransferTest {
protected:
    // The defaults ask for a keyed upload into the managed pool. The caller owns the texture it
    // gets back, so tests that expect one put it in a `ComReference`; otherwise the fixture
    // reports a leak.
    api::Texture* Upload(SurfaceImpl* source, int x, int y, int width, int height, int opaque = 0, int managed = 1)
    {
        return CreateTextureFromSurface(source, x, y, width, height, opaque, managed);
    }

    // Pixel (x, y) of the spy's memory surface.
    static void Put(SpySurface& spy, int x, int y, std::uint32_t value) { SetPixel(spy.memory(), x, y, value); }
};

TEST_F(UploadPathTest, ANullSourceAsksNothing)
{
    EXPECT_EQ(Upload(nullptr, 0, 0, 1, 1), nullptr);
    // `SetUp` emptied the record, so an empty description means that not one recorded call was
    // made.
    EXPECT_EQ(rig::Describe(rig::AllCalls()), "");
}

TEST_F(UploadPathTest, WithoutACurrentScreenTheSourceIsNotAsked)
{
    SpySurface spy(4, 4, 32);
    // Nothing needs to be put back here, because the next test's `SetUp` makes the shared screen
    // current again.
    registry::SetThreadScreen(nullptr);
    EXPECT_EQ(Upload(&spy, 0, 0, 4, 4), nullptr);
    EXPECT_EQ(spy.log, Log{});
    EXPECT_TRUE(TextureCreations(0).empty());
}

TEST_F(UploadPathTest, AScreenWithoutADeviceStillUnlocksAndDestroysTheCopy)
{
    // No window is attached, so this screen has no device, yet it can be made current.
    auto* bare = static_cast<ScreenSurface*>(screen->CreateInstance(8, 8));
    ASSERT_NE(bare, nullptr);
    bare->MakeCurrent();
    SpySurface spy(4, 4, 32);
    spy.needsCopy = true;
    const int live = ZovsLiveMemorySurfaces();
    EXPECT_EQ(Upload(&spy, 0, 0, 4, 4), nullptr);
    // The spy itself is not locked: with a copy in use, the copy is what gets read. The live count
    // below shows that it was destroyed although no texture could be made.
    EXPECT_EQ(spy.log, (Log{"GetTransparentColor", "NeedsCopyToRead", "CreateInstance(4, 4)",
                            "Blit(0, 0, 0, 0, 4, 4, 0, 0, 0, 2)"}));
    EXPECT_EQ(ZovsLiveMemorySurfaces(), live);
    bare->Destroy();
}

TEST_F(UploadPathTest, SizesUpToTheLimitsPassAndOneMoreAsksNothing)
{
    screen->maxTextureWidth = 64;
    screen->maxTextureHeight = 32;
    struct Size {
        int width;
        int height;
        bool passes;
    };
    for (const Size size : {Size{64, 1, true}, Size{1, 32, true}, Size{65, 1, false}, Size{1, 33, false}}) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        // Larger than all the sizes tried, so a refusal comes from the screen's limits and not
        // from the surface's edges.
        SpySurface spy(65, 33, 16);
        ComReference<api::Texture> texture;
        *texture.Out() = Upload(&spy, 0, 0, size.width, size.height);
        EXPECT_EQ(texture.Get() != nullptr, size.passes);
        if (!size.passes) {
            EXPECT_EQ(spy.log, Log{});
        }
    }
}

TEST_F(UploadPathTest, ASurfaceReadThroughACopyIsCopiedWholeReadAndDestroyed)
{
    SpySurface spy(6, 3, 32);
    spy.needsCopy = true;
    spy.transparent = kKey;
    // A different key from the spy's. Had black been used, the pixel 0x00F800F8 would come out as
    // 0xFFF800F8 instead of zero.
    ZovsSetTransparentColor(spy.memory(), 0x00000000);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) Put(spy, x, y, 0x00102030);
    Put(spy, 2, 1, 0x00F800F8);
    // What the host's blit gives the copy, and the source does not have.
    spy.afterCopy = [](SurfaceImpl* copy) { SetPixel(copy, 3, 1, 0x00445566); };
    const int live = ZovsLiveMemorySurfaces();

    ComReference<api::Texture> texture;
    *texture.Out() = Upload(&spy, 2, 1, 2, 2);
    ASSERT_NE(texture.Get(), nullptr);
    // The blit covers the whole 6 x 3 surface although a 2 x 2 rectangle was asked for, so x and y
    // mean the same place on the copy as on the source. Texel (0, 0) is thus the copy's (2, 1),
    // which is keyed to zero, and texel (1, 0) is (3, 1), the pixel that `afterCopy` wrote.
    EXPECT_EQ(spy.log, (Log{"GetTransparentColor", "NeedsCopyToRead", "CreateInstance(6, 3)",
                            "Blit(0, 0, 0, 0, 6, 3, 0, 0, 0, 2)"}));
    EXPECT_EQ(ZovsLiveMemorySurfaces(), live) << "the copy was not destroyed";
    // The source's key, and x and y on the copy.
    EXPECT_EQ(ReadTexels(texture.Get(), 4, 2, 2),
              (std::vector<std::uint32_t>{0x00000000, 0xFF445566, 0xFF102030, 0xFF102030}));
}

TEST_F(UploadPathTest, TheCopysDepthChoosesTheConversion)
{
    SpySurface spy(2, 1, 16);
    spy.needsCopy = true;
    spy.copyDepth = 32;
    // The spy's `Blit` moves no pixels between depths 16 and 32, so the test writes both of them
    // itself.
    spy.afterCopy = [](SurfaceImpl* copy) {
        SetPixel(copy, 0, 0, 0x00123456);
        SetPixel(copy, 1, 0, 0x00FFFFFF);
    };
    screen->depth = 16;
    ComReference<api::Texture> texture;
    *texture.Out() = Upload(&spy, 0, 0, 2, 1, 1);
    ASSERT_NE(texture.Get(), nullptr);
    ASSERT_EQ(LevelOf(texture.Get()).Format, D3DFMT_R5G6B5);
    // The first texel is 2 << 11 | 13 << 5 | 10 = 0x11AA, which follows from reading 0x00123456 as
    // a 32-bit pixel.
    EXPECT_EQ(ReadTexels(texture.Get(), 2, 2, 1),
              (std::vector<std::uint32_t>{(0x12u >> 3) << 11 | (0x34u >> 2) << 5 | (0x56u >> 3), 0xFFFF}));
}

TEST_F(UploadPathTest, ACopyThatCannotBeMadeLocksNothing)
{
    SpySurface spy(4, 4, 32);
    spy.needsCopy = true;
    spy.copyFails = true;
    EXPECT_EQ(Upload(&spy, 0, 0, 4, 4), nullptr);
    // The log ends at the failed request: no blit, and no fallback to locking the source directly.
    EXPECT_EQ(spy.log, (Log{"GetTransparentColor", "NeedsCopyToRead", "CreateInstance(4, 4)"}));
    EXPECT_TRUE(TextureCreations(0).empty());
}

TEST_F(UploadPathTest, WithoutAMemoryImageTheTextureIsAnsweredUnlocked)
{
    SpySurface spy(4, 2, 32);
    ZovsSetNoMemoryImage(spy.memory(), 1);
    ComReference<api::Texture> texture;
    *texture.Out() = Upload(&spy, 0, 0, 4, 2);
    ASSERT_NE(texture.Get(), nullptr);
    // The source is asked to lock, and without an image to read no `UnlockPixels` follows. The
    // texture is not locked either, but it has the requested format and size.
    EXPECT_EQ(spy.log, (Log{"GetTransparentColor", "NeedsCopyToRead", "LockPixels"}));
    EXPECT_EQ(rig::CountCalls(Api::Texture, "LockRect"), 0);
    const D3DSURFACE_DESC level = LevelOf(texture.Get());
    EXPECT_EQ(level.Format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(level.Width, 4u);
    EXPECT_EQ(level.Height, 2u);
}

TEST_F(UploadPathTest, ADepthOfEightIsAnsweredUnwritten)
{
    SpySurface spy(4, 2, 8);
    // Non-zero source bytes make any write into the texture visible. It is locked once, yet its
    // eight texels must stay zero.
    FillSurface(spy.memory(), 0xFF);
    ComReference<api::Texture> texture;
    *texture.Out() = Upload(&spy, 0, 0, 4, 2);
    ASSERT_NE(texture.Get(), nullptr);
    EXPECT_EQ(spy.log, (Log{"GetTransparentColor", "NeedsCopyToRead", "LockPixels", "UnlockPixels"}));
    EXPECT_EQ(rig::CountCalls(Api::Texture, "LockRect"), 1);
    EXPECT_EQ(ReadTexels(texture.Get(), 4, 4, 2), std::vector<std::uint32_t>(8, 0));
}

TEST_F(UploadPathTest, AnEmptyRectangleReadsNothingAndAnswersTheTexture)
{
    struct Empty {
        int x;
        int width;
        int height;
    };
    // A zero or negative size counts as empty. The last case starts at x 100 on a surface 4 wide
    // and is still accepted, since there is nothing to read there.
    for (const Empty empty : {Empty{0, 0, 2}, Empty{0, 2, -1}, Empty{100, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << empty.x << ", " << empty.width << " x " << empty.height);
        SpySurface spy(4, 2, 32);
        FillSurface(spy.memory(), 0xFF);
        const rig::Mark mark = rig::Now();
        ComReference<api::Texture> texture;
        *texture.Out() = Upload(&spy, empty.x, 0, empty.width, empty.height);
        ASSERT_NE(texture.Get(), nullptr);
        EXPECT_EQ(TextureCreations(mark).size(), 1u);
        // Even an empty request answers a texture with at least one texel, still zero although the
        // source is filled with 0xFF.
        EXPECT_EQ(ReadTexels(texture.Get(), 4, 1, 1), std::vector<std::uint32_t>{0});
    }
}

TEST_F(UploadPathTest, ARectangleOutsideTheSurfaceIsRefusedBeforeAnythingIsAsked)
{
    struct Rectangle {
        int x;
        int y;
        int width;
        int height;
    };
    // On a 6 x 3 surface, x 5 with width 2 ends at 7, and y 2 with height 2 ends at 4. With
    // INT_MAX the sum x + width does not fit an int, so a bounds check must not rely on computing
    // it that way.
    for (const Rectangle r : {Rectangle{-1, 0, 2, 2}, Rectangle{0, -1, 2, 2}, Rectangle{5, 0, 2, 2},
                              Rectangle{0, 2, 2, 2}, Rectangle{INT_MAX, 0, 2, 2}, Rectangle{0, INT_MAX, 2, 2}}) {
        SCOPED_TRACE(::testing::Message() << r.x << ", " << r.y << ", " << r.width << " x " << r.height);
        SpySurface spy(6, 3, 32);
        EXPECT_EQ(Upload(&spy, r.x, r.y, r.width, r.height), nullptr);
        EXPECT_EQ(spy.log, Log{});
    }
    EXPECT_TRUE(TextureCreations(0).empty());
}

TEST_F(UploadPathTest, ACopyNarrowerThanTheRectangleIsNotRead)
{
    SpySurface spy(6, 3, 32);
    spy.needsCopy = true;
    // The copy comes out 5 wide for a rectangle of 6. The rectangle fits the source, so the
    // request passes the first check and is refused once the copy exists, before any texture is
    // made.
    spy.copyWidthCut = 1;
    const int live = ZovsLiveMemorySurfaces();
    EXPECT_EQ(Upload(&spy, 0, 0, 6, 3), nullptr);
    EXPECT_EQ(spy.log, (Log{"GetTransparentColor", "NeedsCopyToRead", "CreateInstance(6, 3)",
                            "Blit(0, 0, 0, 0, 6, 3, 0, 0, 0, 2)"}));
    EXPECT_EQ(ZovsLiveMemorySurfaces(), live);
    EXPECT_TRUE(TextureCreations(0).empty());
}

TEST_F(UploadPathTest, ATextureSmallerThanTheRectangleTakesWhatFits)
{
    SpySurface spy(4, 2, 32);
    // Pixel i holds i + 1 in its three colour bytes, so a texel tells which pixel it came from.
    for (int i = 0; i < 8; ++i) Put(spy, i % 4, i / 4, 0x00010101u * static_cast<std::uint32_t>(i + 1));
    CheckLimitsSize(2, 1);
    ComReference<api::Texture> texture;
    *texture.Out() = Upload(&spy, 0, 0, 4, 2, 1);
    ASSERT_NE(texture.Get(), nullptr);
    const D3DSURFACE_DESC level = LevelOf(texture.Get());
    ASSERT_EQ(level.Width, 2u);
    ASSERT_EQ(level.Height, 1u);
    // The first two pixels of the first row, 1 and 2: the rectangle is cut off at the texture's
    // edge, not scaled down to it.
    EXPECT_EQ(ReadTexels(texture.Get(), 4, 2, 1), (std::vector<std::uint32_t>{0x00010101, 0x00020202}));
}

TEST_F(UploadPathTest, AFailedRequirementsCheckLeavesTheRequestedFormatAndSize)
{
    SpySurface spy(3, 2, 32);
    Put(spy, 0, 0, 0x00F800F8);
    Put(spy, 1, 0, 0x00123456);
    spy.transparent = kKey;
    FailRequirementsCheck();
    const rig::Mark mark = rig::Now();
    ComReference<api::Texture> texture;
    *texture.Out() = Upload(&spy, 0, 0, 3, 2);
    ASSERT_NE(texture.Get(), nullptr);
    EXPECT_TRUE(RequirementsCheckFailed(mark));
    const std::vector<TextureCreation> creations = TextureCreations(mark);
    ASSERT_EQ(creations.size(), 1u);
    EXPECT_EQ(creations[0].width, 3u);
    EXPECT_EQ(creations[0].height, 2u);
    EXPECT_EQ(creations[0].format, D3DFMT_A8R8G8B8);
    // Reads the first two texels of the top row: the keyed pixel is all zero in A8R8G8B8 and the
    // other gets alpha 0xFF.
    EXPECT_EQ(ReadTexels(texture.Get(), 4, 2, 1), (std::vector<std::uint32_t>{0x00000000, 0xFF123456}));
}

TEST_F(UploadPathTest, AFormatTheCheckSubstitutesIsConvertedInto)
{
    SpySurface spy(2, 1, 32);
    Put(spy, 0, 0, 0x00F800F8);
    Put(spy, 1, 0, 0x00FFFFFF);
    spy.transparent = kKey;
    CheckAnswersFormat(D3DFMT_A1R5G5B5);
    const rig::Mark mark = rig::Now();
    ComReference<api::Texture> texture;
    *texture.Out() = Upload(&spy, 0, 0, 2, 1);
    ASSERT_NE(texture.Get(), nullptr);
    const std::vector<TextureCreation> creations = TextureCreations(mark);
    ASSERT_FALSE(creations.empty());
    EXPECT_EQ(creations[0].format, D3DFMT_A1R5G5B5);
    ASSERT_EQ(LevelOf(texture.Get()).Format, D3DFMT_A1R5G5B5);
    // The keyed pixel keeps its colour in this format: 31 << 10 | 31 = 0x7C1F with the alpha bit
    // clear. In A8R8G8B8 the same pixel would be zero. White gets the alpha bit and becomes
    // 0xFFFF.
    EXPECT_EQ(ReadTexels(texture.Get(), 2, 2, 1), (std::vector<std::uint32_t>{0x7C1F, 0xFFFF}));
}

TEST_F(UploadPathTest, TheRealFormatChoosesTheConversionAndTheCheckedOneTheDefaultPoolTexture)
{
    SpySurface spy(2, 1, 32);
    Put(spy, 0, 0, 0x00123456);
    Put(spy, 1, 0, 0x00FFFFFF);
    // The upload asks for X8R8G8B8 and gets an R5G6B5 texture, so the requested and the real
    // format can be told apart.
    CreateFirstTextureAs(D3DFMT_R5G6B5);
    ComReference<api::Texture> managedTexture;
    *managedTexture.Out() = Upload(&spy, 0, 0, 2, 1, 1, 1);
    ASSERT_NE(managedTexture.Get(), nullptr);
    ASSERT_EQ(LevelOf(managedTexture.Get()).Format, D3DFMT_R5G6B5);
    EXPECT_EQ(ReadTexels(managedTexture.Get(), 2, 2, 1),
              (std::vector<std::uint32_t>{(0x12u >> 3) << 11 | (0x34u >> 2) << 5 | (0x56u >> 3), 0xFFFF}));

    // Set anew so that the second upload's first texture, the one in system memory, is replaced as
    // well.
    rig::ClearRules();
    CreateFirstTextureAs(D3DFMT_R5G6B5);
    const rig::Mark mark = rig::Now();
    ComReference<api::Texture> defaultTexture;
    *defaultTexture.Out() = Upload(&spy, 0, 0, 2, 1, 1, 0);
    const std::vector<TextureCreation> creations = TextureCreations(mark);
    ASSERT_EQ(creations.size(), 2u);
    EXPECT_EQ(creations[0].pool, D3DPOOL_SYSTEMMEM);
    // The default-pool texture is made in the format that was asked for, not in the R5G6B5 of the
    // system-memory one. The test looks at the creations and leaves the answer itself unchecked.
    EXPECT_EQ(creations[1].format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(creations[1].pool, D3DPOOL_DEFAULT);
}

TEST_F(UploadPathTest, ARealFormatOutsideTheTablesIsUnlockedReleasedAndRefused)
{
    SpySurface spy(2, 1, 32);
    // Changes what the level description reports, which is where the upload learns the real
    // format.
    DescribeLevelsAs(D3DFMT_A2B10G10R10);
    EXPECT_EQ(Upload(&spy, 0, 0, 2, 1), nullptr);
    // One lock and one unlock: the format is turned down after the texture was locked, so the
    // refusal has to undo both locks, the source's included.
    EXPECT_EQ(rig::CountCalls(Api::Texture, "LockRect"), 1);
    EXPECT_EQ(rig::CountCalls(Api::Texture, "UnlockRect"), 1);
    EXPECT_EQ(spy.log.back(), "UnlockPixels");
}

TEST_F(UploadPathTest, ADepthOutsideTheTablesComesBeforeTheFormat)
{
    SpySurface spy(2, 1, 8);
    // The same description makes a 32-bit source fail in the test before. At depth 8 the texture
    // is still answered, so the depth is looked at before the format.
    DescribeLevelsAs(D3DFMT_A2B10G10R10);
    ComReference<api::Texture> texture;
    *texture.Out() = Upload(&spy, 0, 0, 2, 1);
    EXPECT_NE(texture.Get(), nullptr);
}

TEST_F(UploadPathTest, ADefaultPoolUploadGoesThroughSystemMemoryAndLeavesNothingBehind)
{
    SpySurface spy(4, 2, 32);
    const rig::Mark mark = rig::Now();
    ComReference<api::Texture> texture;
    *texture.Out() = Upload(&spy, 0, 0, 4, 2, 0, 0);
    ASSERT_NE(texture.Get(), nullptr);
    EXPECT_EQ(LevelOf(texture.Get()).Pool, D3DPOOL_DEFAULT);
    const std::vector<TextureCreation> creations = TextureCreations(mark);
    ASSERT_EQ(creations.size(), 2u);
    EXPECT_EQ(creations[0].pool, D3DPOOL_SYSTEMMEM);
    EXPECT_EQ(creations[1].pool, D3DPOOL_DEFAULT);
    EXPECT_EQ(creations[1].format, creations[0].format);
    const rig::ArgLists updates = rig::CallArgs(Api::Device, "UpdateTexture", mark);
    ASSERT_EQ(updates.size(), 1u);
    // The second argument of `UpdateTexture` is the destination, which must be the texture handed
    // back. The record keeps arguments as 32-bit values, so the pointer is compared in that form.
    EXPECT_EQ(updates[0][1], reinterpret_cast<std::uint32_t>(texture.Get()));
    // Only the answer is alive; the fixture checks that nothing is once it goes.
    int alive = 0;
    for (const rig::Tracked& object : rig::TrackedObjects())
        if (object.api == Api::Texture && object.references > 0) ++alive;
    // The system-memory texture must be gone by now, while `texture` still holds the answer.
    EXPECT_EQ(alive, 1);
}

}  // namespace
}  // namespace transfer_test
