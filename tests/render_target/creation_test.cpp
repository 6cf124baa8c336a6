// Making render-target surfaces and their textures: CreateInstance, the texture made on
// demand, SetOpaque and ReleaseTexture, and every way the making can fail.
#include "driver/module/direct3d_registry.h"
#include "tests/render_target/render_target_support.h"
#include "tests/support/throwing_release.h"

namespace render_target_test {
namespace {

class Creation : public RenderTargetTest {};

// Follows one CreateInstance through to the device, checking the surface's own fields, the
// texture's level as the device describes it, and the arguments of the CreateTexture call.
TEST_F(Creation, ANewSurfaceHasADefaultPoolRenderTargetTextureOfItsOwn)
{
    // The prototype gets a depth of 16 so that the two depths can be told apart: the pitch handed
    // to InitSurface comes to 2 bytes x 64 = 128, while the finished surface still reports 32.
    targetPrototype->depth = 16;
    const rig::Mark mark = rig::Now();
    RenderTargetSurface* made = NewTarget(kTargetWidth, kTargetHeight);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetKindId(), kDirect3D8 ? 14 : 10);
    EXPECT_EQ(made->width, kTargetWidth);
    EXPECT_EQ(made->height, kTargetHeight);
    EXPECT_EQ(ZovsLastInitSurfacePitch(), 2 * kTargetWidth);  // from the model's depth
    EXPECT_EQ(made->depth, 32);
    EXPECT_TRUE(made->ownsTexture);
    ASSERT_NE(made->texture, nullptr);
    const LevelFacts facts = FactsOf(made->texture);
    EXPECT_EQ(facts.format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(facts.usage, static_cast<DWORD>(D3DUSAGE_RENDERTARGET));
    EXPECT_EQ(facts.pool, D3DPOOL_DEFAULT);
    EXPECT_EQ(facts.width, static_cast<UINT>(kTargetWidth));
    EXPECT_EQ(facts.height, static_cast<UINT>(kTargetHeight));
    EXPECT_EQ(facts.levels, 1u);
    // The mark was taken before the surface was made, so the list holds that creation alone. The
    // indices count the method's arguments from zero: 2 is the level count, 3 the usage and 7 the
    // shared handle, which exists in Direct3D 9 but not in Direct3D 8.
    const rig::ArgLists created = rig::CallArgs(rig::Api::Device, "CreateTexture", mark);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0][2], 1u);  // one level
    EXPECT_EQ(created[0][3], static_cast<std::uint32_t>(D3DUSAGE_RENDERTARGET));
    if (!kDirect3D8) {
        EXPECT_EQ(created[0][7], 0u);  // no shared handle
    }
    // One reference means the surface is the sole holder, so its release ends the texture and
    // empties the default pool.
    EXPECT_EQ(rig::ProxyReferences(made->texture), 1);
    EXPECT_EQ(made->renderNesting, 0);
    EXPECT_EQ(made->renderScreen, nullptr);
}

// ReleaseTexture and the destructor let go of the texture the same way.
TEST_F(Creation, AReleaseThatThrowsIsCaughtAndTheTextureForgotten)
{
    RenderTargetSurface* target = NewTarget();
    ASSERT_NE(target, nullptr);
    // The surface's pointer is about to be overwritten, after which the surface cannot release its
    // real texture. The test keeps the pointer and releases it at the end.
    api::Texture* own = target->texture;
    test_support::ThrowingRelease texture;
    target->texture = texture.As<api::Texture>();
    EXPECT_NO_THROW(target->ReleaseTexture());
    EXPECT_EQ(target->texture, nullptr);
    // ReleaseTexture has just cleared the pointer, so the throwing texture is put in again for the
    // destructor, with ownership set by hand.
    target->texture = texture.As<api::Texture>();
    target->ownsTexture = true;
    // TearDown calls into each entry of this list, so the surface has to leave it before Destroy.
    std::erase(surfaces, target);
    EXPECT_NO_THROW(target->Destroy());
    // One release came from ReleaseTexture and one from Destroy.
    EXPECT_EQ(texture.releases(), 2);
    own->Release();
}

TEST_F(Creation, ThePaletteGoesWithDepth32)
{
    ZovsGivePalette(targetPrototype);
    const int palettes = ZovsLivePalettes();
    EXPECT_EQ(target->palette, nullptr);
    EXPECT_EQ(ZovsLivePalettes(), palettes);
}

TEST_F(Creation, CreateInstanceFailuresAnswerNullAndLeaveNothing)
{
    rig::Window other{32, 32};
    ScreenSurface* bare = NewScreen();  // no window, so no device
    ASSERT_NE(bare, nullptr);
    const std::size_t texturesBefore = rig::Proxies(rig::Api::Texture).size();
    // Each entry breaks a different condition of CreateInstance: the current screen, its device,
    // the base set-up of the surface, and the texture.
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"no current screen", [] { registry::SetThreadScreen(nullptr); }},
        {"a current screen without a device", [&] { bare->MakeCurrent(); }},
        {"InitSurface failing", [] { ZovsFailCalls(kFaultInitSurface, 0, 1); }},
        {"CreateTexture failing", [] { rig::Fail(rig::Api::Device, "CreateTexture", D3DERR_OUTOFVIDEOMEMORY); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two cases change the thread's current screen, so it is set again before each
        // case is arranged.
        screen->MakeCurrent();
        c.arrange();
        EXPECT_EQ(targetPrototype->CreateInstance(kTargetWidth, kTargetHeight), nullptr);
        // Faults and rules are dropped so that the next case fails for its own reason and not for
        // the last one's.
        ZovsClearFaults();
        rig::ClearRules();
    }
    screen->MakeCurrent();
    EXPECT_EQ(LiveTexturesMadeSince(texturesBefore), 0);
}

