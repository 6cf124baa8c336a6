// White-box tests of effects and textured drawing: the driver's code linked into the
// test program, whose own Direct3D and D3DX imports the rig interposes; a screen with
// its device, textures of chosen pixels, and the pixels a draw leaves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/screen/screen_surface.h"
#include "host/standin/standin_api.h"
#include "rig/rig.h"
#include "tests/drawing/sprite_log.h"

namespace drawing_test {

inline constexpr bool kDirect3D8 = ZOV_D3D_VERSION == 8;
inline constexpr int kWidth = 160;
inline constexpr int kHeight = 120;

using PixelFunction = std::function<std::uint32_t(int x, int y)>;

inline PixelFunction Uniform(std::uint32_t argb)
{
    return [argb](int, int) { return argb; };
}

// The host's COLORREF whose clear gives this opaque Direct3D colour.
constexpr COLORREF ClearColourOf(std::uint32_t rgb)
{
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b);

// The shader ink and its parameter, the record's address.
inline constexpr std::uint32_t kShader = 13;
inline std::uint32_t RecordParam(EffectRecord* record)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(record));
}

std::string Hex(std::uint32_t value);  // "0x00FF00FF"

// Channel by channel within `tolerance`; alpha too when `withAlpha`.
::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 2,
                                bool withAlpha = false);

class DrawingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    ScreenSurface* NewScreen(int width = kWidth, int height = kHeight);
    ScreenSurface* AttachedScreen(const rig::Window& window);

    // A texture of one level with these pixels, made quietly: in the default pool
    // (filled from system memory), or in another pool directly.
    api::Texture* MakeTexture(int width, int height, const PixelFunction& pixel,
                              D3DPOOL pool = D3DPOOL_DEFAULT, D3DFORMAT format = D3DFMT_A8R8G8B8);
    // A render-target texture the test can draw into.
    api::Texture* MakeRenderTargetTexture(int width, int height);
    // A texture surface of kind 11 around a texture (it does not own it).
    SurfaceImpl* MakeTextureSurface(api::Texture* texture);

    // A frame: cleared to `background` (opaque RGB), `draw` run inside the scene.
    void Frame(std::uint32_t background, const std::function<void()>& draw);
    rig::Image BackBuffer();
    rig::Image TextureImage(api::Texture* texture);
    // The device draws into this texture's level 0 as the screen's pushed render target.
    void PushTarget(api::Texture* texture);
    void PopTarget();

    // The sprite draws of `screen` from now until the test ends.
    SpriteLog& LogSprites();
    // The device calls since `mark` that set one of the four cached states, in order:
    // "blend=1", "src=5", "dest=6", "mag=2", "min=2".
    static std::vector<std::string> CachedStateCalls(rig::Mark mark);
    // SetTexture calls on stages 1 and above since `mark`: {stage, texture is null}.
    static std::vector<std::pair<int, bool>> StageBindings(rig::Mark mark);

    // Surfaces someone still holds through the rig.
    static int LiveSurfaces();
    // Proxies of textures still referenced by someone, made since the test began.
    int LiveTexturesMadeSince(std::size_t proxiesBefore);

    rig::Window window{kWidth, kHeight};
    ScreenSurface* prototype = nullptr;
    ScreenSurface* screen = nullptr;
    std::vector<ScreenSurface*> screens;
    std::vector<api::Texture*> textures;
    std::vector<SurfaceImpl*> surfaces;
    std::vector<EffectRecord*> records;
    std::vector<api::Surface*> savedTargets;
    std::optional<SpriteLog> spriteLog;

    EffectRecord* NewRecord(const char* source);
};

}  // namespace drawing_test
