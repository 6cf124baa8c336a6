// The screen's render-target surface: the screen itself with nothing pushed, otherwise a
// new surface around the top texture each call, which never releases it.
#include "tests/render_target/render_target_support.h"

namespace render_target_test {
namespace {

class Wrapper : public RenderTargetTest {
protected:
    RenderTargetSurface* Wrap()
    {
        SurfaceImpl* made = screen->GetRenderTargetSurface();
        EXPECT_NE(made, nullptr);
        EXPECT_NE(made, screen);
        if (made == nullptr || made == screen) return nullptr;
        surfaces.push_back(made);
        return static_cast<RenderTargetSurface*>(made);
    }
};

TEST_F(Wrapper, WithAnEmptyStackTheScreenIsItsOwnRenderTargetSurface)
{
    EXPECT_EQ(screen->GetRenderTargetSurface(), screen);
}

TEST_F(Wrapper, EachCallWrapsTheTopTextureAnew)
{
    RenderTargetSurface* sized = NewTarget(40, 24);
    ASSERT_NE(sized, nullptr);
    ASSERT_EQ(sized->BeginRender(0, 0), 1);
    const long references = rig::ProxyReferences(sized->texture);
    RenderTargetSurface* first = Wrap();
    RenderTargetSurface* second = Wrap();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (RenderTargetSurface* wrapper : {first, second}) {
        EXPECT_EQ(wrapper->GetKindId(), RenderTargetSurface::kKindNumber);
        EXPECT_EQ(wrapper->texture, sized->texture);
        EXPECT_FALSE(wrapper->ownsTexture);
        EXPECT_EQ(wrapper->width, 40);
        EXPECT_EQ(wrapper->height, 24);
        EXPECT_EQ(wrapper->depth, 32);
        EXPECT_EQ(wrapper->clipRight, 40);
        EXPECT_EQ(wrapper->renderNesting, 0);
    }
    EXPECT_EQ(ZovsLastInitSurfacePitch(), 4 * 40);
    EXPECT_EQ(rig::ProxyReferences(sized->texture), references);
    EXPECT_EQ(screen->renderTargetCount, 1);
    sized->EndRender();
}

TEST_F(Wrapper, AWrapperNeverReleasesTheWrappedTexture)
{
    ASSERT_EQ(target->BeginRender(0, 0), 1);
    api::Texture* wrapped = target->texture;
    const long references = rig::ProxyReferences(wrapped);
    RenderTargetSurface* released = Wrap();
    RenderTargetSurface* opaque = Wrap();
    RenderTargetSurface* destroyed = Wrap();
    ASSERT_TRUE(released && opaque && destroyed);
    target->EndRender();

    released->ReleaseTexture();
    EXPECT_EQ(released->texture, wrapped);
    opaque->SetOpaque(1);
    EXPECT_NE(opaque->texture, wrapped);  // a texture of its own, which it owns
    EXPECT_TRUE(opaque->ownsTexture);
    EXPECT_EQ(FactsOf(opaque->texture).format, D3DFMT_X8R8G8B8);
    std::erase(surfaces, destroyed);
    destroyed->Destroy();
    EXPECT_EQ(rig::ProxyReferences(wrapped), references);
    EXPECT_EQ(target->texture, wrapped);
}

TEST_F(Wrapper, AWrapperRendersIntoTheWrappedTexture)
{
    ASSERT_EQ(target->BeginRender(1, 0xFF000000), 1);
    RenderTargetSurface* wrapper = Wrap();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->FillRect(2, 2, 4, 4, 0x0000FFFF), 1);
    EXPECT_EQ(wrapper->renderNesting, 0);
    EXPECT_EQ(screen->TopRenderTarget(), target->texture);
    target->EndRender();
    EXPECT_EQ(Pixels(target).At(3, 3), 0xFFFFFF00u);
    EXPECT_EQ(Pixels(target).At(7, 7), 0xFF000000u);
}

TEST_F(Wrapper, ANullTextureGivesAOneByOneSurface)
{
    RenderTargetSurface wrapper;
    wrapper.AttachTexture(nullptr);
    EXPECT_EQ(wrapper.width, 1);
    EXPECT_EQ(wrapper.height, 1);
    EXPECT_EQ(wrapper.depth, 32);
    EXPECT_EQ(wrapper.texture, nullptr);
}

}  // namespace
}  // namespace render_target_test
