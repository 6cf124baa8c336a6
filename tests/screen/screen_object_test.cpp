// Screens as the host makes them: depth, pitch, palette, the thread's Direct3D object,
// kind, drawing screen and the driver record.
#include <cstring>
#include <thread>

#include "tests/screen/screen_test_support.h"

namespace screen_test {
namespace {

using ScreenObject = PluginTest;

TEST_F(ScreenObject, DepthFollowsTheDisplayFormat)
{
    // The depth is not simply the number of bits in the format: the 24-bit R8G8B8 counts as 32,
    // and X1R5G5B5 as 15 although its pixel fills two bytes.
    const struct {
        D3DFORMAT format;
        int depth;
    } cases[] = {{D3DFMT_R8G8B8, 32}, {D3DFMT_R5G6B5, 16}, {D3DFMT_X1R5G5B5, 15}, {D3DFMT_X8R8G8B8, 32}};
    for (const auto& c : cases) {
        rig::ClearRules();
        rig::InjectDisplayFormat(c.format);
        // The depth is settled when a screen is made, so each format needs a new screen.
        SurfaceImpl* screen = NewScreen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->depth, c.depth) << c.format;
    }
}

TEST_F(ScreenObject, UnreadableDisplayModeGives32)
{
    // A 16-bit display is injected so that 32 cannot have come from the display mode; it has to be
    // the fallback for the failed query.
    rig::InjectDisplayFormat(D3DFMT_R5G6B5);
    rig::Fail(rig::Api::Direct3D, "GetAdapterDisplayMode", D3DERR_INVALIDCALL);
    SurfaceImpl* screen = NewScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->depth, 32);
}

TEST_F(ScreenObject, PitchIsTheRowRoundedUpToWholeWords)
{
    // Ten pixels of four bytes make 40, already a multiple of four, so nothing is added.
    ASSERT_NE(NewScreen(10, 4), nullptr);
    EXPECT_EQ(ZovsLastInitSurfacePitch(), 40);

    rig::InjectDisplayFormat(D3DFMT_R5G6B5);
    SurfaceImpl* model = NewScreen(4, 4);
    ASSERT_EQ(model->depth, 16);
    // Eleven pixels of two bytes make 22, which is rounded up to 24. The copy is made from the
    // 16-bit model, not from the prototype.
    SurfaceImpl* copy = model->CreateInstance(11, 4);
    ASSERT_NE(copy, nullptr);
    // Made without NewScreen, so it has to be listed by hand or TearDown would not destroy it.
    screens.push_back(copy);
    EXPECT_EQ(ZovsLastInitSurfacePitch(), 24);

    // A 15-bit pixel takes two bytes: 32 of them fill 64, not 60.
    rig::ClearRules();
    rig::InjectDisplayFormat(D3DFMT_X1R5G5B5);
    SurfaceImpl* model15 = NewScreen(4, 4);
    ASSERT_EQ(model15->depth, 15);
    SurfaceImpl* wide = model15->CreateInstance(32, 4);
    ASSERT_NE(wide, nullptr);
    screens.push_back(wide);
    EXPECT_EQ(ZovsLastInitSurfacePitch(), 64);
}

TEST_F(ScreenObject, PaletteOfTheModelIsDropped)
{
    ZovsGivePalette(prototype);
    // Counted after the prototype received its palette. An equal count at the end means that the
    // new screen left no palette behind and did not free the prototype's.
    const int before = ZovsLivePalettes();
    SurfaceImpl* screen = NewScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->palette, nullptr);
    EXPECT_EQ(ZovsLivePalettes(), before);
}

// Each test runs on a thread of its own, which has no Direct3D object yet.
template <typename Body>
void OnNewThread(Body body)
{
    // Joining before the return keeps the variables that the body captured by reference alive, and
    // it makes the threads of one test run one after another.
    std::thread(body).join();
}

