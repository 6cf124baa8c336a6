// The roads through a read-back: what is asked of the destination and when, the
// staging surface and the copy into it, and every failure of its steps, injected.
#include <functional>
#include <string>
#include <vector>

#include "driver/module/direct3d_registry.h"
#include "driver/api/com_reference.h"
#include "driver/pixels/texture_readback.h"
#include "tests/pixel_transfer/spy_surface.h"
#include "tests/pixel_transfer/transfer_fixture.h"

namespace transfer_test {
namespace {

using rig::Api;
using Log = std::vector<std::string>;

constexpr std::uint8_t kUntouched = 0x5A;

// Gives each test an 8 x 4 managed texture of a single colour, for tests that look at the calls
// made rather than at the conversion.
class ReadBackPathTest : public TransferTest {
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        *texture.Out() = CreateTexture(device(), 8, 4, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED);
        ASSERT_NE(texture.Get(), nullptr);
        WriteTexels(texture.Get(), 4, 8, std::vector<std::uint32_t>(32, 0xFF123456));
    }

    void TearDown() override
    {
        texture.Reset();
        TransferTest::TearDown();
    }

    // Copies the whole level to the destination's corner and passes on the answer, 1 for done and
    // 0 for not done.
    int Copy(SurfaceImpl* dest, int isRenderTarget = 0)
    {
        return CopyTextureToMemorySurface(dest, 0, 0, texture.Get(), 8, 4, 0, 0, 8, 4, isRenderTarget);
    }

    ComReference<api::Texture> texture;
};

TEST_F(ReadBackPathTest, WithoutACurrentScreenTheDestinationIsNotAsked)
{
    SpySurface spy(8, 4, 32);
    // The copy finds its device through the calling thread's current screen, so it has to give up
    // before its first question to the destination.
    registry::SetThreadScreen(nullptr);
    EXPECT_EQ(Copy(&spy), 0);
    EXPECT_EQ(spy.log, Log{});
}

TEST_F(ReadBackPathTest, AScreenWithoutADeviceCannotCopy)
{
    // A second screen that is made current but never given a device, unlike the fixture's own.
    auto* bare = static_cast<ScreenSurface*>(screen->CreateInstance(8, 8));
    ASSERT_NE(bare, nullptr);
    bare->MakeCurrent();
    SpySurface spy(8, 4, 32);
    EXPECT_EQ(Copy(&spy), 0);
    EXPECT_EQ(spy.log, Log{});
    bare->Destroy();
}

TEST_F(ReadBackPathTest, TheDestinationIsClippedLockedKeyedAndUnlockedInThatOrder)
{
    SpySurface spy(8, 4, 32);
    EXPECT_EQ(Copy(&spy), 1);
    // The clip rectangle comes first, because an empty result needs no lock; the key is asked for
    // only while the pixels are locked.
    EXPECT_EQ(spy.log, (Log{"GetClipRect", "LockPixels", "GetTransparentColor", "UnlockPixels"}));
    EXPECT_EQ(Pixel(spy.memory(), 7, 3), 0x00123456u);
}

TEST_F(ReadBackPathTest, ARectangleOutsideTheClipRectangleNeverLocks)
{
    SpySurface spy(8, 4, 32);
    ZovsSetClipRect(&spy, 0, 0, 2, 2);
    // The clip rectangle ends at (2, 2) and the copy starts at (3, 3), so nothing is left to write
    // and the answer is 0.
    EXPECT_EQ(CopyTextureToMemorySurface(&spy, 3, 3, texture.Get(), 8, 4, 0, 0, 4, 4, 0), 0);
    EXPECT_EQ(spy.log, Log{"GetClipRect"});
    EXPECT_TRUE(rig::AllCalls().empty()) << rig::Describe(rig::AllCalls());
}

TEST_F(ReadBackPathTest, WithoutAMemoryImageNothingIsUnlocked)
{
    SpySurface spy(8, 4, 32);
    ZovsSetNoMemoryImage(spy.memory(), 1);
    EXPECT_EQ(Copy(&spy), 0);
    // The lock yields no pixels, so there is nothing to undo and an UnlockPixels here would be one
    // too many.
    EXPECT_EQ(spy.log, (Log{"GetClipRect", "LockPixels"}));
    EXPECT_TRUE(rig::AllCalls().empty()) << rig::Describe(rig::AllCalls());
}

TEST_F(ReadBackPathTest, TheWholeLevelIsStagedInItsOwnFormat)
{
    HostSurface dest = MakeSurface(2, 2, 32);
    const rig::Mark mark = rig::Now();
    // Only 2 x 2 texels at (5, 1) are wanted, yet the staging surface below must measure the full
    // 8 x 4.
    EXPECT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, texture.Get(), 8, 4, 5, 1, 2, 2, 0), 1);
    const char* staging = kDirect3D8 ? "CreateImageSurface" : "CreateOffscreenPlainSurface";
    const rig::ArgLists made = rig::CallArgs(Api::Device, staging, mark);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0][0], 8u);
    EXPECT_EQ(made[0][1], 4u);
    EXPECT_EQ(made[0][2], static_cast<std::uint32_t>(D3DFMT_A8R8G8B8));
    // CreateImageSurface takes no pool argument, so only the Direct3D 9 call has a fourth value to
    // check.
    if (!kDirect3D8) {
        EXPECT_EQ(made[0][3], static_cast<std::uint32_t>(D3DPOOL_SYSTEMMEM));
    }
    EXPECT_EQ(CopyCalls(mark), (std::vector<std::string>{kDirect3D8 ? "CopyRects" : "D3DXLoadSurfaceFromSurface"}));
}

