/*
 * Gives each render-target test a prototype and one cleared target on the current screen, and
 * empties the call record last so that the set-up's calls are not counted. Prototype and targets
 * go into the shared surfaces list. The tear-down first ends the brackets still open on them, then
 * hands over to the base class.
 */
#include "tests/render_target/render_target_support.h"

#include "driver/api/pixels_api.h"

namespace render_target_test {

void RenderTargetTest::SetUp()
{
    DrawingTest::SetUp();
    // A fatal failure in the base set-up does not stop this function by itself, and the screen is
    // used next.
    if (HasFatalFailure()) return;
    screen->MakeCurrent();
    targetPrototype = new RenderTargetSurface;
    targetPrototype->SetDefaultDepth(32);
    surfaces.push_back(targetPrototype);
    target = NewTarget();
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->BeginRender(1, 0xFF000000), 1);
    target->EndRender();
    rig::ClearRecord();
}

void RenderTargetTest::TearDown()
{
    // Renderings a test left open are ended while their screens still live.
    for (SurfaceImpl* surface : surfaces)
        if (surface->GetKindId() == RenderTargetSurface::kKindNumber)
            while (static_cast<RenderTargetSurface*>(surface)->renderNesting > 0) surface->EndRender();
    DrawingTest::TearDown();
}

RenderTargetSurface* RenderTargetTest::NewTarget(int width, int height)
{
    auto* made = static_cast<RenderTargetSurface*>(targetPrototype->CreateInstance(width, height));
    // A failed creation is not listed, since TearDown calls into each entry without checking it.
    if (made != nullptr) surfaces.push_back(made);
    return made;
}

LevelFacts RenderTargetTest::FactsOf(api::Texture* texture)
{
    rig::QuietScope quiet;
    api::SurfaceDescription level{};
    texture->GetLevelDesc(0, &level);
    return {level.Format, level.Usage, level.Pool, level.Width, level.Height, texture->GetLevelCount()};
}

}  // namespace render_target_test
