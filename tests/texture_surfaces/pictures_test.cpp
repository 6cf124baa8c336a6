// Where a texture surface's picture comes from: LoadFromSurface replaces the texture
// and releases the old one, a failed load keeps the old picture, SetOpaque acts at the
// next upload, and each class builds in its own pool.
#include <functional>

#include "driver/module/direct3d_registry.h"
#include "tests/blits/blit_test_support.h"

namespace blit_test {
namespace {

using Pictures = BlitTest;

// The source is 6 by 2 and the surface 4 by 4, so a texture width of 6 can only come from the new
// picture. Texel (5, 1) is that picture's last one.
TEST_F(Pictures, LoadingReplacesTheTextureAndReleasesTheOldOne)
{
    TextureSurfaceBase* surface = LoadedSurface(true, 4, 4, Uniform(0xFF112233));
    ASSERT_NE(surface, nullptr);
    api::Texture* old = surface->texture;
    SurfaceImpl* source = NewMemorySurface(6, 2, Uniform(0xFF445566), true);
    EXPECT_EQ(surface->LoadFromSurface(source), 1);
    EXPECT_NE(surface->texture, old);
    EXPECT_TRUE(surface->ownsTexture);
    // The old pointer serves only as a key for the rig, which answers 0 once the surface has let
    // go of its reference. The new texture must show exactly 1, the surface's own.
    EXPECT_EQ(rig::ProxyReferences(old), 0);
    EXPECT_EQ(rig::ProxyReferences(surface->texture), 1);
    const Texels texels = LockedTexels(surface->texture);
    EXPECT_EQ(texels.width, 6);
    EXPECT_EQ(texels.At(5, 1), 0xFF445566u);
}

TEST_F(Pictures, EachClassBuildsInItsOwnPool)
{
    for (const bool managed : {false, true}) {
        TextureSurfaceBase* surface = LoadedSurface(managed, 4, 4, Uniform(0xFF112233));
        ASSERT_NE(surface, nullptr);
        api::SurfaceDescription level{};
        ASSERT_EQ(surface->texture->GetLevelDesc(0, &level), D3D_OK);
        EXPECT_EQ(level.Pool, managed ? D3DPOOL_MANAGED : D3DPOOL_DEFAULT);
    }
}

TEST_F(Pictures, AFailedLoadKeepsThePreviousPicture)
{
    TextureSurfaceBase* surface = LoadedSurface(true, 4, 4, Uniform(0xFF112233));
    ASSERT_NE(surface, nullptr);
    api::Texture* old = surface->texture;
    // Taken before any failure, so a load that kept the pointer but wrote into the texture would
    // still be noticed.
    const Texels before = LockedTexels(old);
    SurfaceImpl* wide = NewMemorySurface(32, 4, Uniform(0xFF445566));
    SurfaceImpl* good = NewMemorySurface(4, 4, Uniform(0xFF445566));
    // Each case breaks one thing just before the load. The 32 wide source is too large only once
    // inject lowers the limit to 16; the 4 by 4 source fits, so its two cases fail through the
    // injected cause alone.
    const struct {
        const char* name;
        SurfaceImpl* source;
        std::function<void()> inject;
    } cases[] = {
        {"no source", nullptr, [] {}},
        {"above the texture limits", wide, [&] { screen->maxTextureWidth = 16; }},
        {"texture creation fails", good, [] { FailTextureCreation(); }},
        {"no current screen", good, [] { registry::SetThreadScreen(nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.inject();
        EXPECT_EQ(surface->LoadFromSurface(c.source), 0);
        // All three injections are undone whichever case ran. A lowered limit or an unset current
        // screen left behind would make the next case fail for the wrong reason.
        rig::ClearRules();
        screen->maxTextureWidth = 1024;
        screen->MakeCurrent();
        EXPECT_EQ(surface->texture, old);
        EXPECT_TRUE(surface->ownsTexture);
        EXPECT_EQ(rig::ProxyReferences(old), 1);
        EXPECT_EQ(LockedTexels(old).rows, before.rows);
    }
}

// The flag is answered as given and changes nothing until the next upload.
TEST_F(Pictures, SetOpaqueActsAtTheNextUpload)
{
    TextureSurfaceBase* surface = LoadedSurface(true, 4, 4, Uniform(0x80112233));
    ASSERT_NE(surface, nullptr);
    api::Texture* old = surface->texture;
    const rig::Mark mark = rig::Now();
    // The answer is the argument itself, 5 and not 1, while the field is only tested for being
    // set.
    EXPECT_EQ(surface->SetOpaque(5), 5);
    EXPECT_TRUE(surface->opaque);
    EXPECT_EQ(surface->texture, old);
    EXPECT_EQ(TextureCreations(mark), 0);
    EXPECT_EQ(LockedTexels(old).format, D3DFMT_A8R8G8B8);

    SurfaceImpl* source = NewMemorySurface(4, 4, Uniform(0x80112233), true);
    ASSERT_EQ(surface->LoadFromSurface(source), 1);
    EXPECT_EQ(LockedTexels(surface->texture).format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(surface->SetOpaque(0), 0);
    EXPECT_FALSE(surface->opaque);
    // The same source is loaded again and its alpha of 0x80 comes through, so the opaque upload
    // before it left the source's pixels alone.
    ASSERT_EQ(surface->LoadFromSurface(source), 1);
    const Texels texels = LockedTexels(surface->texture);
    EXPECT_EQ(texels.format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(texels.At(0, 0), 0x80112233u);
}

// The screen's back-buffer copy builds a texture surface's texture from the surface's
// own pixels; that upload follows the surface's flags too.
TEST_F(Pictures, UploadOwnPixelsUsesTheSurfacesOwnImageAndFlags)
{
    TextureSurfaceBase* surface = NewTextureSurface(true, 3, 2);
    ASSERT_NE(surface, nullptr);
    // Only the lowest byte of each four-byte pixel is written, with 10 * x + y, so the six pixels
    // all differ. Pixel (2, 1) holds 21, which the check below compares with the top byte masked
    // off.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) ZovsSurfaceRow(surface, y)[x * 4] = static_cast<std::uint8_t>(10 * x + y);
    surface->SetOpaque(1);
    surface->UploadOwnPixels();
    ASSERT_NE(surface->texture, nullptr);
    EXPECT_TRUE(surface->ownsTexture);
    const Texels texels = LockedTexels(surface->texture);
    EXPECT_EQ(texels.format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(texels.At(2, 1) & 0xFFFFFF, 21u);
    // A failing upload changes nothing.
    api::Texture* built = surface->texture;
    FailTextureCreation();
    surface->UploadOwnPixels();
    rig::ClearRules();
    EXPECT_EQ(surface->texture, built);
    EXPECT_EQ(rig::ProxyReferences(built), 1);
}

}  // namespace
}  // namespace blit_test