TEST_F(ScreenObject, OneDirect3DObjectPerThread)
{
    void* firstThreads = nullptr;
    // An ASSERT that fails in here leaves just this body; the rest of the test still runs.
    OnNewThread([&] {
        SurfaceImpl* a = prototype->CreateInstance(kWidth, kHeight);
        SurfaceImpl* b = prototype->CreateInstance(kWidth, kHeight);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(rig::CountCalls(rig::Api::Function, rig::kDirect3DCreate), 1);
        firstThreads = InfoOf(a).direct3D;
        EXPECT_NE(firstThreads, nullptr);
        EXPECT_EQ(InfoOf(b).direct3D, firstThreads);
        // These screens are made and destroyed on the same thread. Listed in the fixture, they
        // would be destroyed by TearDown on the main thread.
        a->Destroy();
        b->Destroy();
    });
    OnNewThread([&] {
        SurfaceImpl* other = prototype->CreateInstance(kWidth, kHeight);
        ASSERT_NE(other, nullptr);
        // Comparing addresses is valid because the first thread's object outlives its thread. Were
        // it freed, the new object could land at the same address.
        EXPECT_NE(InfoOf(other).direct3D, firstThreads);
        other->Destroy();
    });
    EXPECT_EQ(rig::CountCalls(rig::Api::Function, rig::kDirect3DCreate), 2);
}

TEST_F(ScreenObject, FailedInitSurfaceMakesNoDirect3DObject)
{
    OnNewThread([&] {
        ZovsFailCalls(kFaultInitSurface, 0, 1);
        EXPECT_EQ(prototype->CreateInstance(kWidth, kHeight), nullptr);
        // The surface is initialised before the thread's Direct3D object is asked for, so a
        // failure there costs no Direct3D object. The next attempt on the same thread then makes
        // it.
        EXPECT_EQ(rig::CountCalls(rig::Api::Function, rig::kDirect3DCreate), 0);
        SurfaceImpl* screen = prototype->CreateInstance(kWidth, kHeight);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(rig::CountCalls(rig::Api::Function, rig::kDirect3DCreate), 1);
        screen->Destroy();
    });
}

TEST_F(ScreenObject, NoDirect3DRuntimeGivesNoScreen)
{
    OnNewThread([&] {
        // A null answer is how Direct3DCreate reports that there is no usable runtime.
        rig::Answer(rig::Api::Function, rig::kDirect3DCreate, 0);
        EXPECT_EQ(prototype->CreateInstance(kWidth, kHeight), nullptr);
        rig::ClearRules();
        // The same thread tries again and succeeds, so the earlier null was not kept as this
        // thread's object.
        SurfaceImpl* screen = prototype->CreateInstance(kWidth, kHeight);
        ASSERT_NE(screen, nullptr);
        screen->Destroy();
    });
}

TEST_F(ScreenObject, AllocationFailureGivesNoScreen)
{
    rig::FailAllocation(1);
    EXPECT_EQ(NewScreen(), nullptr);
    EXPECT_EQ(rig::CountCalls(rig::Api::Function, rig::kDirect3DCreate), 0);
    // The failure leaves nothing behind that would block the next screen. NewScreen does not list
    // a null result, so TearDown has one screen to destroy.
    EXPECT_NE(NewScreen(), nullptr);
}

TEST_F(ScreenObject, KindAndDrawingScreen)
{
    SurfaceImpl* screen = NewScreen();
    EXPECT_EQ(screen->GetKindId(), kDirect3D8 ? 13 : 9);
    // A screen is its own drawing surface, so BeginDraw hands back the same object.
    EXPECT_EQ(static_cast<SurfaceImpl*>(screen->BeginDraw()), screen);
}

TEST_F(ScreenObject, DriverInfoOfAScreen)
{
    rig::Window window(kWidth, kHeight);
    SurfaceImpl* screen = AttachedScreen(window);
    ASSERT_NE(screen, nullptr);
    DriverInfo info{};
    // The pattern makes an unwritten field visible: a texture field that was skipped would hold AB
    // bytes and not null.
    std::memset(&info, 0xAB, sizeof info);
    info.size = 36;
    EXPECT_EQ(screen->GetDriverInfo(&info), 36);
    EXPECT_EQ(info.size, 36u);
    EXPECT_EQ(info.direct3DVersion, kDirect3D8 ? 8u : 9u);
    EXPECT_EQ(info.direct3D, rig::Calls(rig::Api::Direct3D, "CreateDevice").at(0).object);
    // The newest device the rig has seen is the one this screen was given when it was attached.
    EXPECT_EQ(info.device, rig::Proxies(rig::Api::Device).back());
    EXPECT_EQ(info.texture, nullptr);
    EXPECT_EQ(info.reserved, 0u);
    EXPECT_GE(info.maxTextureWidth, 1024);
    EXPECT_GE(info.maxTextureHeight, 1024);
}

