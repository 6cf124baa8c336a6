// A texture surface's blits: drawn by the screen the destination names, read back into
// a memory destination within its clip, no semi-transparency rule of their own, and a
// shader record whose image parameter is a texture surface made as the host makes it.
#include <bit>

#include "tests/blits/blit_test_support.h"
#include "tests/drawing/effect_texts.h"

namespace blit_test {
namespace {

using TextureBlits = BlitTest;

TEST_F(TextureBlits, BlitAndBlitStretchedDrawOntoTheScreen)
{
    TextureSurfaceBase* surface = LoadedSurface(false, 8, 8, Pattern);
    ASSERT_NE(surface, nullptr);
    Frame(0x000000, [&] {
        EXPECT_EQ(surface->Blit(screen, 10, 10, 2, 2, 4, 4, 1, 0, 0, 0), 1);
        EXPECT_EQ(surface->BlitStretched(screen, 30, 10, 16, 16, 0, 0, 8, 8, 1, 0, 0, 0), 1);
        POINT hotspot{1, 1};
        EXPECT_EQ(surface->BlitTransformed(screen, 60.0f, 60.0f, 2.0f, 2.0f, 0, 0, 8, 8, &hotspot, 0.0f, 1, 0, 0, 0), 1);
    });
    const rig::Image pixels = BackBuffer();
    EXPECT_TRUE(Near(pixels.At(10, 10), Pattern(2, 2), 0));
    EXPECT_TRUE(Near(pixels.At(13, 13), Pattern(5, 5), 0));
    EXPECT_TRUE(Near(pixels.At(14, 14), 0xFF000000, 0));
    EXPECT_TRUE(Near(pixels.At(30 + 15, 10 + 15), Pattern(7, 7), 0));
    EXPECT_TRUE(Near(pixels.At(58, 58), Pattern(0, 0), 0));
    EXPECT_TRUE(Near(pixels.At(60, 60), Pattern(1, 1), 0));
    EXPECT_TRUE(Near(pixels.At(58 + 15, 58 + 15), Pattern(7, 7), 0));
    EXPECT_TRUE(Near(pixels.At(58 + 16, 58 + 16), 0xFF000000, 0));
}

// Clipped to the destination's clip rectangle; ink, transparency and flags play no part.
TEST_F(TextureBlits, BlitIntoMemoryIsClippedAndIgnoresTheInk)
{
    TextureSurfaceBase* surface = LoadedSurface(true, 8, 8, Pattern);
    ASSERT_NE(surface, nullptr);
    constexpr std::uint32_t kMarker = 0xFF0A0B0C;
    SurfaceImpl* memory = NewMemorySurface(16, 16, Uniform(kMarker));
    ZovsSetClipRect(memory, 4, 4, 10, 12);
    EXPECT_EQ(surface->Blit(memory, 2, 2, 0, 0, 8, 8, 1, 0x1002, 0x80FF0000, 0x32), 1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool written = x >= 4 && x < 10 && y >= 4 && y < 10;
            EXPECT_EQ(MemoryPixel(memory, x, y), written ? Pattern(x - 2, y - 2) : kMarker) << x << ", " << y;
        }
    EXPECT_EQ(ZovsLockDepth(memory), 0);
}

// An object larger than its shared texture reads back only what the level holds.
TEST_F(TextureBlits, ReadBackOfAnObjectLargerThanItsTextureStopsAtTheLevel)
{
    TextureSurfaceBase* model = LoadedSurface(true, 4, 4, Pattern);
    ASSERT_NE(model, nullptr);
    auto* large = static_cast<TextureSurfaceBase*>(model->CreateInstance(12, 12));
    ASSERT_NE(large, nullptr);
    hostSurfaces.push_back(large);
    constexpr std::uint32_t kMarker = 0xFF0A0B0C;
    SurfaceImpl* memory = NewMemorySurface(12, 12, Uniform(kMarker));
    EXPECT_EQ(large->Blit(memory, 0, 0, 0, 0, 12, 12, 0, 0, 0, 0), 1);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(MemoryPixel(memory, x, y), x < 4 && y < 4 ? Pattern(x, y) : kMarker) << x << ", " << y;
}

TEST_F(TextureBlits, WithoutTextureOrDrawingScreenNothingHappens)
{
    TextureSurfaceBase* bare = NewTextureSurface(false, 8, 8);
    ASSERT_NE(bare, nullptr);
    SurfaceImpl* memory = NewMemorySurface(8, 8, Uniform(0));
    POINT hotspot{0, 0};
    Frame(0x000000, [&] {
        for (SurfaceImpl* dest : {static_cast<SurfaceImpl*>(screen), memory}) {
            EXPECT_EQ(bare->Blit(dest, 0, 0, 0, 0, 8, 8, 0, 1, 128, 0), 0);
            EXPECT_EQ(bare->Blit(dest, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0), 0);
            EXPECT_EQ(bare->BlitStretched(dest, 0, 0, 8, 8, 0, 0, 8, 8, 0, 1, 128, 0), 0);
            EXPECT_EQ(bare->BlitTransformed(dest, 0, 0, 1, 1, 0, 0, 8, 8, &hotspot, 0, 0, 1, 128, 0), 0);
        }
    });
    TextureSurfaceBase* surface = LoadedSurface(false, 8, 8, Pattern);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->BlitStretched(memory, 0, 0, 8, 8, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    EXPECT_EQ(surface->BlitTransformed(memory, 0, 0, 1, 1, 0, 0, 8, 8, &hotspot, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(ZovsLockCount(memory), 0);
}

// Semi-transparency 0 reaches the draw as the ink it is, so the fast path is not taken
// (the screen's own blits drop it); 128 is drawn as nothing by the draw itself.
TEST_F(TextureBlits, TheEffectWordReachesTheDrawUnchanged)
{
    TextureSurfaceBase* surface = LoadedSurface(false, 8, 8, Pattern);
    ASSERT_NE(surface, nullptr);
    Frame(0x000000, [&] {
        rig::Mark mark = rig::Now();
        EXPECT_EQ(surface->Blit(screen, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0), 1);
        EXPECT_GT(rig::CountCalls(rig::Api::Device, kCopyMethod, mark), 0);
        for (const std::uint32_t param : {0u, 128u}) {
            mark = rig::Now();
            EXPECT_EQ(surface->Blit(screen, 0, 0, 0, 0, 8, 8, 0, 1, param, 0), 1);
            EXPECT_EQ(surface->BlitStretched(screen, 0, 0, 8, 8, 0, 0, 8, 8, 0, 1, param, 0), 1);
            POINT hotspot{0, 0};
            EXPECT_EQ(surface->BlitTransformed(screen, 0, 0, 1, 1, 0, 0, 8, 8, &hotspot, 0, 0, 1, param, 0), 1);
            EXPECT_EQ(rig::CountCalls(rig::Api::Device, kCopyMethod, mark), 0) << param;
        }
    });
}

TEST_F(TextureBlits, ADrawingDestinationsBracketIsClosed)
{
    TextureSurfaceBase* surface = LoadedSurface(false, 8, 8, Pattern);
    ASSERT_NE(surface, nullptr);
    ScreenSurface* deviceless = NewScreen();
    ASSERT_NE(deviceless, nullptr);
    // A screen without device draws nothing; the blits answer its draw's 0.
    EXPECT_EQ(surface->Blit(deviceless, 0, 0, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    EXPECT_EQ(surface->BlitStretched(deviceless, 0, 0, 8, 8, 0, 0, 8, 8, 0, 0, 0, 0), 0);
    POINT hotspot{0, 0};
    EXPECT_EQ(surface->BlitTransformed(deviceless, 0, 0, 1, 1, 0, 0, 8, 8, &hotspot, 0, 0, 0, 0, 0), 0);
}

// The image parameter of a record is a texture surface the host made and loaded: its
// texture is bound on stage 1 and shows in the picture.
TEST_F(TextureBlits, AShaderRecordBindsATextureSurfacesTexture)
{
    TextureSurfaceBase* surface = LoadedSurface(false, 32, 32, Uniform(0xFFC08040));
    TextureSurfaceBase* image = LoadedSurface(true, 8, 8, Uniform(0xFF80FFFF));
    ASSERT_NE(surface, nullptr);
    ASSERT_NE(image, nullptr);
    EffectRecord* record = NewRecord(drawing_test::kParameterEffect);
    record->colour = 0xFFFFFFFF;
    ZovsAddEffectParameter(record, "fAmount", 1, std::bit_cast<std::uint32_t>(0.5f), nullptr);
    ZovsAddEffectParameter(record, "cTint", 2, 0xFFFF4080, nullptr);
    ZovsAddEffectParameter(record, "image", 3, 0, image);
    record->SetFlags(kEffectFlagImages);
    const rig::Mark mark = rig::Now();
    Frame(0x203060, [&] {
        EXPECT_EQ(surface->Blit(screen, 16, 16, 0, 0, 32, 32, 0, drawing_test::kShader, drawing_test::RecordParam(record), 0),
                  1);
    });
    bool bound = false;
    for (const std::vector<std::uint32_t>& args : rig::CallArgs(rig::Api::Device, "SetTexture", mark))
        if (args[0] == 1 && args[1] == static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(image->texture)))
            bound = true;
    EXPECT_TRUE(bound);
    // (0xC0 * 0x80/255 + 0x80 * 0.5, 0x80 * 0x40/255, 0x40 * 0xFF/255)
    EXPECT_TRUE(Near(BackBuffer().At(30, 30), Argb(0xFF, 160, 32, 64)));
}

}  // namespace
}  // namespace blit_test
