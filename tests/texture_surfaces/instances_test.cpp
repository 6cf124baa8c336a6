// Texture surfaces made from a model: kind, pool and flags, the pitch and depth rules,
// the palette, failures, and the texture shared with the model until one of them
// loads a picture of its own.
#include "tests/blits/blit_test_support.h"
#include "tests/support/throwing_release.h"

namespace blit_test {
namespace {

using TextureSurfaceInstances = BlitTest;

TEST_F(TextureSurfaceInstances, KindPoolAndFlagsOfANewObject)
{
    texturePrototype->SetOpaque(1);
    managedPrototype->SetOpaque(1);
    for (const bool managed : {false, true}) {
        SCOPED_TRACE(managed ? "managed" : "texture");
        TextureSurfaceBase* made = NewTextureSurface(managed, 6, 3);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetKindId(), managed ? ManagedTextureSurface::kKindNumber : TextureSurface::kKindNumber);
        EXPECT_EQ(made->GetKindId(), api::kFirstKindNumber + (managed ? 3 : 2));
        EXPECT_EQ(made->managedPool, managed);
        EXPECT_FALSE(made->opaque);
        EXPECT_EQ(made->texture, nullptr);
        EXPECT_FALSE(made->ownsTexture);
        EXPECT_EQ(made->width, 6);
        EXPECT_EQ(made->height, 3);
    }
    // Prototypes never get a pool of their own.
    EXPECT_FALSE(managedPrototype->managedPool);
}

// The row pitch comes from the model's depth; the depth from the display mode.
TEST_F(TextureSurfaceInstances, PitchFromTheModelAndDepthFromTheDisplay)
{
    const struct {
        int modelDepth;
        int width;
        int pitch;
    } pitches[] = {{32, 3, 12}, {15, 3, 8}, {15, 32, 64}, {16, 2, 4}, {24, 5, 16}, {8, 5, 8}, {32, 0, 0}};
    for (const auto& c : pitches) {
        SCOPED_TRACE(testing::Message() << c.modelDepth << " bits, " << c.width << " wide");
        managedPrototype->depth = c.modelDepth;
        ASSERT_NE(NewTextureSurface(true, c.width, 2), nullptr);
        EXPECT_EQ(ZovsLastInitSurfacePitch(), c.pitch);
    }
    const struct {
        D3DFORMAT format;
        int depth;
    } modes[] = {{D3DFMT_R5G6B5, 16}, {D3DFMT_X1R5G5B5, 15}, {D3DFMT_R8G8B8, 32}, {D3DFMT_X8R8G8B8, 32},
                 {D3DFMT_A8R8G8B8, 32}};
    for (const auto& c : modes) {
        SCOPED_TRACE(testing::Message() << "format " << c.format);
        rig::ClearRules();
        rig::InjectDisplayFormat(c.format);
        for (const bool managed : {false, true}) {
            TextureSurfaceBase* made = NewTextureSurface(managed, 4, 4);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->depth, c.depth);
        }
    }
    rig::ClearRules();
    rig::Fail(rig::Api::Direct3D, "GetAdapterDisplayMode", D3DERR_NOTAVAILABLE);
    TextureSurfaceBase* unread = NewTextureSurface(false, 4, 4);
    ASSERT_NE(unread, nullptr);
    EXPECT_EQ(unread->depth, 32);
}

TEST_F(TextureSurfaceInstances, AReleaseThatThrowsEndsInsideTheDestructor)
{
    test_support::ThrowingRelease texture;
    for (const bool managed : {false, true}) {
        TextureSurfaceBase* made = NewTextureSurface(managed, 4, 4);
        ASSERT_NE(made, nullptr);
        std::erase(hostSurfaces, made);
        made->texture = texture.As<api::Texture>();
        made->ownsTexture = true;
        EXPECT_NO_THROW(made->Destroy());
    }
    EXPECT_EQ(texture.releases(), 2);
}