// A render target is read back by the device in the Direct3D 9 build; the Direct3D 8
// build copies every texture the same way.
TEST_F(TransferTest, ARenderTargetIsReadBackWithItsPixels)
{
    ComReference<api::Texture> target;
    *target.Out() = CreateTexture(device(), 8, 4, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, D3DUSAGE_RENDERTARGET);
    ASSERT_NE(target.Get(), nullptr);
    FillRenderTarget(device(), target.Get(), 0xFF336699);
    HostSurface dest = MakeSurface(8, 4, 32);
    const rig::Mark mark = rig::Now();
    ASSERT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, target.Get(), 8, 4, 0, 0, 8, 4, 1), 1);
    EXPECT_EQ(CopyCalls(mark), (std::vector<std::string>{kDirect3D8 ? "CopyRects" : "GetRenderTargetData"}));
    // The clear colour 0xFF336699 loses its alpha, as A8R8G8B8 does at depth 32. The two opposite
    // corners stand for the whole rectangle.
    EXPECT_EQ(Pixel(dest.get(), 0, 0), 0x00336699u);
    EXPECT_EQ(Pixel(dest.get(), 7, 3), 0x00336699u);
}

// One step of the copy that is made to fail, and whether the copy is told that it reads a render
// target.
struct Failure {
    const char* name;
    int isRenderTarget;
    std::function<void()> inject;
};

// The copy into the staging surface appears twice because the Direct3D 9 build uses a different
// call for render targets than for other textures.
const Failure kFailures[] = {
    {"StagingSurface", 0, [] { FailStagingSurface(); }},
    {"GetSurfaceLevel", 0, [] { rig::Fail(Api::Texture, "GetSurfaceLevel", D3DERR_INVALIDCALL); }},
    {"CopyOfATexture", 0, [] { FailCopyToStaging(false); }},
    {"CopyOfARenderTarget", 1, [] { FailCopyToStaging(true); }},
    {"LockRect", 0, [] { rig::Fail(Api::Surface, "LockRect", D3DERR_INVALIDCALL); }},
};

class ReadBackFailureTest : public TransferTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(ReadBackFailureTest, AnswersZeroUnlockedAndUnchanged)
{
    const Failure& failure = GetParam();
    ComReference<api::Texture> texture;
    *texture.Out() = failure.isRenderTarget != 0
        ? CreateTexture(device(), 8, 4, D3DFMT_X8R8G8B8, D3DPOOL_DEFAULT, D3DUSAGE_RENDERTARGET)
        : CreateTexture(device(), 8, 4, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED);
    ASSERT_NE(texture.Get(), nullptr);
    HostSurface dest = MakeSurface(8, 4, 32, true);
    FillSurface(dest.get(), kUntouched);
    // Injected only now, so that the failure meets the copy and not the test's own texture
    // creation.
    failure.inject();
    EXPECT_EQ(CopyTextureToMemorySurface(dest.get(), 0, 0, texture.Get(), 8, 4, 0, 0, 8, 4, failure.isRenderTarget), 0);
    // Holds for every failing step, whether it comes before or after the destination is locked.
    EXPECT_EQ(ZovsLockDepth(dest.get()), 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Plane and pixels both keep the fill, so a failed copy leaves no partial result
            // behind.
            EXPECT_EQ(Pixel(dest.get(), x, y), 0x5A5A5A5Au);
            EXPECT_EQ(Plane(dest.get(), x, y), kUntouched);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ReadBackFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// The level surface goes before the staging surface, the one that was locked.
TEST_F(ReadBackPathTest, WhatWasObtainedIsReleasedLevelFirst)
{
    HostSurface dest = MakeSurface(8, 4, 32);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(Copy(dest.get()), 1);
    // The staging surface is the only one locked, so the object of this single call tells it apart
    // from the level surface in the releases below.
    const std::vector<rig::Call> locks = rig::Calls(Api::Surface, "LockRect", mark);
    ASSERT_EQ(locks.size(), 1u);
    std::vector<const void*> released;
    for (const rig::Call& call : rig::Calls(Api::Surface, "Release", mark)) released.push_back(call.object);
    // One release for each of the two surfaces: a third would be an over-release, a missing one a
    // leak.
    ASSERT_EQ(released.size(), 2u);
    EXPECT_NE(released[0], locks[0].object);
    EXPECT_EQ(released[1], locks[0].object);
}

}  // namespace
}  // namespace transfer_test