TEST_F(ScreenObject, ShortOrMissingRecordIsNotWritten)
{
    SurfaceImpl* screen = NewScreen();
    SurfaceImpl* texture = plugin.Prototype(6);
    for (SurfaceImpl* surface : {screen, texture}) {
        DriverInfo info{};
        std::memset(&info, 0xAB, sizeof info);
        // One byte less than the 36 needed. Nothing is written, not even the size, but the answer
        // still tells the caller how much room to provide. A null record gets the same answer.
        info.size = 35;
        EXPECT_EQ(surface->GetDriverInfo(&info), 36);
        EXPECT_EQ(info.size, 35u);
        EXPECT_EQ(info.direct3DVersion, 0xABABABABu);
        EXPECT_EQ(surface->GetDriverInfo(nullptr), 36);
    }
}

// Without a current screen the fields that describe a device keep what was there.
TEST_F(ScreenObject, TextureRecordsReportTheCurrentScreen)
{
    rig::Window window(kWidth, kHeight);
    SurfaceImpl* screen = AttachedScreen(window);
    ASSERT_NE(screen, nullptr);
    // Attaching a window does not make a screen current, so this first round runs without a
    // current screen.
    for (int type : {5, 6, 7}) {
        SurfaceImpl* surface = plugin.Prototype(type);
        DriverInfo info{};
        std::memset(&info, 0xAB, sizeof info);
        // A larger record is accepted, and its size is set to the 36 bytes that were filled in.
        info.size = 40;
        EXPECT_EQ(surface->GetDriverInfo(&info), 36);
        EXPECT_EQ(info.size, 36u);
        EXPECT_EQ(info.direct3DVersion, kDirect3D8 ? 8u : 9u);
        EXPECT_EQ(info.direct3D, InfoOf(screen).direct3D);
        // Device and texture are written as null. The shader version, the reserved field and the
        // two texture limits are left alone and keep the pattern.
        EXPECT_EQ(info.device, nullptr);
        EXPECT_EQ(info.texture, nullptr);
        EXPECT_EQ(info.pixelShaderVersion, 0xABABABABu);
        EXPECT_EQ(info.reserved, 0xABABABABu);
        EXPECT_EQ(info.maxTextureWidth, static_cast<std::int32_t>(0xABABABAB));
        EXPECT_EQ(info.maxTextureHeight, static_cast<std::int32_t>(0xABABABAB));
    }

    // From here on the same three types report this screen's device, shader version and limits,
    // and the reserved field becomes 0.
    screen->MakeCurrent();
    const DriverInfo own = InfoOf(screen);
    for (int type : {5, 6, 7}) {
        DriverInfo info{};
        std::memset(&info, 0xAB, sizeof info);
        info.size = 36;
        plugin.Prototype(type)->GetDriverInfo(&info);
        EXPECT_EQ(info.device, own.device);
        EXPECT_EQ(info.pixelShaderVersion, own.pixelShaderVersion);
        EXPECT_EQ(info.reserved, 0u);
        EXPECT_EQ(info.maxTextureWidth, own.maxTextureWidth);
        EXPECT_EQ(info.maxTextureHeight, own.maxTextureHeight);
    }
}

TEST_F(ScreenObject, DestroyingTheCurrentScreenClearsIt)
{
    rig::Window window(kWidth, kHeight);
    SurfaceImpl* screen = AttachedScreen(window);
    ASSERT_NE(screen, nullptr);
    screen->MakeCurrent();
    DestroyScreen(screen);
    DriverInfo info{};
    info.size = 36;
    // A marker that survives if no screen is current. Had the destroyed screen stayed current, the
    // texture's record would be filled from an object that is gone.
    info.pixelShaderVersion = 77;
    plugin.Prototype(6)->GetDriverInfo(&info);
    EXPECT_EQ(info.device, nullptr);
    EXPECT_EQ(info.pixelShaderVersion, 77u);
}

}  // namespace
}  // namespace screen_test
