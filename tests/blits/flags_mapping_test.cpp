// BlitFlags into DrawFlags: 0x02 (copy) becomes 0x04, 0x20 (tile) stays, 0x10 (do not
// keep) stays for Blit and is dropped by DrawSurface, every other bit is dropped. Once
// as values, then through the screen's Blit, DrawSurface and a texture surface's Blit.
#include <functional>

#include "driver/screen/blit_flags.h"
#include "tests/blits/blit_test_support.h"

namespace blit_test {
namespace {

using blit_flags::Mapping;
using blit_flags::ToDrawFlags;

struct FlagCase {
    std::uint32_t flags;
    std::uint32_t blit;         // DrawFlags of Blit
    std::uint32_t drawSurface;  // DrawFlags of DrawSurface
};

constexpr FlagCase kCases[] = {
    {0x00, 0x00, 0x00},
    // The smoothing bit of DrawFlags and the others are never reached.
    {0x01, 0x00, 0x00},
    {0x04, 0x00, 0x00},
    {0x08, 0x00, 0x00},
    {0x0D, 0x00, 0x00},
    {0x02, 0x04, 0x04},
    {0x10, 0x10, 0x00},
    {0x20, 0x20, 0x20},
    {0x30, 0x30, 0x20},
    {0x32, 0x34, 0x24},
    {0xFFFFFFFF, 0x34, 0x24},
};

TEST(BlitFlags, AsValues)
{
    for (const FlagCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << "flags 0x" << c.flags);
        EXPECT_EQ(ToDrawFlags(c.flags, Mapping::kBlit), c.blit);
        EXPECT_EQ(ToDrawFlags(c.flags, Mapping::kDrawSurface), c.drawSurface);
    }
}

// What a draw with these DrawFlags shows: copy blends ONE / ZERO; tiling keeps the
// draw off the fast path; without 0x10 the texture is kept for the scene.
class FlagsReachTheDraw : public BlitTest {
protected:
    using Operation = std::function<int(int transparent, std::uint32_t flags)>;

    void ExpectDrawFlags(const Operation& operation, bool blitMapping)
    {
        for (const FlagCase& c : kCases) {
            const std::uint32_t drawFlags = blitMapping ? c.blit : c.drawSurface;
            SCOPED_TRACE(testing::Message() << std::hex << "flags 0x" << c.flags << " DrawFlags 0x" << drawFlags);
            // Transparent: the sprite draws, with the copy's blend pair or the usual one.
            Frame(0x000000, [&] {
                screen->ResetStateCache();
                EXPECT_EQ(operation(1, c.flags), 1);
                const bool copy = (drawFlags & 0x04) != 0;
                EXPECT_EQ(screen->srcBlendState, copy ? 2 : 5);
                EXPECT_EQ(screen->destBlendState, copy ? 1 : 6);
                EXPECT_EQ(screen->sceneTextures.Count(), (drawFlags & 0x10) != 0 ? 0 : 1);
            });
            // Untransparent and plain: the fast path is tried unless the draw tiles.
            Frame(0x000000, [&] {
                const rig::Mark mark = rig::Now();
                EXPECT_EQ(operation(0, c.flags), 1);
                EXPECT_EQ(rig::CountCalls(rig::Api::Device, kCopyMethod, mark) > 0, (drawFlags & 0x20) == 0);
            });
        }
    }
};

TEST_F(FlagsReachTheDraw, ScreenBlitFromThePushedTarget)
{
    api::Texture* target = MakeRenderTargetTexture(32, 32);
    ASSERT_NE(target, nullptr);
    PushTarget(target);
    ExpectDrawFlags([&](int transparent, std::uint32_t flags) {
        return screen->Blit(screen, 0, 0, 0, 0, 8, 8, transparent, 0, 0, flags);
    }, true);
    PopTarget();
}

TEST_F(FlagsReachTheDraw, DrawSurface)
{
    SurfaceImpl* source = NewMemorySurface(8, 8, Uniform(0xFF4080C0));
    ASSERT_NE(source, nullptr);
    ExpectDrawFlags([&](int transparent, std::uint32_t flags) {
        return screen->DrawSurface(source, 0, 0, 0, 0, 8, 8, transparent, 0, 0, flags);
    }, false);
}

TEST_F(FlagsReachTheDraw, TextureSurfaceBlit)
{
    for (const bool managed : {false, true}) {
        SCOPED_TRACE(managed ? "managed" : "default pool");
        TextureSurfaceBase* surface = LoadedSurface(managed, 8, 8, Uniform(0xFF4080C0));
        ASSERT_NE(surface, nullptr);
        ExpectDrawFlags([&](int transparent, std::uint32_t flags) {
            return surface->Blit(screen, 0, 0, 0, 0, 8, 8, transparent, 0, 0, flags);
        }, true);
    }
}

}  // namespace
}  // namespace blit_test
