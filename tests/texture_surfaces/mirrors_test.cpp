// Mirroring in place: the rectangle cut to the surface's edges, 2-, 3- and 4-byte
// pixels, other formats locked and left alone, the default pool that cannot be
// locked, and a shared texture smaller than the object mirrored only inside its level.
#include <cstring>
#include <functional>
#include <vector>

#include "driver/module/direct3d_registry.h"
#include "tests/blits/blit_test_support.h"

namespace blit_test {
namespace {

// Position and size, not edges: the last column inside is x + w - 1.
struct Area {
    int x, y, w, h;
};

// Where the texel at (x, y) comes from after mirroring `cut` (already clipped).
int FromX(const Area& cut, bool vertical, int x, int y)
{
    const bool inside = x >= cut.x && x < cut.x + cut.w && y >= cut.y && y < cut.y + cut.h;
    // Reflects x about the middle of the cut. With x 1 and w 3, column 1 comes from 2 + 3 - 1 - 1
    // = 3 and column 2 from itself. Texels outside the cut, and columns in a vertical mirror, stay
    // put.
    return inside && !vertical ? 2 * cut.x + cut.w - 1 - x : x;
}

int FromY(const Area& cut, bool vertical, int x, int y)
{
    const bool inside = x >= cut.x && x < cut.x + cut.w && y >= cut.y && y < cut.y + cut.h;
    // The same reflection for rows: with y 1 and h 2, row 1 comes from 2 + 2 - 1 - 1 = 2.
    return inside && vertical ? 2 * cut.y + cut.h - 1 - y : y;
}

class Mirrors : public BlitTest {
protected:
    int MirrorOf(TextureSurfaceBase* surface, bool vertical, const Area& a)
    {
        return vertical ? surface->MirrorVertical(a.x, a.y, a.w, a.h) : surface->MirrorHorizontal(a.x, a.y, a.w, a.h);
    }
};

TEST_F(Mirrors, OddSizesAndRectanglesCutAtTheEdges)
{
    // The mirror axis is the middle of the cut rectangle, not of the asked one. {-2, 0, 5, 3}
    // covers columns -2 to 2, of which 0 to 2 are on the surface, so columns 0 and 2 change
    // places. {3, 1, 10, 10} keeps 5 - 3 = 2 columns and 3 - 1 = 2 rows.
    const struct {
        Area asked;
        Area cut;
    } cases[] = {
        {{0, 0, 5, 3}, {0, 0, 5, 3}},
        {{1, 1, 3, 2}, {1, 1, 3, 2}},
        {{-2, 0, 5, 3}, {0, 0, 3, 3}},
        {{3, 1, 10, 10}, {3, 1, 2, 2}},
        {{-1, -1, 7, 5}, {0, 0, 5, 3}},
    };
    for (const bool vertical : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (vertical ? "vertical " : "horizontal ") << c.asked.x << ", "
                                            << c.asked.y << ", " << c.asked.w << ", " << c.asked.h);
            // Mirroring works in place, so each case needs a freshly loaded surface to compare
            // with Pattern.
            TextureSurfaceBase* surface = LoadedSurface(true, 5, 3, Pattern);
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(MirrorOf(surface, vertical, c.asked), 1);
            const Texels texels = LockedTexels(surface->texture);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    EXPECT_EQ(texels.At(x, y),
                              Pattern(FromX(c.cut, vertical, x, y), FromY(c.cut, vertical, x, y)))
                        << x << ", " << y;
        }
    }
}

