// A render-target surface's texture drawn elsewhere: by the screen its destination
// names, into another render-target surface, or read back into a memory surface; with
// the semi-transparency rule of the screen's blits on Blit and BlitStretched only.
#include <cstring>
#include <string>

#include "tests/render_target/render_target_support.h"

namespace render_target_test {
namespace {

// A COLORREF keeps red in its low byte, while the pixels read back are 0xRRGGBB: kRed is therefore
// expected as 0xFF0000 and kBlue as 0x0000FF.
constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kBlue = 0x00FF0000;
// The fast path's surface copy: the draw reached the target without the sprite.
const char* const kCopyMethod = kDirect3D8 ? "CopyRects" : "StretchRect";

// Gives each test a source texture whose two colours show which part of it was drawn, and destroys
// the memory surfaces a test asked for.
class Blits : public RenderTargetTest {
protected:
    void SetUp() override
    {
        RenderTargetTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before target is used.
        if (HasFatalFailure()) return;
        // Red, with a blue square at (8, 8)-(16, 16).
        source = target;
        ASSERT_EQ(source->BeginRender(1, 0xFF000000 | kRed), 1);
        source->FillRect(8, 8, 8, 8, kBlue);
        source->EndRender();
        rig::ClearRecord();
    }

    void TearDown() override
    {
        for (SurfaceImpl* memory : memories) memory->Destroy();
        RenderTargetTest::TearDown();
    }

    // The fixture keeps the surface and destroys it in TearDown; a test must not destroy it
    // itself.
    SurfaceImpl* NewMemory(int width, int height)
    {
        SurfaceImpl* memory = ZovsCreateMemorySurface(width, height, 32, 0);
        memories.push_back(memory);
        return memory;
    }

    static std::uint32_t MemoryPixel(SurfaceImpl* memory, int x, int y)
    {
        std::uint32_t pixel = 0;
        // Four bytes a pixel, as NewMemory asks for depth 32; the top byte is masked off so that
        // only the colour is compared.
        std::memcpy(&pixel, ZovsSurfaceRow(memory, y) + 4 * x, 4);
        return pixel & 0xFFFFFF;
    }

    rig::Image DrawnFrame(const std::function<void()>& draw)
    {
        Frame(0x000000, draw);
        return BackBuffer();
    }

    // The base fixture's target under another name, so TearDown here leaves it alone.
    RenderTargetSurface* source = nullptr;
    std::vector<SurfaceImpl*> memories;
};

TEST_F(Blits, BlitDrawsTheTextureOntoTheScreen)
{
    const rig::Image image = DrawnFrame([&] {
        // The source square from (8, 8) to (24, 24) lands at (30, 20). Its blue part ends at
        // source 16, so (37, 27) is the last blue pixel, (38, 28) the first red one, and (46, 36)
        // lies just outside the blit.
        EXPECT_EQ(source->Blit(screen, 30, 20, 8, 8, 16, 16, 1, 0, 0, 0), 1);
    });
    EXPECT_EQ(image.At(30, 20) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.At(37, 27) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.At(38, 28) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.At(29, 20) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(image.At(46, 36) & 0xFFFFFF, 0x000000u);
}

TEST_F(Blits, BlitStretchedScalesOntoTheScreen)
{
    const rig::Image image = DrawnFrame([&] {
        // The 8 by 8 blue square grows four times to 32 by 32. The pixels checked lie a little
        // away from its edges.
        EXPECT_EQ(source->BlitStretched(screen, 0, 0, 32, 32, 8, 8, 8, 8, 1, 0, 0, 0), 1);
    });
    EXPECT_EQ(image.At(1, 1) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.At(30, 30) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.At(33, 33) & 0xFFFFFF, 0x000000u);
}

TEST_F(Blits, SemiTransparencyRuleOnBlitAndBlitStretched)
{
    const std::function<int(unsigned effect, unsigned param)> blits[] = {
        [&](unsigned effect, unsigned param) { return source->Blit(screen, 0, 0, 0, 0, 16, 16, 0, effect, param, 0); },
        [&](unsigned effect, unsigned param) {
            return source->BlitStretched(screen, 0, 0, 16, 16, 0, 0, 16, 16, 0, effect, param, 0);
        },
    };
    for (const auto& blit : blits) {
        screen->BeginRender(1, 0);
        // Semi-transparency 0 is no ink at all, so the draw may take the plain copy.
        rig::Mark mark = rig::Now();
        EXPECT_EQ(blit(1, 0), 1);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, kCopyMethod, mark), 1);
        // 128 draws nothing and answers 1, texture or not.
        mark = rig::Now();
        EXPECT_EQ(blit(1, 128), 1);
        EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
        // With the colour bit the word passes on: an ink, so no plain copy.
        mark = rig::Now();
        EXPECT_EQ(blit(0x1001, 0x80FFFFFF), 1);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, kCopyMethod, mark), 0);
        screen->EndRender();
    }
    // Without a texture the order of the checks shows: 128 still answers 1, so its rule comes
    // before the look at the texture, while 0 gets as far as the missing texture and answers 0.
    source->ReleaseTexture();
    EXPECT_EQ(blits[0](1, 128), 1);
    EXPECT_EQ(blits[1](1, 128), 1);
    EXPECT_EQ(blits[0](1, 0), 0);
    EXPECT_EQ(blits[1](1, 0), 0);
}

TEST_F(Blits, BlitTransformedHasNoSemiTransparencyRule)
{
    POINT hotspot{0, 0};
    source->ReleaseTexture();
    const rig::Mark mark = rig::Now();
    // With the texture gone, 128 answers 0 just as 0 does; under the rule of Blit it would have
    // answered 1.
    EXPECT_EQ(source->BlitTransformed(screen, 0, 0, 1, 1, 0, 0, 16, 16, &hotspot, 0, 0, 1, 128, 0), 0);
    EXPECT_EQ(source->BlitTransformed(screen, 0, 0, 1, 1, 0, 0, 16, 16, &hotspot, 0, 0, 1, 0, 0), 0);
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
}

