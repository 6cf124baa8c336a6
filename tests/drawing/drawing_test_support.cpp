/*
 * Gives drawing tests a screen with a live device, makes the objects they need and reads back the
 * calls and pixels they leave. SetUp builds the screen from a prototype; the helpers that make
 * screens, textures, surfaces and records append them to the fixture's vectors. TearDown walks
 * those vectors in an order set by who points at whom, then asks the rig whether references
 * remain. Direct3D 8 and 9 share this code, apart from a few calls and numbers.
 */
#include "tests/drawing/drawing_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <span>

#include "driver/api/drawing_api.h"
#include "driver/textures/texture_surface_base.h"

namespace drawing_test {

// The channels are not masked, so each must lie in 0 to 255: an r of 256 would set the lowest
// alpha bit. Argb(255, 0, 255, 0) is 0xFF00FF00.
std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return a << 24 | r << 16 | g << 8 | b;
}

std::string Hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int tolerance, bool withAlpha)
{
    // Without alpha the shifts are 16, 8 and 0. A difference equal to the tolerance passes: with
    // 2, green 0xFF matches 0xFD but not 0xFC.
    for (int shift = withAlpha ? 24 : 16; shift >= 0; shift -= 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << Hex(actual) << " is not within " << tolerance << " of "
                                                 << Hex(expected);
    }
    return ::testing::AssertionSuccess();
}

void DrawingTest::SetUpTestSuite()
{
    // A null name yields the running executable, which holds the driver's code. GoogleTest calls
    // this once per suite, so derived fixtures interpose the same module again.
    rig::InterposeModule(GetModuleHandleA(nullptr),
                         rig::kDirect3DImports | rig::kD3DXImports | rig::kWindowsImports);
    rig::EnableWineCorrections(rig::RunningOnWine());
}

void DrawingTest::SetUp()
{
    rig::ClearRules();
    // Without anisotropic filtering the screen's filter is linear, which draws 1:1 texel
    // for pixel here (this Wine's anisotropic filter blurs texel edges at 1:1).
    rig::EditCaps([](rig::Caps& caps) {
        caps.TextureFilterCaps &= ~static_cast<DWORD>(D3DPTFILTERCAPS_MAGFANISOTROPIC | D3DPTFILTERCAPS_MINFANISOTROPIC);
    });
    prototype = new ScreenSurface;
    // The prototype is not attached to a window; it gets its depth before the first screen is made
    // from it.
    prototype->SetDefaultDepth(32);
    screen = AttachedScreen(window);
    // A fatal failure here skips the test body, yet GoogleTest still runs TearDown, which
    // therefore works from the vectors and not from screen.
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->device, nullptr);
    ASSERT_NE(screen->sprite, nullptr);
    // Drops the calls made while the device came up, so a test finds only its own.
    rig::ClearRecord();
}

void DrawingTest::TearDown()
{
    // A failure or override still in force would also hit the clean-up calls below, and an
    // override may refer to locals of the finished test.
    rig::ClearRules();
    // The log was built on the screen, so it goes before the screens do.
    spriteLog.reset();
    for (ScreenSurface* each : screens)
        while (each->sceneNesting > 0) each->EndRender();
    for (api::Surface* saved : savedTargets) saved->Release();
    // Draws into a pushed target outside a scene keep their textures until the next
    // outermost EndRender.
    for (ScreenSurface* each : screens) {
        if (each->sceneTextures.Count() == 0) continue;
        each->BeginRender(0, 0);
        each->EndRender();
    }
    // A texture surface points at its texture without a reference, so surfaces go before textures.
    for (SurfaceImpl* surface : surfaces) surface->Destroy();
    for (api::Texture* texture : textures) texture->Release();
    for (EffectRecord* record : records) {
        // A record can be listed on a screen that is not its owner, so each screen lets go of it
        // before it is destroyed.
        for (ScreenSurface* each : screens) each->DetachEffect(record);
        ZovsDestroyEffectRecord(record);
    }
    for (ScreenSurface* each : screens) each->Destroy();
    prototype->Destroy();
    ZovsClearFaults();
    rig::ClearRecord();
    // Everything the test and the screens made is gone, and nothing went twice.
    for (const rig::Tracked& object : rig::TrackedObjects()) {
        EXPECT_FALSE(object.overReleased) << rig::ApiName(object.api) << " " << object.proxy;
        if (object.api != rig::Api::Direct3D) {
            EXPECT_LE(object.references, 0) << rig::ApiName(object.api) << " " << object.proxy;
        }
    }
}