TEST_F(Mirrors, EmptyRectanglesAnswerZeroAndChangeNothing)
{
    TextureSurfaceBase* surface = LoadedSurface(true, 5, 3, Pattern);
    ASSERT_NE(surface, nullptr);
    const Texels before = LockedTexels(surface->texture);
    // In order: no width, no height, starting just past the right edge, starting just past the
    // bottom, ending just before column 0 (-3 + 3 = 0), and a negative width.
    const Area empty[] = {{0, 0, 0, 3}, {0, 0, 5, 0}, {5, 0, 2, 2}, {0, 3, 2, 2}, {-3, 0, 3, 3}, {0, 0, -1, 3}};
    for (const bool vertical : {false, true})
        for (const Area& a : empty) {
            const rig::Mark mark = rig::Now();
            EXPECT_EQ(MirrorOf(surface, vertical, a), 0) << a.x << ", " << a.y << ", " << a.w << ", " << a.h;
            // The zero must come from the clipping, before the level is locked at all.
            EXPECT_EQ(rig::CountCalls(rig::Api::Surface, "LockRect", mark), 0);
        }
    EXPECT_EQ(LockedTexels(surface->texture).rows, before.rows);
    // One column across, one row down: done, and nothing moves.
    EXPECT_EQ(surface->MirrorHorizontal(2, 0, 1, 3), 1);
    EXPECT_EQ(surface->MirrorVertical(0, 1, 5, 1), 1);
    EXPECT_EQ(LockedTexels(surface->texture).rows, before.rows);
}

// A 16-bit screen uploads R5G6B5: two-byte pixels.
TEST_F(Mirrors, TwoBytePixels)
{
    screen->depth = 16;
    SurfaceImpl* source = NewMemorySurface(5, 3, Pattern);
    TextureSurfaceBase* surface = NewTextureSurface(true, 5, 3);
    ASSERT_NE(surface, nullptr);
    // Set before the load, because a new surface has no texture until a picture is loaded into it.
    surface->SetOpaque(1);
    ASSERT_EQ(surface->LoadFromSurface(source), 1);
    // The expected texels are read back from the texture, not taken from Pattern, since 16-bit
    // pixels cannot hold all of its colour bits.
    const Texels before = LockedTexels(surface->texture);
    ASSERT_EQ(before.pixelSize, 2);
    EXPECT_EQ(surface->MirrorHorizontal(0, 0, 5, 3), 1);
    EXPECT_EQ(surface->MirrorVertical(0, 0, 5, 3), 1);
    const Texels after = LockedTexels(surface->texture);
    // The two mirrors together turn the picture by half a turn: (0, 0) now holds what was at (4,
    // 2).
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(after.At(x, y), before.At(4 - x, 2 - y)) << x << ", " << y;
}

// The level as the test hands it out: a buffer of its own with guard bytes after the
// last row, in any format and size.
class FakeLevel {
public:
    FakeLevel(int format, int width, int height, int pitch)
        : format_(format), width_(width), height_(height), pitch_(pitch),
          bytes_(static_cast<std::size_t>(pitch) * height + kGuard, kGuardByte)
    {
        // The step 7 shares no factor with 256, so a value comes back only after 256 bytes. The
        // levels used here are at most 128 bytes long, so each byte is unique and a misplaced one
        // shows.
        for (std::size_t i = 0; i < static_cast<std::size_t>(pitch) * height; ++i)
            bytes_[i] = static_cast<std::uint8_t>(i * 7 + 1);
        // The real call runs first, then the format and size are overwritten; the surface under
        // test believes it holds a level of this shape.
        rig::EditAfter(rig::Api::Texture, "GetLevelDesc", [this](rig::Invocation& call) {
            auto* description = reinterpret_cast<api::SurfaceDescription*>(static_cast<std::uintptr_t>(call.args()[1]));
            description->Format = static_cast<D3DFORMAT>(format_);
            description->Width = static_cast<UINT>(width_);
            description->Height = static_cast<UINT>(height_);
        });
        // The real surface is never locked. The buffer's first byte is handed out whatever
        // rectangle was asked for, so these tests rely on the mirror code finding its own offset
        // from the pitch.
        rig::Override(rig::Api::Surface, "LockRect", [this](rig::Invocation& call) -> std::uint32_t {
            ++locks;
            auto* locked = reinterpret_cast<api::LockedRect*>(static_cast<std::uintptr_t>(call.args()[0]));
            locked->Pitch = pitch_;
            locked->pBits = bytes_.data();
            return D3D_OK;
        });
        rig::Override(rig::Api::Surface, "UnlockRect", [this](rig::Invocation&) -> std::uint32_t {
            ++unlocks;
            return D3D_OK;
        });
    }
    // The rules capture this object, so they must not outlive it. This drops every other rig rule
    // too, so a test should not expect one set earlier to survive the level.
    ~FakeLevel() { rig::ClearRules(); }

