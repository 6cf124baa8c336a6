// What the render-target tests share: the drawing tests' screen with its device made
// the thread's current screen, render-target surfaces made from a prototype, and a look
// at their textures.
#pragma once

#include <vector>

#include "driver/textures/render_target_surface.h"
#include "tests/drawing/drawing_test_support.h"

namespace render_target_test {

using drawing_test::kDirect3D8;
inline constexpr int kTargetWidth = 64;
inline constexpr int kTargetHeight = 48;

struct LevelFacts {
    D3DFORMAT format;
    DWORD usage;
    D3DPOOL pool;
    UINT width;
    UINT height;
    DWORD levels;
};

class RenderTargetTest : public drawing_test::DrawingTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Made by the prototype's CreateInstance, destroyed before the screens.
    RenderTargetSurface* NewTarget(int width = kTargetWidth, int height = kTargetHeight);
    // The texture's level 0 as the device describes it.
    static LevelFacts FactsOf(api::Texture* texture);
    // The texture's pixels, read without a record.
    rig::Image Pixels(RenderTargetSurface* target) { return TextureImage(target->texture); }

    RenderTargetSurface* targetPrototype = nullptr;
    // Made by every test's set-up, kTargetWidth x kTargetHeight, cleared to opaque black.
    RenderTargetSurface* target = nullptr;
};

}  // namespace render_target_test