ScreenSurface* DrawingTest::NewScreen(int width, int height)
{
    auto* made = static_cast<ScreenSurface*>(prototype->CreateInstance(width, height));
    if (made != nullptr) screens.push_back(made);
    return made;
}

ScreenSurface* DrawingTest::AttachedScreen(const rig::Window& target)
{
    // NewScreen has already stored the screen, so one whose window fails to attach is still
    // destroyed in TearDown although the caller gets null.
    ScreenSurface* made = NewScreen();
    if (made == nullptr || made->AttachWindow(target.handle()) != 1) return nullptr;
    return made;
}

EffectRecord* DrawingTest::NewRecord(const char* source)
{
    EffectRecord* record = ZovsCreateEffectRecord(source);
    records.push_back(record);
    return record;
}

namespace {

#if ZOV_D3D_VERSION == 9
HRESULT CreateTexture(api::Device* device, int width, int height, DWORD usage, D3DPOOL pool, api::Texture** texture,
                      D3DFORMAT format = D3DFMT_A8R8G8B8)
{
    return device->CreateTexture(width, height, 1, usage, format, pool, texture, nullptr);
}
#else
HRESULT CreateTexture(api::Device* device, int width, int height, DWORD usage, D3DPOOL pool, api::Texture** texture,
                      D3DFORMAT format = D3DFMT_A8R8G8B8)
{
    return device->CreateTexture(width, height, 1, usage, format, pool, texture);
}
#endif

void Fill(api::Texture* texture, int width, int height, const PixelFunction& pixel)
{
    D3DLOCKED_RECT locked;
    // ASSERT returns from Fill alone: after a failed lock the caller carries on with an unfilled
    // texture and the test is marked as failed.
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    for (int y = 0; y < height; ++y) {
        // Rows are Pitch bytes apart, which can be more than width * 4, so the row start is
        // computed in bytes. Pixels are written as 32-bit words, so the format must have four
        // bytes per pixel.
        const std::span row(reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked.pBits) + y * locked.Pitch),
                            static_cast<std::size_t>(width));
        for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = pixel(x, y);
    }
    texture->UnlockRect(0);
}

}  // namespace

api::Texture* DrawingTest::MakeTexture(int width, int height, const PixelFunction& pixel, D3DPOOL pool,
                                       D3DFORMAT format)
{
    rig::QuietScope quiet;
    api::Texture* texture = nullptr;
    if (pool != D3DPOOL_DEFAULT) {
        EXPECT_EQ(CreateTexture(screen->device, width, height, 0, pool, &texture, format), D3D_OK);
        if (texture == nullptr) return nullptr;
        Fill(texture, width, height, pixel);
    } else {
        // A plain default-pool texture cannot be locked, so the pixels go into a system-memory
        // twin of the same size and format, and UpdateTexture copies them over.
        api::Texture* staging = nullptr;
        EXPECT_EQ(CreateTexture(screen->device, width, height, 0, D3DPOOL_SYSTEMMEM, &staging, format), D3D_OK);
        if (staging == nullptr) return nullptr;
        Fill(staging, width, height, pixel);
        EXPECT_EQ(CreateTexture(screen->device, width, height, 0, D3DPOOL_DEFAULT, &texture, format), D3D_OK);
        if (texture != nullptr) {
            EXPECT_EQ(screen->device->UpdateTexture(staging, texture), D3D_OK);
        }
        staging->Release();
    }
    if (texture != nullptr) textures.push_back(texture);
    return texture;
}

api::Texture* DrawingTest::MakeRenderTargetTexture(int width, int height)
{
    rig::QuietScope quiet;
    api::Texture* texture = nullptr;
    EXPECT_EQ(CreateTexture(screen->device, width, height, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT, &texture), D3D_OK);
    if (texture != nullptr) textures.push_back(texture);
    return texture;
}

SurfaceImpl* DrawingTest::MakeTextureSurface(api::Texture* texture)
{
    auto* surface = new TextureSurface;
    surface->texture = texture;
    surfaces.push_back(surface);
    return surface;
}

void DrawingTest::Frame(std::uint32_t background, const std::function<void()>& draw)
{
    // ClearColourOf swaps red and blue: 0xFF8000 becomes 0x0080FF. An ASSERT inside draw leaves
    // only the callback, so EndRender still closes the scene.
    screen->BeginRender(1, ClearColourOf(background));
    draw();
    screen->EndRender();
}

rig::Image DrawingTest::BackBuffer()
{
    const std::optional<rig::Image> image = rig::ReadBackBuffer(screen->device);
    EXPECT_TRUE(image.has_value());
    return image.value_or(rig::Image{});
}