    std::uint8_t* Row(int y) { return bytes_.data() + static_cast<std::size_t>(y) * pitch_; }
    std::vector<std::uint8_t> Bytes() const { return bytes_; }
    // Detects a write into the 64 bytes just after the last row.
    bool GuardIntact() const
    {
        for (std::size_t i = bytes_.size() - kGuard; i < bytes_.size(); ++i)
            if (bytes_[i] != kGuardByte) return false;
        return true;
    }

    int locks = 0;
    int unlocks = 0;

private:
    static constexpr std::size_t kGuard = 64;
    static constexpr std::uint8_t kGuardByte = 0xA5;
    int format_, width_, height_, pitch_;
    std::vector<std::uint8_t> bytes_;
};

// Format 20: each row of the rectangle starts at byte 3 x of the row.
TEST_F(Mirrors, ThreeBytePixels)
{
    TextureSurfaceBase* surface = LoadedSurface(true, 8, 4, Pattern);
    ASSERT_NE(surface, nullptr);
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        // Eight 3-byte pixels take 24 bytes, so a pitch of 25 leaves one byte of padding. Rows
        // found from the width instead of the pitch would be off from row 1 on.
        FakeLevel level(D3DFMT_R8G8B8, 8, 4, 25);
        const std::vector<std::uint8_t> before = level.Bytes();
        const Area cut{1, 1, 5, 3};
        EXPECT_EQ(MirrorOf(surface, vertical, cut), 1);
        EXPECT_EQ(level.locks, 1);
        EXPECT_EQ(level.unlocks, 1);
        // Whole pixels move and their bytes keep their order. In the horizontal pass column 1
        // comes from 2 + 5 - 1 - 1 = 5, so bytes 3 to 5 of a row take the old bytes 15 to 17.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                for (int b = 0; b < 3; ++b)
                    EXPECT_EQ(level.Row(y)[x * 3 + b],
                              before[static_cast<std::size_t>(FromY(cut, vertical, x, y)) * 25 +
                                     FromX(cut, vertical, x, y) * 3 + b])
                        << x << ", " << y;
        // Row padding stays.
        for (int y = 0; y < 4; ++y) EXPECT_EQ(level.Row(y)[24], before[static_cast<std::size_t>(y) * 25 + 24]);
        EXPECT_TRUE(level.GuardIntact());
    }
}

TEST_F(Mirrors, OtherFormatsAreLockedAndLeftAsTheyAre)
{
    TextureSurfaceBase* surface = LoadedSurface(true, 8, 4, Pattern);
    ASSERT_NE(surface, nullptr);
    // One-byte, packed two-byte and block-compressed formats: the call still answers 1, but no
    // byte may change.
    for (const int format : {D3DFMT_A8, D3DFMT_L8, D3DFMT_A8R3G3B2, D3DFMT_DXT1}) {
        SCOPED_TRACE(format);
        FakeLevel level(format, 8, 4, 32);
        const std::vector<std::uint8_t> before = level.Bytes();
        EXPECT_EQ(surface->MirrorHorizontal(0, 0, 8, 4), 1);
        EXPECT_EQ(surface->MirrorVertical(0, 0, 8, 4), 1);
        // One lock for each of the two calls, matched by one unlock.
        EXPECT_EQ(level.locks, 2);
        EXPECT_EQ(level.unlocks, 2);
        EXPECT_EQ(level.Bytes(), before);
    }
}