TEST_F(Creation, ReleaseTextureThenBeginRenderMakesANewA8R8G8B8Texture)
{
    api::Texture* first = target->texture;
    rig::QuietScope quiet;
    // The extra reference keeps the texture alive past ReleaseTexture, so its count can be seen to
    // fall from 2 to 1.
    first->AddRef();
    target->ReleaseTexture();
    EXPECT_EQ(target->texture, nullptr);
    EXPECT_EQ(rig::ProxyReferences(first), 1);  // the test's own
    first->Release();

    EXPECT_EQ(target->BeginRender(1, 0xFF00FF00), 1);
    ASSERT_NE(target->texture, nullptr);
    EXPECT_TRUE(target->ownsTexture);
    EXPECT_EQ(FactsOf(target->texture).format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(target->EndRender(), 0);
    EXPECT_EQ(Pixels(target).At(5, 5), 0xFF00FF00u);
}

TEST_F(Creation, SetOpaqueRebuildsWithoutAlphaAndTheFlagIsNotKept)
{
    api::Texture* first = target->texture;
    const std::size_t texturesBefore = rig::Proxies(rig::Api::Texture).size();
    target->SetOpaque(1);
    ASSERT_NE(target->texture, nullptr);
    EXPECT_NE(target->texture, first);
    EXPECT_EQ(FactsOf(target->texture).format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(FactsOf(target->texture).usage, static_cast<DWORD>(D3DUSAGE_RENDERTARGET));
    EXPECT_EQ(rig::ProxyReferences(first), 0);
    // Counted from after the first texture was made, so the replacement is the one texture
    // expected here.
    EXPECT_EQ(LiveTexturesMadeSince(texturesBefore), 1);

    target->SetOpaque(0);
    EXPECT_EQ(FactsOf(target->texture).format, D3DFMT_A8R8G8B8);
    target->SetOpaque(1);
    // With the opaque texture gone, BeginRender has to make one from nothing and goes back to the
    // format with alpha: the choice lived in the texture and not in the surface.
    target->ReleaseTexture();
    ASSERT_EQ(target->BeginRender(0, 0), 1);
    EXPECT_EQ(FactsOf(target->texture).format, D3DFMT_A8R8G8B8);
    target->EndRender();
}

// The three places a texture is made: CreateInstance (above), SetOpaque and the
// on-demand making of BeginRender.
TEST_F(Creation, ATextureThatCannotBeMadeIsTriedAgainAtTheNextBeginRender)
{
    rig::Fail(rig::Api::Device, "CreateTexture", D3DERR_OUTOFVIDEOMEMORY);
    // The old texture is given up even though its replacement cannot be made, which leaves the
    // surface without one.
    target->SetOpaque(1);
    EXPECT_EQ(target->texture, nullptr);

    rig::Mark mark = rig::Now();
    EXPECT_EQ(target->BeginRender(1, 0), 0);
    EXPECT_EQ(target->renderNesting, 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "CreateTexture", mark), 1);
    // The texture is made before the device is touched, so a failure here leaves no target to put
    // back and no scene to close.
    EXPECT_EQ(rig::Describe(rig::Calls(rig::Api::Device, {"GetRenderTarget", "SetRenderTarget", "Clear", "BeginScene"}, mark)), "");
    EXPECT_EQ(target->CreateRenderTexture(), nullptr);

    rig::ClearRules();
    mark = rig::Now();
    EXPECT_EQ(target->BeginRender(0, 0), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "CreateTexture", mark), 1);
    EXPECT_NE(target->texture, nullptr);
    EXPECT_EQ(target->EndRender(), 0);
}

TEST_F(Creation, WithoutACurrentScreenWithADeviceNothingIsMade)
{
    // Without this the surface would still have a texture, and BeginRender would have nothing to
    // make.
    target->ReleaseTexture();
    registry::SetThreadScreen(nullptr);
    const rig::Mark mark = rig::Now();
    target->SetOpaque(1);
    EXPECT_EQ(target->CreateRenderTexture(), nullptr);
    EXPECT_EQ(target->BeginRender(1, 0), 0);
    // BeginDraw answers a screen where BeginRender answers a count, so its failure is null. The
    // EndDraw after it must not take the nesting below zero.
    EXPECT_EQ(target->BeginDraw(), nullptr);
    EXPECT_EQ(target->EndDraw(), 0);
    EXPECT_EQ(target->renderNesting, 0);
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    screen->MakeCurrent();
}

}  // namespace
}  // namespace render_target_test
