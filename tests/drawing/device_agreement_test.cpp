// What the device holds after textured draws: the filter the state cache says it
// holds, the draw's states in every pass of an effect, and no texture left bound that
// keeps a released default-pool texture alive and so refuses the next reset.
#include <algorithm>
#include <utility>

#include "tests/drawing/drawing_test_support.h"
#include "tests/drawing/effect_texts.h"

namespace drawing_test {
namespace {

constexpr std::uint32_t kBackground = 0x203060;
constexpr int kNoFilter = 0;

// A black texel beside a white one.
std::uint32_t Halves(int x, int)
{
    return x == 0 ? 0xFF000000u : 0xFFFFFFFFu;
}

// Stage 0's magnification and minification filters as the device holds them.
std::pair<DWORD, DWORD> DeviceFilters(api::Device* device)
{
    rig::QuietScope quiet;
    DWORD magnification = 0;
    DWORD minification = 0;
#if ZOV_D3D_VERSION == 9
    device->GetSamplerState(0, D3DSAMP_MAGFILTER, &magnification);
    device->GetSamplerState(0, D3DSAMP_MINFILTER, &minification);
#else
    device->GetTextureStageState(0, D3DTSS_MAGFILTER, &magnification);
    device->GetTextureStageState(0, D3DTSS_MINFILTER, &minification);
#endif
    return {magnification, minification};
}

// Whether a texture is bound on the stage.
bool StageBound(api::Device* device, int stage)
{
    rig::QuietScope quiet;
#if ZOV_D3D_VERSION == 9
    IDirect3DBaseTexture9* bound = nullptr;
#else
    IDirect3DBaseTexture8* bound = nullptr;
#endif
    device->GetTexture(static_cast<DWORD>(stage), &bound);
    if (bound == nullptr) return false;
    bound->Release();
    return true;
}

// A screen whose device reports anisotropic magnification, so that smooth scaled
// draws ask for a filter other than the sprite's own.
class AnisotropicScreen : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        rig::ClearRules();
        rig::EditCaps([](rig::Caps& caps) {
            caps.TextureFilterCaps |= D3DPTFILTERCAPS_MAGFANISOTROPIC | D3DPTFILTERCAPS_MINFANISOTROPIC;
        });
        screen = AttachedScreen(anisotropicWindow);
        rig::ClearRules();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->textureFilter, D3DTEXF_ANISOTROPIC);
        rig::ClearRecord();
    }

    rig::Window anisotropicWindow{kWidth, kHeight};
};

TEST_F(AnisotropicScreen, TheCacheSaysWhichFilterTheDeviceHolds)
{
    api::Texture* texture = MakeTexture(2, 1, Halves);
    ASSERT_NE(texture, nullptr);
    const struct {
        const char* name;
        int dw, dh;
        std::uint32_t flags;
        int filter;  // the filter the draw asks for, kNoFilter when unscaled
    } draws[] = {
        {"smooth and scaled, first of the batch", 64, 64, 0x02, D3DTEXF_ANISOTROPIC},
        {"scaled without the smooth flags", 64, 64, 0, D3DTEXF_POINT},
        {"smooth and scaled again", 64, 64, 0x01, D3DTEXF_ANISOTROPIC},
        {"unscaled", 2, 1, 0, kNoFilter},
        {"a smooth scaled copy, which begins a new batch", 64, 64, 0x06, D3DTEXF_ANISOTROPIC},
    };
    Frame(kBackground, [&] {
        for (const auto& draw : draws) {
            SCOPED_TRACE(draw.name);
            EXPECT_EQ(screen->DrawTexture(16, 16, draw.dw, draw.dh, texture, 0, 0, 2, 1, 1, 0, 0, draw.flags), 1);
            if (draw.filter != kNoFilter) {
                EXPECT_EQ(screen->filterState, draw.filter);
            }
            const auto [magnification, minification] = DeviceFilters(screen->device);
            EXPECT_EQ(magnification, static_cast<DWORD>(screen->filterState));
            EXPECT_EQ(minification, static_cast<DWORD>(screen->filterState));
        }
    });
}

