// The temporary textures of the shader inks: a copy of the pushed render target's
// background and a tinted copy of a texture, each drawn into a new render-target
// texture between a switch to it and back.
#include "driver/api/drawing_api.h"
#include "tests/drawing/drawing_test_support.h"

namespace drawing_test {
namespace {

// Alpha and red change with x and green with y, so a copy shifted by one pixel either way shows.
// Pattern(10, 20) is 0x4A142890. x must stay below 128, where red reaches 254; at 128 it would no
// longer fit its channel.
std::uint32_t Pattern(int x, int y)
{
    return Argb(static_cast<std::uint32_t>(0x40 + x), static_cast<std::uint32_t>(x * 2),
                static_cast<std::uint32_t>(y * 2), 0x90);
}

class BackgroundCapture : public DrawingTest {
protected:
    // A pushed render target holding the pattern, alpha included.
    api::Texture* PatternTarget()
    {
        api::Texture* pattern = MakeTexture(128, 96, Pattern);
        api::Texture* target = MakeRenderTargetTexture(128, 96);
        // Returns before anything is pushed, so a test that stops on the null has no target left
        // to pop. After a success the caller has to call PopTarget.
        if (pattern == nullptr || target == nullptr) return nullptr;
        PushTarget(target);
        // The copy flag 0x04 blends one / zero, so the pattern's alpha is stored as it is and not
        // used to blend.
        screen->DrawTexture(0, 0, 128, 96, pattern, 0, 0, 128, 96, 0, 0, 0, 0x04 | 0x10);
        // Draws are queued in the batch. Ending it puts the pattern into the target before the
        // test starts, and leaves no batch open.
        screen->EndSpriteBatch();
        return target;
    }

    // Compares the surfaces behind the rig's proxies, not the proxy pointers. Both getters add a
    // reference, which is given back below; a getter that failed or was skipped leaves its pointer
    // null.
    bool TargetIs(api::Texture* texture)
    {
        rig::QuietScope quiet;
        api::Surface* current = nullptr;
        api::Surface* level = nullptr;
        const bool same = SUCCEEDED(api::GetRenderTarget(screen->device, &current)) &&
                          SUCCEEDED(texture->GetSurfaceLevel(0, &level)) && rig::Real(current) == rig::Real(level);
        if (current != nullptr) current->Release();
        if (level != nullptr) level->Release();
        return same;
    }
};

TEST_F(BackgroundCapture, NothingToCaptureWithoutAPushedTarget)
{
    screen->BeginRender(0, 0);
    screen->OpenSpriteBatch();
    // Taken after the batch is opened, so that the calls of opening it do not count against the
    // capture.
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->CaptureBackground(10, 20, 64, 32), nullptr);
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    // The refusal comes before the batch is touched; a capture that succeeds closes it.
    EXPECT_TRUE(screen->spriteOpen);
}

TEST_F(BackgroundCapture, ARectangleOfThePushedTarget)
{
    api::Texture* target = PatternTarget();
    ASSERT_NE(target, nullptr);
    // Opened only so that the check further down can show that the capture closes it.
    screen->OpenSpriteBatch();
    const rig::Mark mark = rig::Now();
    api::Texture* copy = screen->CaptureBackground(10, 20, 64, 32);
    ASSERT_NE(copy, nullptr);
    textures.push_back(copy);

    D3DSURFACE_DESC desc;
    ASSERT_EQ(copy->GetLevelDesc(0, &desc), D3D_OK);
    EXPECT_EQ(desc.Width, 64u);
    EXPECT_EQ(desc.Height, 32u);
    EXPECT_EQ(desc.Format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(desc.Usage, static_cast<DWORD>(D3DUSAGE_RENDERTARGET));
    EXPECT_EQ(desc.Pool, D3DPOOL_DEFAULT);
    EXPECT_EQ(copy->GetLevelCount(), 1u);
    // Cleared to transparent black first.
    const rig::ArgLists clears = rig::CallArgs(rig::Api::Device, "Clear", mark);
    ASSERT_EQ(clears.size(), 1u);
    // The arguments are recorded as 32-bit words, so the depth of 1.0 appears as its float bits,
    // 0x3F800000. No rectangles are given: the whole new texture is cleared.
    EXPECT_EQ(clears[0], (std::vector<std::uint32_t>{0, 0, D3DCLEAR_TARGET, 0, 0x3F800000, 0}));

    EXPECT_TRUE(TargetIs(target));
    EXPECT_FALSE(screen->spriteOpen);
    // The cached states are those of a plain copy, source one (2) and destination zero (1), which
    // is what carries the target's alpha over unchanged.
    EXPECT_TRUE(screen->alphaBlendState);
    EXPECT_EQ(screen->srcBlendState, 2);
    EXPECT_EQ(screen->destBlendState, 1);

    const rig::Image image = TextureImage(copy);
    ASSERT_EQ(image.width, 64);
    // The corners catch a wrong origin or size: pixel (63, 31) of the copy has to be Pattern(73,
    // 51), which is 0x89926690.
    for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 31}, {63, 31}, {17, 9}})
        EXPECT_TRUE(Near(image.At(x, y), Pattern(10 + x, 20 + y), 0, true)) << x << "," << y;
    PopTarget();
}