TEST_F(Blits, BlitTransformedTurnsTheTextureOntoTheScreen)
{
    POINT hotspot{0, 0};
    const rig::Image image = DrawnFrame([&] {
        // Scaled by 2, the 8 by 8 square is 16 by 16; turned by 180 degrees about (50, 50) it
        // covers 34 to 50 on both axes. (42, 42) is its middle, and (58, 58) is where the middle
        // would be without the turn.
        EXPECT_EQ(source->BlitTransformed(screen, 50, 50, 2, 2, 8, 8, 8, 8, &hotspot, 180, 1, 0, 0, 0), 1);
    });
    // Scaled about the hot spot, the source rectangle's top-left corner, and turned half
    // round about it: the image lands up and to the left of (50, 50).
    EXPECT_EQ(image.At(42, 42) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.At(58, 58) & 0xFFFFFF, 0x000000u);
}

TEST_F(Blits, BlitIntoAnotherRenderTargetSurfaceLeavesItsNestingAsItWas)
{
    RenderTargetSurface* dest = NewTarget();
    ASSERT_NE(dest, nullptr);
    POINT hotspot{0, 0};
    const std::function<int()> blits[] = {
        [&] { return source->Blit(dest, 0, 0, 8, 8, 8, 8, 1, 0, 0, 0); },
        [&] { return source->BlitStretched(dest, 0, 0, 8, 8, 8, 8, 8, 8, 1, 0, 0, 0); },
        [&] { return source->BlitTransformed(dest, 0, 0, 1, 1, 8, 8, 8, 8, &hotspot, 0, 1, 0, 0, 0); },
    };
    // Nesting 0 has the blit meet a closed destination, nesting 1 one that the test still holds
    // open; either way the blit must leave both counts as it found them.
    for (int nesting : {0, 1}) {
        for (const auto& blit : blits) {
            SCOPED_TRACE(nesting);
            // Clearing to red on each pass wipes the blue of the blit before, so the blue found
            // below comes from this one.
            ASSERT_EQ(dest->BeginRender(1, 0xFF000000 | kRed), 1);
            if (nesting == 0) dest->EndRender();
            EXPECT_EQ(blit(), 1);
            EXPECT_EQ(dest->renderNesting, nesting);
            EXPECT_EQ(screen->renderTargetCount, nesting);
            if (nesting == 1) dest->EndRender();
            // The blit fills 8 by 8 pixels from the corner: (4, 4) is inside it, and (12, 12)
            // keeps the red of the clear.
            EXPECT_EQ(Pixels(dest).At(4, 4) & 0xFFFFFF, 0x0000FFu);
            EXPECT_EQ(Pixels(dest).At(12, 12) & 0xFFFFFF, 0xFF0000u);
        }
    }
}

TEST_F(Blits, BlitOntoAMemorySurfaceReadsTheRenderTargetBack)
{
    SurfaceImpl* memory = NewMemory(20, 20);
    const rig::Mark mark = rig::Now();
    // The 12 by 12 square from source (6, 6) lands at (2, 2), so source is destination plus 4 and
    // the last pixel written is (13, 13). The effect arguments are set to odd values, yet the
    // pixels expected are the source's own colours.
    EXPECT_EQ(source->Blit(memory, 2, 2, 6, 6, 12, 12, 1, 9, 0x12345678, 0x22), 1);
    // GetRenderTargetData is a Direct3D 9 device method, so the Direct3D 8 build has no such call
    // to count.
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "GetRenderTargetData", mark), 1);
    }
    EXPECT_EQ(MemoryPixel(memory, 2, 2), 0xFF0000u);   // source (6, 6): red
    EXPECT_EQ(MemoryPixel(memory, 4, 4), 0x0000FFu);   // source (8, 8): blue
    EXPECT_EQ(MemoryPixel(memory, 13, 13), 0xFF0000u);  // source (17, 17)
    EXPECT_EQ(MemoryPixel(memory, 1, 1), 0x000000u);
    EXPECT_EQ(MemoryPixel(memory, 14, 14), 0x000000u);
    // Onto memory only the plain Blit works: the other two answer 0 even at scale 1 and without a
    // turn.
    EXPECT_EQ(source->BlitStretched(memory, 0, 0, 8, 8, 0, 0, 8, 8, 1, 0, 0, 0), 0);
    POINT hotspot{0, 0};
    EXPECT_EQ(source->BlitTransformed(memory, 0, 0, 1, 1, 0, 0, 8, 8, &hotspot, 0, 1, 0, 0, 0), 0);
}

TEST_F(Blits, WithoutATextureNothingIsDrawn)
{
    source->ReleaseTexture();
    SurfaceImpl* memory = NewMemory(8, 8);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(source->Blit(screen, 0, 0, 0, 0, 8, 8, 1, 0, 0, 0), 0);
    EXPECT_EQ(source->Blit(memory, 0, 0, 0, 0, 8, 8, 1, 0, 0, 0), 0);
    EXPECT_EQ(source->BlitStretched(screen, 0, 0, 8, 8, 0, 0, 8, 8, 1, 0, 0, 0), 0);
    // A null destination also answers 0 here, with the texture already gone; the record check
    // below covers all four calls.
    EXPECT_EQ(source->Blit(nullptr, 0, 0, 0, 0, 8, 8, 1, 0, 0, 0), 0);
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
}

}  // namespace
}  // namespace render_target_test