class EffectPasses : public DrawingTest {};

// The second pass inverts what the first drew, so the picture shows whether it still
// drew with the draw's blend pair and filter.
TEST_F(EffectPasses, EveryPassDrawsWithTheDrawsStates)
{
    EffectRecord* record = NewRecord(kCopyThenInvertEffect);
    record->colour = 0xFFFFFFFF;

    // The copy flag blends one / zero: the last pass's colour stands as it is, whatever
    // the texel's alpha.
    api::Texture* translucent = MakeTexture(32, 32, Uniform(0x80C08040));
    ASSERT_NE(translucent, nullptr);
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(8, 8, 32, 32, translucent, 0, 0, 32, 32, 1, kShader, RecordParam(record), 0x04),
                  1);
    });
    rig::Image image = BackBuffer();
    for (const auto& [x, y] : {std::pair{8, 8}, {39, 39}, {20, 30}})
        EXPECT_TRUE(Near(image.At(x, y), 0xFF3F7FBF, 1)) << "copy, pixel " << x << "," << y;

    // Scaled without the smooth flags: point filtering in the last pass too, so the
    // edge between the two texels stays hard.
    api::Texture* halves = MakeTexture(2, 1, Halves);
    ASSERT_NE(halves, nullptr);
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(16, 16, 64, 64, halves, 0, 0, 2, 1, 1, kShader, RecordParam(record), 0), 1);
    });
    image = BackBuffer();
    for (int y : {16, 47, 79}) {
        for (int x = 16; x < 48; ++x) EXPECT_TRUE(Near(image.At(x, y), 0xFFFFFFFF, 0)) << "point, pixel " << x << "," << y;
        for (int x = 48; x < 80; ++x) EXPECT_TRUE(Near(image.At(x, y), 0xFF000000, 0)) << "point, pixel " << x << "," << y;
    }
}

// After a frame, with the test's own default-pool textures let go as a host lets go
// of its textures before a reset, nothing the draws bound keeps one alive.
class TexturesLeftBound : public DrawingTest {
protected:
    void Release(api::Texture* texture)
    {
        std::erase(textures, texture);
        rig::QuietScope quiet;
        texture->Release();
    }
};

TEST_F(TexturesLeftBound, ASpriteDrawLeavesNothingThatRefusesAReset)
{
    api::Texture* texture = MakeTexture(32, 32, Uniform(0xFFC08040));
    ASSERT_NE(texture, nullptr);
    Frame(kBackground, [&] {
        EXPECT_EQ(screen->DrawTexture(8, 8, 32, 32, texture, 0, 0, 32, 32, 1, 0, 0, 0), 1);
    });
    Release(texture);
    // Our Direct3D 8 sprite puts back what stage 0 held before the batch (nothing);
    // D3DX9's, begun without saving the device state, leaves its last texture there.
    EXPECT_EQ(StageBound(screen->device, 0), !kDirect3D8);
    EXPECT_EQ(screen->ResetDevice(), 1);
}

// The background's stage lies past the last image stage (there are no images).
TEST_F(TexturesLeftBound, ABackgroundStageIsNotLeftBoundToTheReleasedCapture)
{
    api::Texture* target = MakeRenderTargetTexture(64, 64);
    api::Texture* texture = MakeTexture(32, 32, Uniform(0xFFC08040), D3DPOOL_MANAGED);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kCopyEffect);
    record->colour = 0xFFFFFFFF;
    ZovsSetBackgroundStage(record, 1);
    PushTarget(target);
    const std::size_t proxies = rig::Proxies(rig::Api::Texture).size();
    EXPECT_EQ(screen->DrawTexture(8, 8, 32, 32, texture, 0, 0, 32, 32, 1, kShader, RecordParam(record), 0x10), 1);
    // The background was captured into a texture of its own.
    EXPECT_EQ(rig::Proxies(rig::Api::Texture).size() - proxies, 1u);
    EXPECT_FALSE(StageBound(screen->device, 1));
    PopTarget();
    Release(target);
    EXPECT_EQ(screen->ResetDevice(), 1);
}

}  // namespace
}  // namespace drawing_test