TEST_F(TextureSurfaceInstances, APaletteIsDroppedAboveEightBits)
{
    const int palettes = ZovsLivePalettes();
    ZovsGivePalette(texturePrototype);
    TextureSurfaceBase* made = NewTextureSurface(false, 4, 4);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->palette, nullptr);
    EXPECT_EQ(ZovsLivePalettes(), palettes + 1);  // the prototype's own
}

TEST_F(TextureSurfaceInstances, AFailedInitialisationAnswersNullAndTakesNoReference)
{
    TextureSurfaceBase* model = LoadedSurface(true, 4, 4, Pattern);
    ASSERT_NE(model, nullptr);
    ZovsFailCalls(kFaultInitSurface, 0, 1);
    EXPECT_EQ(model->CreateInstance(8, 8), nullptr);
    EXPECT_EQ(rig::ProxyReferences(model->texture), 1);
}

// A model with a texture: the new object shows it too, with a reference of its own.
TEST_F(TextureSurfaceInstances, TheModelsTextureIsShared)
{
    TextureSurfaceBase* model = LoadedSurface(true, 4, 4, Pattern);
    ASSERT_NE(model, nullptr);
    api::Texture* shared = model->texture;
    auto* instance = static_cast<TextureSurfaceBase*>(model->CreateInstance(6, 3));
    ASSERT_NE(instance, nullptr);
    hostSurfaces.push_back(instance);
    EXPECT_EQ(instance->texture, shared);
    EXPECT_TRUE(instance->ownsTexture);
    EXPECT_EQ(rig::ProxyReferences(shared), 2);

    // Mirroring one shows in both.
    EXPECT_EQ(instance->MirrorHorizontal(0, 0, 4, 4), 1);
    EXPECT_EQ(LockedTexels(model->texture).At(0, 0), Pattern(3, 0));

    // Destroying either leaves the other's texture alive and drawable.
    DestroySurface(model);
    EXPECT_EQ(rig::ProxyReferences(shared), 1);
    Frame(0x000000, [&] { EXPECT_EQ(instance->Blit(screen, 0, 0, 0, 0, 4, 4, 0, 0, 0, 0x10), 1); });
    EXPECT_TRUE(Near(BackBuffer().At(0, 0), Pattern(3, 0), 0));

    auto* second = static_cast<TextureSurfaceBase*>(instance->CreateInstance(4, 4));
    ASSERT_NE(second, nullptr);
    hostSurfaces.push_back(second);
    DestroySurface(instance);
    EXPECT_EQ(rig::ProxyReferences(shared), 1);
    EXPECT_EQ(second->texture, shared);

    // A picture of its own replaces the shared one, which the last holder then releases.
    SurfaceImpl* source = NewMemorySurface(2, 2, Uniform(0xFF102030));
    EXPECT_EQ(second->LoadFromSurface(source), 1);
    EXPECT_NE(second->texture, shared);
    EXPECT_EQ(rig::ProxyReferences(shared), 0);
}

// The other way round: the instance goes first, the model keeps showing.
TEST_F(TextureSurfaceInstances, DestroyingTheInstanceLeavesTheModelsTexture)
{
    TextureSurfaceBase* model = LoadedSurface(false, 4, 4, Pattern);
    ASSERT_NE(model, nullptr);
    SurfaceImpl* instance = model->CreateInstance(4, 4);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(rig::ProxyReferences(model->texture), 2);
    instance->Destroy();
    EXPECT_EQ(rig::ProxyReferences(model->texture), 1);
    Frame(0x000000, [&] { EXPECT_EQ(model->Blit(screen, 0, 0, 0, 0, 4, 4, 0, 0, 0, 0x10), 1); });
    EXPECT_TRUE(Near(BackBuffer().At(3, 2), Pattern(3, 2), 0));
}

}  // namespace
}  // namespace blit_test
