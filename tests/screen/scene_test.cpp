// Frames: the clear of the outermost BeginRender, nesting, the origin.
#include <bit>

#include "tests/screen/screen_test_support.h"

namespace screen_test {
namespace {

using Scene = AttachedScreenTest;

// Drops the top byte before pixels are compared, so 0x80FF8040 and 0x00FF8040 count as equal.
constexpr std::uint32_t Rgb(std::uint32_t argb)
{
    return argb & 0xFFFFFF;
}

TEST_F(Scene, ClearColourTakesAlphaFromTheHighByteAndSwapsRedAndBlue)
{
    // A COLORREF keeps red in its low byte, while a Direct3D colour keeps it in bits 16 to 23. In
    // 0x804080FF red is FF, green 80 and blue 40, and the high byte 80 is passed on as alpha,
    // which gives 0x80FF8040. A high byte of zero is passed on as zero, not made opaque.
    const struct {
        COLORREF colour;
        std::uint32_t cleared;
    } cases[] = {{0x00FF0000, 0x000000FF}, {0x804080FF, 0x80FF8040}, {0xFF123456, 0xFF563412}};
    for (const auto& c : cases) {
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->BeginRender(1, c.colour), 1);
        EXPECT_EQ(rig::Calls(rig::Api::Device, "Clear", mark).size(), 1u);
        const std::vector<std::uint32_t> args = rig::CallArgs(rig::Api::Device, "Clear", mark).at(0);
        const float one = 1.0f;
        // No rectangles means the whole target. The depth value is a float that the rig records as
        // its raw bits, hence the bit_cast of 1.0.
        EXPECT_EQ(args, (std::vector<std::uint32_t>{0, 0, D3DCLEAR_TARGET, c.cleared,
                                                    std::bit_cast<std::uint32_t>(one), 0}));
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "BeginScene", mark), 1);
        EXPECT_EQ(screen->EndRender(), 0);
        const auto image = rig::ReadBackBuffer(DeviceOf(screen));
        ASSERT_TRUE(image);
        EXPECT_EQ(Rgb(image->At(0, 0)), Rgb(c.cleared)) << std::hex << c.colour;
        // Together with the first pixel this checks opposite corners, so a clear of just part of
        // the target would show.
        EXPECT_EQ(Rgb(image->At(kWidth - 1, kHeight - 1)), Rgb(c.cleared));
    }
}

TEST_F(Scene, NestedBeginRenderOnlyCounts)
{
    ASSERT_EQ(screen->BeginRender(0, 0), 1);
    const rig::Mark mark = rig::Now();
    // The inner call asks for a clear, and with another colour, yet it may do no more than raise
    // the count: the scene is already open and a clear would wipe what the outer level has drawn.
    EXPECT_EQ(screen->BeginRender(1, 0x00FF00), 2);
    EXPECT_EQ(screen->EndRender(), 1);
    // A null method name matches every method, so the inner pair must make no device call at all.
    // EndScene belongs to the EndRender that brings the count back to zero.
    EXPECT_EQ(rig::Describe(rig::Calls(rig::Api::Device, nullptr, mark)), "");
    EXPECT_EQ(screen->EndRender(), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "EndScene", mark), 1);
}

TEST_F(Scene, NoClearWhenNotAsked)
{
    const rig::Mark mark = rig::Now();
    // The colour is ignored when the first argument is 0, but the scene is still opened.
    screen->BeginRender(0, 0x123456);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Clear", mark), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "BeginScene", mark), 1);
    screen->EndRender();
}

TEST_F(Scene, DepthBufferIsClearedWithTheTarget)
{
    // Enabled before the mark, so that the first Clear found below is the one from BeginRender.
    // Its third argument holds the flags, and target and depth share that one call.
    screen->EnableDepthBuffer(0);
    const rig::Mark mark = rig::Now();
    screen->BeginRender(1, 0);
    EXPECT_EQ(rig::CallArgs(rig::Api::Device, "Clear", mark).at(0).at(2),
              static_cast<std::uint32_t>(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER));
    screen->EndRender();
}

TEST_F(Scene, EndRenderWithoutBeginRenderChangesNothing)
{
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->EndRender(), 0);
    // An answer of 1 shows that the surplus EndRender did not push the count below zero. Of the
    // three EndRender calls in this test, the second alone closes a scene.
    EXPECT_EQ(screen->BeginRender(0, 0), 1);
    EXPECT_EQ(screen->EndRender(), 0);
    EXPECT_EQ(screen->EndRender(), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "EndScene", mark), 1);
    EXPECT_EQ(Fields(screen).sceneNesting, 0);
}

TEST_F(Scene, OutermostBeginRenderClosesTheBatchFlagOnly)
{
    // Set by hand with no batch begun on the sprite. BeginRender must drop the flag without
    // calling the sprite, which the Direct3D 9 build checks.
    Fields(screen).spriteOpen = true;
    const rig::Mark mark = rig::Now();
    screen->BeginRender(0, 0);
    EXPECT_FALSE(Fields(screen).spriteOpen);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Sprite, nullptr, mark), 0);
    }
    screen->EndRender();
}

TEST_F(Scene, WithoutDeviceScenesStillCount)
{
    SurfaceImpl* bare = NewScreen();
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(bare->BeginRender(1, 0xFF), 1);
    EXPECT_EQ(bare->BeginRender(1, 0xFF), 2);
    EXPECT_EQ(bare->EndRender(), 1);
    EXPECT_EQ(bare->EndRender(), 0);
    EXPECT_EQ(bare->EndRender(), 0);
    // The count goes up and down as usual, but the clears asked for lead to no recorded call on
    // any interface.
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
}

TEST_F(Scene, OriginIsPackedSixteenBitsEach)
{
    // The low half holds x and the high half y, each cut to 16 bits. For -1 and 2 that is FFFF and
    // 0002, packed as 0x0002FFFF. 0x12345 loses its top digit and becomes 2345, and -2 becomes
    // FFFE.
    const struct {
        int x, y;
        std::uint32_t packed;
    } cases[] = {{0, 0, 0}, {-1, 2, 0x0002FFFF}, {5, 5, 0x00050005}, {0x12345, -2, 0xFFFE2345}};
    for (const auto& c : cases) {
        screen->SetOrigin(c.x, c.y);
        EXPECT_EQ(static_cast<std::uint32_t>(screen->GetOrigin()), c.packed) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace screen_test