rig::Image DrawingTest::TextureImage(api::Texture* texture)
{
    rig::QuietScope quiet;
    api::Surface* saved = nullptr;
    api::Surface* level = nullptr;
    std::optional<rig::Image> image;
    if (SUCCEEDED(api::GetRenderTarget(screen->device, &saved)) && SUCCEEDED(texture->GetSurfaceLevel(0, &level))) {
        // The read works on the current target, so the texture's level takes that place briefly,
        // and the old target returns before its reference is dropped.
        api::SetRenderTarget(screen->device, level);
        image = rig::ReadRenderTarget(screen->device);
        api::SetRenderTarget(screen->device, saved);
    }
    if (level != nullptr) level->Release();
    if (saved != nullptr) saved->Release();
    EXPECT_TRUE(image.has_value());
    return image.value_or(rig::Image{});
}

void DrawingTest::PushTarget(api::Texture* texture)
{
    rig::QuietScope quiet;
    api::Surface* saved = nullptr;
    api::Surface* level = nullptr;
    ASSERT_EQ(api::GetRenderTarget(screen->device, &saved), D3D_OK);
    // Stored before the next ASSERT, so TearDown releases it even when the level cannot be had.
    savedTargets.push_back(saved);
    ASSERT_EQ(texture->GetSurfaceLevel(0, &level), D3D_OK);
    // Sprites batched so far belong to the old target and must be drawn before the switch;
    // PopTarget does the same on the way back.
    screen->EndSpriteBatch();
    api::SetRenderTarget(screen->device, level);
    level->Release();
    screen->PushRenderTarget(texture);
}

void DrawingTest::PopTarget()
{
    rig::QuietScope quiet;
    ASSERT_FALSE(savedTargets.empty());
    screen->EndSpriteBatch();
    api::SetRenderTarget(screen->device, savedTargets.back());
    savedTargets.back()->Release();
    savedTargets.pop_back();
    screen->PopRenderTarget();
}

SpriteLog& DrawingTest::LogSprites()
{
    if (!spriteLog) spriteLog.emplace(*screen);
    return *spriteLog;
}

std::vector<std::string> DrawingTest::CachedStateCalls(rig::Mark mark)
{
    // Direct3D 8 keeps the filters among the texture stage states, Direct3D 9 among the sampler
    // states, under other numbers.
    const char* filterMethod = kDirect3D8 ? "SetTextureStageState" : "SetSamplerState";
    const std::uint32_t mag = kDirect3D8 ? 16 : 5;
    const std::uint32_t min = kDirect3D8 ? 17 : 6;
    std::vector<std::string> calls;
    for (const rig::Call& call : rig::Calls(rig::Api::Device, {"SetRenderState", filterMethod}, mark)) {
        const std::vector<std::uint32_t>& a = call.args;
        std::string name;
        std::uint32_t value = 0;
        if (std::string(call.method) == "SetRenderState") {
            value = a[1];
            if (a[0] == 27) name = "blend";
            if (a[0] == 19) name = "src";
            if (a[0] == 20) name = "dest";
        } else if (a[0] == 0) {
            // Filter calls carry stage, state and value, so the value is third; only stage 0
            // counts. On Direct3D 9 the arguments 0, 5, 2 give mag=2.
            value = a[2];
            if (a[1] == mag) name = "mag";
            if (a[1] == min) name = "min";
        }
        if (!name.empty()) calls.push_back(name + "=" + std::to_string(value));
    }
    return calls;
}

std::vector<std::pair<int, bool>> DrawingTest::StageBindings(rig::Mark mark)
{
    std::vector<std::pair<int, bool>> bindings;
    for (const std::vector<std::uint32_t>& args : rig::CallArgs(rig::Api::Device, "SetTexture", mark))
        if (args[0] >= 1) bindings.emplace_back(static_cast<int>(args[0]), args[1] == 0);
    return bindings;
}

int DrawingTest::LiveSurfaces()
{
    int live = 0;
    for (const rig::Tracked& object : rig::TrackedObjects())
        if (object.api == rig::Api::Surface && object.references > 0) ++live;
    return live;
}

int DrawingTest::LiveTexturesMadeSince(std::size_t proxiesBefore)
{
    const std::vector<void*> made = rig::Proxies(rig::Api::Texture);
    int live = 0;
    // The loop relies on proxies being listed in order of creation, so the earlier count is the
    // index of the first new one.
    for (std::size_t i = proxiesBefore; i < made.size(); ++i)
        if (rig::ProxyReferences(made[i]) > 0) ++live;
    return live;
}

}  // namespace drawing_test