// An object larger than the texture it shares mirrors only what lies in the level.
TEST_F(Mirrors, ASharedTextureSmallerThanTheObjectIsMirroredInsideItsLevel)
{
    TextureSurfaceBase* model = LoadedSurface(true, 4, 4, Pattern);
    ASSERT_NE(model, nullptr);
    // The instance shares the model's 4 x 4 texture although its own size is 16 x 16, so clipping
    // to the object alone would let the mirror run past the level.
    auto* large = static_cast<TextureSurfaceBase*>(model->CreateInstance(16, 16));
    ASSERT_NE(large, nullptr);
    hostSurfaces.push_back(large);
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        {
            // The level fills 64 bytes and the guard follows directly, so a fifth row would land
            // in it. The inner scope ends the fake before the real texture is read below.
            FakeLevel level(D3DFMT_A8R8G8B8, 4, 4, 16);
            EXPECT_EQ(MirrorOf(large, vertical, {0, 0, 16, 16}), 1);
            // Cut to the level, this leaves the 2 x 2 corner at (2, 2).
            EXPECT_EQ(MirrorOf(large, vertical, {2, 2, 16, 16}), 1);
            EXPECT_TRUE(level.GuardIntact());
            // Wholly beyond the level: nothing to do there.
            EXPECT_EQ(MirrorOf(large, vertical, {4, 0, 8, 8}), 0);
            // No fixed count, since the refused call may or may not lock; what counts is that each
            // lock is undone.
            EXPECT_EQ(level.unlocks, level.locks);
        }
        // On the real level: the object's whole area mirrors the level's whole area.
        const Texels before = LockedTexels(model->texture);
        EXPECT_EQ(MirrorOf(large, vertical, {0, 0, 16, 16}), 1);
        const Texels after = LockedTexels(model->texture);
        // The axis is that of the level: column 0 pairs with 3, not with 15. The texels in before
        // are read anew in each pass, because the horizontal pass has already changed the shared
        // texture.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(after.At(x, y), before.At(vertical ? x : 3 - x, vertical ? 3 - y : y)) << x << ", " << y;
    }
}

// A texture surface's texture lives in the default pool, which cannot be locked.
TEST_F(Mirrors, TheDefaultPoolCannotBeMirrored)
{
    TextureSurfaceBase* surface = LoadedSurface(false, 5, 3, Pattern);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->MirrorHorizontal(0, 0, 5, 3), 0);
    EXPECT_EQ(surface->MirrorVertical(0, 0, 5, 3), 0);
    // The refusal must not leave a level surface referenced.
    EXPECT_EQ(LiveSurfaces(), 0);
    // The test cannot lock this texture either, so the picture is checked by blitting it into a
    // memory surface that starts out as 0.
    SurfaceImpl* readBack = NewMemorySurface(5, 3, Uniform(0));
    EXPECT_EQ(surface->Blit(readBack, 0, 0, 0, 0, 5, 3, 0, 0, 0, 0), 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(MemoryPixel(readBack, x, y), Pattern(x, y)) << x << ", " << y;
}

TEST_F(Mirrors, FailuresAnswerZeroAndLeaveNothingHeld)
{
    // Nothing has been loaded, so there is no texture to mirror.
    TextureSurfaceBase* bare = NewTextureSurface(true, 5, 3);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->MirrorHorizontal(0, 0, 5, 3), 0);
    EXPECT_EQ(bare->MirrorVertical(0, 0, 5, 3), 0);

    TextureSurfaceBase* surface = LoadedSurface(true, 5, 3, Pattern);
    ASSERT_NE(surface, nullptr);
    const Texels before = LockedTexels(surface->texture);
    ScreenSurface* deviceless = NewScreen();
    ASSERT_NE(deviceless, nullptr);
    // Each case breaks a later step than the one before: finding the screen, its device, the level
    // surface, and the lock.
    const struct {
        const char* name;
        std::function<void()> inject;
    } cases[] = {
        {"no current screen", [] { registry::SetThreadScreen(nullptr); }},
        {"current screen without device", [&] { deviceless->MakeCurrent(); }},
        {"level surface", [] { rig::Fail(rig::Api::Texture, "GetSurfaceLevel", D3DERR_INVALIDCALL); }},
        {"lock", [] { rig::Fail(rig::Api::Surface, "LockRect", D3DERR_INVALIDCALL); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool vertical : {false, true}) {
            // Injected again for each direction, because the clean-up below undoes it.
            c.inject();
            EXPECT_EQ(MirrorOf(surface, vertical, {0, 0, 5, 3}), 0);
            rig::ClearRules();
            // Undoes the first two cases, which change the current screen and not a rig rule.
            screen->MakeCurrent();
            // Matters most in the lock case, where the level surface was already obtained and has
            // to be released on the way out.
            EXPECT_EQ(LiveSurfaces(), 0);
        }
    }
    // Checked once after all the cases, so a change made by any of them would show here.
    EXPECT_EQ(LockedTexels(surface->texture).rows, before.rows);
}

}  // namespace
}  // namespace blit_test