TEST_F(BackgroundCapture, QueuedDrawsLandBeforeTheSwitch)
{
    api::Texture* target = PatternTarget();
    api::Texture* red = MakeTexture(16, 16, Uniform(0xFFFF0000));
    ASSERT_NE(target, nullptr);
    screen->DrawTexture(12, 22, 16, 16, red, 0, 0, 16, 16, 1, 0, 0, 0x10);
    // The red square is still in an open batch here. If the capture switched targets before ending
    // that batch, the square would miss the pushed target and so the copy.
    EXPECT_TRUE(screen->spriteOpen);
    api::Texture* copy = screen->CaptureBackground(10, 20, 64, 32);
    ASSERT_NE(copy, nullptr);
    textures.push_back(copy);
    const rig::Image image = TextureImage(copy);
    // The square starts at (12, 22) and the capture at (10, 20), so its first pixel lands at (2,
    // 2), and (1, 1) still shows the pattern.
    EXPECT_TRUE(Near(image.At(2, 2), 0xFFFF0000, 0, true));
    EXPECT_TRUE(Near(image.At(1, 1), Pattern(11, 21), 0, true));
    PopTarget();
}

TEST_F(BackgroundCapture, TintedCopies)
{
    api::Texture* pattern = MakeTexture(64, 64, Pattern);
    ASSERT_NE(pattern, nullptr);
    // No target is pushed: unlike the background capture, a tinted copy does not need one, and it
    // has to give the back buffer back afterwards.
    screen->BeginRender(0, 0);
    for (const std::uint32_t colour : {0xFFFFFFFFu, 0x80FFFFFFu}) {
        SCOPED_TRACE(Hex(colour));
        api::Texture* tinted = screen->MakeTintedTexture(pattern, 16, 8, 32, 24, colour);
        ASSERT_NE(tinted, nullptr);
        textures.push_back(tinted);
        EXPECT_FALSE(screen->spriteOpen);
        const rig::Image image = TextureImage(tinted);
        ASSERT_EQ(image.width, 32);
        ASSERT_EQ(image.height, 24);
        for (const auto& [x, y] : {std::pair{0, 0}, {31, 23}, {5, 11}}) {
            const std::uint32_t texel = Pattern(16 + x, 8 + y);
            // Opaque white keeps the texel's alpha. With 0x80 the first pixel has 80 * 128 / 255 =
            // 40, rounded down, hence the tolerance of 1. The colour channels are not multiplied
            // by alpha.
            const std::uint32_t alpha = (texel >> 24) * (colour >> 24) / 255;
            EXPECT_TRUE(Near(image.At(x, y), (texel & 0xFFFFFF) | alpha << 24, 1, true)) << x << "," << y;
        }
    }
    // The back buffer is the render target again.
    api::Surface* backBuffer = nullptr;
    {
        rig::QuietScope quiet;
#if ZOV_D3D_VERSION == 9
        // Direct3D 9 takes the index of the swap chain as an extra first argument.
        screen->device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
#else
        screen->device->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
#endif
        api::Surface* current = nullptr;
        api::GetRenderTarget(screen->device, &current);
        EXPECT_EQ(rig::Real(current), rig::Real(backBuffer));
        current->Release();
        backBuffer->Release();
    }
    screen->EndRender();
}

// Without the current target or the new level nothing is switched, so the target in use
// is neither cleared nor drawn into; what was obtained is let go.
TEST_F(BackgroundCapture, FailuresGiveNoTexture)
{
    api::Texture* target = PatternTarget();
    api::Texture* pattern = MakeTexture(32, 32, Uniform(0xFF00FF00));
    ASSERT_NE(target, nullptr);
    const struct {
        rig::Api api;
        const char* method;
    } failures[] = {
        {rig::Api::Device, "CreateTexture"},
        {rig::Api::Device, "GetRenderTarget"},
        {rig::Api::Texture, "GetSurfaceLevel"},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.method);
        // Baselines for this turn: any texture or surface still alive above them after the two
        // calls was leaked on the failing path.
        const std::size_t proxies = rig::Proxies(rig::Api::Texture).size();
        const int surfaces = LiveSurfaces();
        rig::Fail(failure.api, failure.method, D3DERR_INVALIDCALL, {0, 1});
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->CaptureBackground(0, 0, 16, 16), nullptr);
        // The failure is set up anew for the second function. Both calls come after the mark, so
        // the zero counts below cover both.
        rig::Fail(failure.api, failure.method, D3DERR_INVALIDCALL, {0, 1});
        EXPECT_EQ(screen->MakeTintedTexture(pattern, 0, 0, 16, 16, 0x80FFFFFF), nullptr);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Clear", mark), 0);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "SetRenderTarget", mark), 0);
        EXPECT_EQ(LiveTexturesMadeSince(proxies), 0);
        EXPECT_EQ(LiveSurfaces(), surfaces);
        EXPECT_TRUE(TargetIs(target));
        // Without this the failure could carry over into the next turn or into reading the target
        // back below.
        rig::ClearRules();
    }
    // Read once after all the failures: a stray clear or draw in any turn would have changed the
    // pattern.
    const rig::Image image = TextureImage(target);
    EXPECT_TRUE(Near(image.At(3, 3), Pattern(3, 3), 0, true));
    PopTarget();
}

}  // namespace
}  // namespace drawing_test
