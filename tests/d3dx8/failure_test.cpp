// Device calls of the layer that fail: the layer answers failure, draws nothing
// wrong and keeps no reference it made.
#include <gtest/gtest.h>

#include <cstring>

#include "d3d8_device.h"
#include "d3dx8/d3dx8.h"
#include "device_faults.h"

namespace d3dx8_test {
namespace {

// Compares the device's reference count before and after each test. TearDown runs once the test
// body has returned, so the body's ComRefs are already gone and whatever remains above the
// baseline was kept by someone else.
class Failures : public testing::Test {
protected:
    void SetUp() override
    {
        device = testDevice();
        ASSERT_NE(device, nullptr);
        baseline = referenceCount(device);
        // Every texture and surface holds its device: a leak shows in its count.
        ComRef<IDirect3DTexture8> probe;
        device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, probe.put());
        // Proves the premise of the leak check: if a live texture did not raise the count,
        // TearDown would pass whatever leaked.
        ASSERT_GT(referenceCount(device), baseline);
    }
    void TearDown() override { EXPECT_EQ(referenceCount(device), baseline) << "a reference leaked"; }

    static LOGFONTA font()
    {
        LOGFONTA description{};
        // A negative height asks GDI for a character height of 16 pixels, not a cell height with
        // the internal leading included.
        description.lfHeight = -16;
        std::strcpy(description.lfFaceName, "Arial");
        return description;
    }

    // Draws in a frame of its own and leaves the picture in drawn, so a test can check both the
    // answer and the pixels. The rectangle is built anew for each call.
    int drawText(ID3DXFont* font, const char* text)
    {
        RECT rect{4, 4, 120, 40};
        beginFrame(device);
        const int answer = font->DrawTextA(text, -1, &rect, DT_LEFT, 0xFFFFFFFF);
        drawn = endFrame(device);
        return answer;
    }

    IDirect3DDevice8* device = nullptr;
    ULONG baseline = 0;
    Image drawn;
};

// Takes the two failures in the order the font meets them: first no texture at all, then a texture
// that is made but cannot be locked.
TEST_F(Failures, TextWhoseTextureCannotBeMadeAnswersZero)
{
    const LOGFONTA description = font();
    ComRef<ID3DXFont> text;
    ASSERT_EQ(D3DXCreateFontIndirect(device, &description, text.put()), D3D_OK);
    {
        DeviceFaults faults(device);
        faults.failTextureCreation = true;
        EXPECT_EQ(drawText(text.get(), "Failing"), 0);
        EXPECT_TRUE(litBox(drawn).empty());
        // Creation has to work again here, or the draw would stop there and never reach the
        // failing lock.
        faults.failTextureCreation = false;
        faults.failTextureLock = true;
        EXPECT_EQ(drawText(text.get(), "Failing"), 0);
        EXPECT_TRUE(litBox(drawn).empty());
    }
    // Nothing of the failures was kept: the same text draws now.
    EXPECT_GT(drawText(text.get(), "Failing"), 0);
    // The faults object went out of scope above, so this draw runs on the unhooked device.
    EXPECT_FALSE(litBox(drawn).empty());
}

TEST_F(Failures, TextureCreationPassesTheFailureOn)
{
    DeviceFaults faults(device);
    faults.failTextureCreation = true;
    // A non-null marker that is never dereferenced: finding null afterwards shows that the failing
    // call wrote the pointer.
    IDirect3DTexture8* texture = reinterpret_cast<IDirect3DTexture8*>(1);
    EXPECT_EQ(D3DXCreateTexture(device, 16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture),
              D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(texture, nullptr);
}

// Covers both ways a load can fail, with an image surface that can be locked directly and a
// texture level that cannot.
TEST_F(Failures, SurfaceLoadingThatCannotLockOrStageAnswersFailure)
{
    ComRef<IDirect3DSurface8> source;
    ComRef<IDirect3DTexture8> target;
    ComRef<IDirect3DSurface8> level;
    ASSERT_EQ(device->CreateImageSurface(8, 8, D3DFMT_A8R8G8B8, source.put()), D3D_OK);
    // A texture in the default pool without dynamic usage cannot be locked, so its level has to be
    // reached through a staging copy.
    ASSERT_EQ(device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, target.put()), D3D_OK);
    target->GetSurfaceLevel(0, level.put());
    const auto load = [&](IDirect3DSurface8* to, IDirect3DSurface8* from) {
        // Null rectangles and palettes with colour key 0 mean a plain copy of the whole surface.
        return D3DXLoadSurfaceFromSurface(to, nullptr, nullptr, from, nullptr, nullptr,
                                          D3DX_FILTER_NONE, 0);
    };
    DeviceFaults faults(device);
    faults.failImageSurfaceCreation = true;
    EXPECT_TRUE(FAILED(load(level.get(), source.get()))) << "the destination needs a copy";
    EXPECT_TRUE(FAILED(load(source.get(), level.get()))) << "the source needs a copy";
    faults.failImageSurfaceCreation = false;
    faults.failSurfaceLock = true;
    // Both ends are lockable here, so no copy is needed and the lock itself fails; the next load
    // can make its staging surface again and fails at a lock after that.
    EXPECT_TRUE(FAILED(load(source.get(), source.get())));
    EXPECT_TRUE(FAILED(load(level.get(), source.get())));
}

TEST_F(Failures, SpriteDrawOfATextureWithoutDescriptionIsRefused)
{
    ComRef<ID3DXSprite> sprite;
    ASSERT_EQ(D3DXCreateSprite(device, sprite.put()), D3D_OK);
    ComRef<IDirect3DTexture8> texture = makeTexture(device, solidTexture(8, 8, 0xFFFFFFFF));
    const D3DXVECTOR2 translation{10, 10};
    beginFrame(device);
    sprite->Begin();
    {
        // The faults live for the Draw alone, so Begin and End run normally and the refusal can
        // come from nothing but GetLevelDesc.
        DeviceFaults faults(device);
        faults.failLevelDescription = true;
        EXPECT_EQ(sprite->Draw(texture.get(), nullptr, nullptr, nullptr, 0, &translation, 0xFFFFFFFF),
                  D3DERR_INVALIDCALL);
    }
    sprite->End();
    EXPECT_TRUE(litBox(endFrame(device)).empty());
}

// Has no leak check of its own: the assertion is TearDown's, after font, sprite and texture are
// released.
TEST_F(Failures, SpritesAndFontsGiveBackTheirReferences)
{
    const LOGFONTA description = font();
    ComRef<ID3DXFont> text;
    ComRef<ID3DXSprite> sprite;
    ASSERT_EQ(D3DXCreateFontIndirect(device, &description, text.put()), D3D_OK);
    ASSERT_EQ(D3DXCreateSprite(device, sprite.put()), D3D_OK);
    ComRef<IDirect3DTexture8> texture = makeTexture(device, solidTexture(8, 8, 0xFFFFFFFF));
    const D3DXVECTOR2 translation{10, 10};
    sprite->Begin();
    sprite->Draw(texture.get(), nullptr, nullptr, nullptr, 0, &translation, 0xFFFFFFFF);
    sprite->End();
    drawText(text.get(), "Some text");
    // A second, different text makes the font hold another cached texture, which must be released
    // with it as well.
    drawText(text.get(), "More text");
}

}  // namespace
}  // namespace d3dx8_test
