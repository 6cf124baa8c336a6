// D3DXCheckTextureRequirements against the platform's D3DX9 on the same adapter, with
// the device's own capabilities and with changed ones; D3DXCreateTexture.
#include <gtest/gtest.h>

#include "d3d8_device.h"
#include "d3dx8/d3dx8.h"
#include "surface_cases.h"

namespace d3dx8_test {
namespace {

std::string describe(const Requirements& r)
{
    return "result " + std::to_string(r.result) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ", " + std::to_string(r.levels) + " levels, format " +
           std::to_string(r.format);
}

// Puts one case to the platform's library and to the layer and compares the whole answers. The
// platform's answer is worked out on the spot, so the callers keep no expected values. The check
// is not fatal: a loop over cases goes on after a mismatch, and the name tells which case failed.
void expectSameAsD3dx9(const RequirementsCase& check, const std::string& name)
{
    const Requirements expected = platform::checkRequirements(check);
    const Requirements answered = layer::checkRequirements(check);
    EXPECT_EQ(answered, expected) << name << ": ours " << describe(answered) << ", D3DX9 "
                                  << describe(expected);
}

// The loop counts through the formats as integers, so it relies on their values being consecutive
// from R8G8B8 (20) to A2B10G10R10 (31): 12 formats, 2 usages and 3 pools make 72 cases.
TEST(TextureRequirements, FormatsBecomeTheNearestSupportedOfTheirKind)
{
    // R8G8B8 becomes X8R8G8B8; formats a render target cannot have become A8R8G8B8.
    for (int format = D3DFMT_R8G8B8; format <= int(D3DFMT_A2B10G10R10); ++format)
        for (const DWORD usage : {DWORD(0), DWORD(D3DUSAGE_RENDERTARGET)})
            for (const int pool : {0, 1, 2}) {
                RequirementsCase check;
                check.width = 100;
                check.height = 30;
                check.usage = usage;
                check.format = format;
                check.pool = pool;
                expectSameAsD3dx9(check, "format " + std::to_string(format) + " usage " +
                                             std::to_string(usage) + " pool " + std::to_string(pool));
            }
}

TEST(TextureRequirements, SizesFollowTheDeviceRules)
{
    struct Case {
        const char* name;
        UINT width, height, levels;
        CapsChange caps;
    };
    // 17 x 5 halves down to 1 x 1 in 5 levels (17, 8, 4, 2, 1), so 3 is fewer and 9 is more than
    // it has. The case beyond the limit runs on the adapter's own capabilities, so it needs a real
    // limit below 20000. The cases with changed limits exceed them on both sides: 300 x 200
    // against 256 x 128, and 300 x 100 against 256 x 64.
    const Case cases[] = {
        {"as given", 100, 30, 1, {}},
        {"full chain", 100, 30, 0, {}},
        {"default chain", 100, 30, D3DX_DEFAULT, {}},
        {"fewer levels", 17, 5, 3, {}},
        {"more levels than the size has", 17, 5, 9, {}},
        {"zero size", 0, 0, 0, {}},
        {"default sizes", D3DX_DEFAULT, D3DX_DEFAULT, 1, {}},
        {"default width", D3DX_DEFAULT, 40, 1, {}},
        {"beyond the limit", 20000, 10, 0, {}},
        {"power of two", 100, 30, 0, {.powerOfTwo = true}},
        {"power of two, one level", 100, 30, 1, {.powerOfTwo = true}},
        {"conditional, one level", 100, 30, 1, {.powerOfTwo = true, .conditionalNonPowerOfTwo = true}},
        {"conditional, a chain", 100, 30, 0, {.powerOfTwo = true, .conditionalNonPowerOfTwo = true}},
        {"square only", 100, 30, 1, {.squareOnly = true}},
        {"square powers of two", 100, 30, 1, {.powerOfTwo = true, .squareOnly = true}},
        {"small limits", 300, 200, 0, {.maxWidth = 256, .maxHeight = 128}},
        {"limits and powers of two", 300, 100, 1, {.powerOfTwo = true, .maxWidth = 256, .maxHeight = 64}},
    };
    for (const Case& c : cases) {
        RequirementsCase check;
        check.width = c.width;
        check.height = c.height;
        check.levels = c.levels;
        check.format = D3DFMT_A8R8G8B8;
        check.caps = c.caps;
        expectSameAsD3dx9(check, c.name);
    }
}

TEST(TextureRequirements, RulesThisWinesD3dx9Skips)
{
    // This Wine's D3DX9 answers a full chain on a device that cannot mipmap, and a
    // size beyond the device's aspect ratio: textures such a device could not create.
    // Our layer keeps to those rules too.
    struct Case {
        const char* name;
        UINT width, height, levels;
        CapsChange caps;
        // Both answers are written out because they are expected to differ. A platform library
        // that kept these rules would fail its own column here.
        Requirements platform, ours;
    };
    // The numbers are result, width, height, levels and format, 21 being the A8R8G8B8 asked for.
    // 64 x 64 has 7 levels from 64 down to 1, but only 1 where mipmaps are missing. With a ratio
    // of at most 8, a width of 256 needs a height of 256 / 8 = 32, so the 4 is raised and the
    // width stays.
    const Case cases[] = {
        {"no mipmaps", 64, 64, 0, {.noMipmaps = true}, {0, 64, 64, 7, 21}, {0, 64, 64, 1, 21}},
        {"aspect ratio", 256, 4, 1, {.maxAspectRatio = 8}, {0, 256, 4, 1, 21}, {0, 256, 32, 1, 21}},
    };
    for (const Case& c : cases) {
        RequirementsCase check;
        check.width = c.width;
        check.height = c.height;
        check.levels = c.levels;
        check.format = D3DFMT_A8R8G8B8;
        check.caps = c.caps;
        EXPECT_EQ(platform::checkRequirements(check), c.platform) << c.name;
        EXPECT_EQ(layer::checkRequirements(check), c.ours) << c.name;
    }
}

TEST(TextureRequirements, EveryOutputMayBeLeftOut)
{
    RequirementsCase check;
    check.width = 100;
    check.height = 30;
    check.format = D3DFMT_R8G8B8;
    // Each turn leaves out one output, in the order width, height, levels, format, and still
    // compares the other three with the platform's.
    for (int left = 0; left < 4; ++left) {
        RequirementsCase partial = check;
        partial.hasWidth = left != 0;
        partial.hasHeight = left != 1;
        partial.hasLevels = left != 2;
        partial.hasFormat = left != 3;
        expectSameAsD3dx9(partial, "without output " + std::to_string(left));
    }
    // A null device is refused even when there is no output to fill in.
    EXPECT_EQ(D3DXCheckTextureRequirements(nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                                           D3DPOOL_MANAGED),
              D3DERR_INVALIDCALL);
}

TEST(TextureCreation, CreatesWhatTheRequirementsAllow)
{
    IDirect3DDevice8* device = testDevice();
    ComRef<IDirect3DTexture8> texture;
    ASSERT_EQ(D3DXCreateTexture(device, 100, 30, 1, 0, D3DFMT_R8G8B8, D3DPOOL_MANAGED, texture.put()),
              D3D_OK);
    D3DSURFACE_DESC level;
    ASSERT_EQ(texture->GetLevelDesc(0, &level), D3D_OK);
    EXPECT_EQ(level.Format, D3DFMT_X8R8G8B8);
    EXPECT_EQ(level.Width, 100u);
    EXPECT_EQ(level.Height, 30u);
    EXPECT_EQ(texture->GetLevelCount(), 1u);

    ComRef<IDirect3DTexture8> chain;
    ASSERT_EQ(D3DXCreateTexture(device, 64, 16, 0, 0, D3DFMT_A4R4G4B4, D3DPOOL_SYSTEMMEM, chain.put()),
              D3D_OK);
    // The longer side decides the count: 64 x 16 shrinks through 32, 16, 8, 4 and 2 to 1, while
    // the height stops at 1 from the fifth level on.
    EXPECT_EQ(chain->GetLevelCount(), 7u);

    // Starts as a non-null value that is never dereferenced, so the null check below proves that
    // the failing call itself cleared the pointer.
    IDirect3DTexture8* none = reinterpret_cast<IDirect3DTexture8*>(1);
    EXPECT_EQ(D3DXCreateTexture(nullptr, 8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &none),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(D3DXCreateTexture(device, 8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, nullptr),
              D3DERR_INVALIDCALL);
}

}  // namespace
}  // namespace d3dx8_test
