// Device creation and reset: presentation parameters, the drawing state in its order,
// the limits and filters taken from the capabilities, and what failures leave.
#include <string>
#include <tuple>

#include "tests/screen/screen_test_support.h"

namespace screen_test {
namespace {

using StateCall = std::tuple<std::string, std::vector<std::uint32_t>>;

struct CapsCase {
    const char* name;
    DWORD filterCaps;
    DWORD alphaCompareCaps;
    DWORD maxAnisotropy;
    std::uint32_t filter;  // expected magnification and minification filter
    std::uint32_t mipFilter;
    bool alphaTest;
};

const CapsCase kCapsCases[] = {
    {"anisotropic", D3DPTFILTERCAPS_MAGFANISOTROPIC | D3DPTFILTERCAPS_MIPFLINEAR,
     D3DPCMPCAPS_GREATEREQUAL, 16, D3DTEXF_ANISOTROPIC, D3DTEXF_LINEAR, true},
    {"plain", 0, D3DPCMPCAPS_ALWAYS | D3DPCMPCAPS_GREATER, 1, D3DTEXF_LINEAR, D3DTEXF_POINT, false},
};

std::vector<StateCall> ExpectedStates(const CapsCase& caps, bool depthBuffer)
{
    const std::uint32_t a = caps.alphaTest ? 1 : 0;
    std::vector<StateCall> states;
    const std::vector<std::vector<std::uint32_t>> renderStates = {
        {27, 1},  {19, 5},   {20, 6}, {206, 0}, {171, 1}, {24, a}, {15, a},
        {25, caps.alphaTest ? 7u : 8u}, {136, 1}, {152, 0}, {168, 0xF}, {22, 1}, {145, 1},
        {184, 0}, {8, 3},    {28, 0}, {167, 0}, {137, 0}, {48, 0}, {9, 2},
        {29, 0},  {194, 0},  {52, 0}, {151, 0}, {128, 0}};
    for (const auto& args : renderStates) {
        const bool missingInDirect3D8 = args[0] == 206 || args[0] == 184 || args[0] == 194;
        if (!(kDirect3D8 && missingInDirect3D8)) states.emplace_back("SetRenderState", args);
    }
    const std::vector<std::vector<std::uint32_t>> stageStates = {
        {0, 4, 4}, {0, 5, 2}, {0, 6, 0}, {0, 2, 2},  {0, 3, 0},
        {0, 1, 4}, {0, 11, 0}, {0, 24, 0}, {1, 4, 1}, {1, 1, 1}};
    for (const auto& args : stageStates) states.emplace_back("SetTextureStageState", args);
    if (kDirect3D8) {
        states.emplace_back("SetTextureStageState", std::vector<std::uint32_t>{0, 16, caps.filter});
        states.emplace_back("SetTextureStageState", std::vector<std::uint32_t>{0, 17, caps.filter});
        states.emplace_back("SetTextureStageState", std::vector<std::uint32_t>{0, 18, caps.mipFilter});
    } else {
        const std::vector<std::vector<std::uint32_t>> samplerStates = {
            {0, 5, caps.filter}, {0, 6, caps.filter}, {0, 7, caps.mipFilter},
            {0, 1, 3},           {0, 2, 3},           {0, 9, 0},
            {0, 10, caps.maxAnisotropy}, {0, 8, 0},   {0, 11, 0}};
        for (const auto& args : samplerStates) states.emplace_back("SetSamplerState", args);
    }
    const std::uint32_t d = depthBuffer ? 1 : 0;
    states.emplace_back("SetRenderState", std::vector<std::uint32_t>{7, d});
    states.emplace_back("SetRenderState", std::vector<std::uint32_t>{14, d});
    return states;
}

std::vector<StateCall> RecordedStates(rig::Mark since)
{
    std::vector<StateCall> states;
    for (const rig::Call& call : rig::Calls(rig::Api::Device, nullptr, since)) {
        const std::string method = call.method;
        if (method == "SetRenderState" || method == "SetTextureStageState" ||
            method == "SetSamplerState")
            states.emplace_back(method, call.args);
    }
    return states;
}

void InjectCaps(const CapsCase& c)
{
    rig::EditCaps([c](rig::Caps& caps) {
        caps.TextureFilterCaps = c.filterCaps;
        caps.AlphaCmpCaps = c.alphaCompareCaps;
        caps.MaxAnisotropy = c.maxAnisotropy;
    });
}

class DeviceCreation : public PluginTest {
protected:
    rig::Window window{kWidth, kHeight};
};

TEST_F(DeviceCreation, StatesAfterCreationAndResetInOrder)
{
    for (const CapsCase& caps : kCapsCases) {
        SCOPED_TRACE(caps.name);
        rig::ClearRules();
        InjectCaps(caps);
        rig::Window own(kWidth, kHeight);
        SurfaceImpl* screen = NewScreen();
        const rig::Mark created = rig::Now();
        ASSERT_EQ(screen->AttachWindow(own.handle()), 1);
        EXPECT_EQ(RecordedStates(created), ExpectedStates(caps, false));
        EXPECT_EQ(Fields(screen).textureFilter, static_cast<int>(caps.filter));
        EXPECT_EQ(Fields(screen).filterState, static_cast<int>(caps.filter));

        const rig::Mark reset = rig::Now();
        ASSERT_EQ(screen->ResetDevice(), 1);
        EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", reset), 1);
        EXPECT_EQ(RecordedStates(reset), ExpectedStates(caps, false));
        DestroyScreen(screen);
    }
}

TEST_F(DeviceCreation, CacheDescribesTheFreshDevice)
{
    SurfaceImpl* screen = AttachedScreen(window);
    ASSERT_NE(screen, nullptr);
    ScreenSurface& fields = Fields(screen);
    fields.alphaBlendState = false;
    fields.srcBlendState = 1;
    fields.destBlendState = 2;
    fields.filterState = 1;
    ASSERT_EQ(screen->ResetDevice(), 1);
    EXPECT_TRUE(fields.alphaBlendState);
    EXPECT_EQ(fields.srcBlendState, D3DBLEND_SRCALPHA);
    EXPECT_EQ(fields.destBlendState, D3DBLEND_INVSRCALPHA);
    EXPECT_EQ(fields.filterState, fields.textureFilter);
}

TEST_F(DeviceCreation, LimitsAreNeverBelow1024)
{
    const struct {
        DWORD reported;
        std::int32_t limit;
    } cases[] = {{512, 1024}, {1024, 1024}, {2048, 2048}};
    for (const auto& c : cases) {
        rig::ClearRules();
        rig::EditCaps([c](rig::Caps& caps) {
            caps.MaxTextureWidth = c.reported;
            caps.MaxTextureHeight = c.reported;
        });
        rig::Window own(kWidth, kHeight);
        SurfaceImpl* screen = AttachedScreen(own);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(InfoOf(screen).maxTextureWidth, c.limit) << c.reported;
        EXPECT_EQ(InfoOf(screen).maxTextureHeight, c.limit) << c.reported;
        DestroyScreen(screen);
    }
}

TEST_F(DeviceCreation, WindowedParametersAndFocus)
{
    rig::Window child(window.handle(), 4, 4, kWidth / 2, kHeight / 2);
    D3DPRESENT_PARAMETERS seen{};
    std::uint32_t focus = 0, flags = 0, adapter = 99, type = 0;
    rig::Override(rig::Api::Direct3D, "CreateDevice", [&](rig::Invocation& call) {
        adapter = call.arg<std::uint32_t>(0);
        type = call.arg<std::uint32_t>(1);
        focus = call.arg<std::uint32_t>(2);
        flags = call.arg<std::uint32_t>(3);
        seen = *call.arg<D3DPRESENT_PARAMETERS*>(4);
        return call.CallReal();
    });
    SurfaceImpl* screen = NewScreen(kWidth / 2, kHeight / 2);
    Fields(screen).vsync = true;
    ASSERT_EQ(screen->AttachWindow(child.handle()), 1);

    D3DDISPLAYMODE mode{};
    {
        rig::QuietScope quiet;
        static_cast<api::Direct3D*>(InfoOf(screen).direct3D)->GetAdapterDisplayMode(0, &mode);
    }
    EXPECT_EQ(adapter, 0u);
    EXPECT_EQ(type, static_cast<std::uint32_t>(D3DDEVTYPE_HAL));
    EXPECT_EQ(focus, reinterpret_cast<std::uintptr_t>(window.handle()));
    EXPECT_EQ(flags, 0x24u);
    EXPECT_EQ(seen.BackBufferWidth, 0u);
    EXPECT_EQ(seen.BackBufferHeight, 0u);
    EXPECT_EQ(seen.BackBufferFormat, mode.Format);
    EXPECT_EQ(seen.BackBufferCount, 0u);
    EXPECT_EQ(seen.SwapEffect, D3DSWAPEFFECT_DISCARD);
    EXPECT_EQ(seen.hDeviceWindow, child.handle());
    EXPECT_TRUE(seen.Windowed);
    EXPECT_FALSE(seen.EnableAutoDepthStencil);
    EXPECT_EQ(seen.AutoDepthStencilFormat, D3DFMT_UNKNOWN);
    EXPECT_EQ(seen.Flags, 0u);
    EXPECT_EQ(seen.MultiSampleType, D3DMULTISAMPLE_NONE);
#if ZOV_D3D_VERSION == 9
    EXPECT_EQ(seen.PresentationInterval, static_cast<UINT>(D3DPRESENT_INTERVAL_ONE));
#else
    EXPECT_EQ(seen.FullScreen_PresentationInterval, 0u);
#endif
    EXPECT_EQ(Fields(screen).window, child.handle());
    RECT outer{};
    GetWindowRect(child.handle(), &outer);
    EXPECT_EQ(Fields(screen).windowWidth, outer.right - outer.left);
    EXPECT_EQ(Fields(screen).windowHeight, outer.bottom - outer.top);
}

// Under Xvfb only the display's own size works in full screen: the creation is answered
// here, after its parameters were seen.
TEST_F(DeviceCreation, FullScreenParametersHideAChildTarget)
{
    rig::Window child(window.handle(), 0, 0, kWidth / 2, kHeight / 2);
    D3DPRESENT_PARAMETERS seen{};
    std::uint32_t focus = 0;
    rig::Override(rig::Api::Direct3D, "CreateDevice", [&](rig::Invocation& call) {
        focus = call.arg<std::uint32_t>(2);
        seen = *call.arg<D3DPRESENT_PARAMETERS*>(4);
        return static_cast<std::uint32_t>(D3DERR_NOTAVAILABLE);
    });
    SurfaceImpl* screen = NewScreen();
    ScreenSurface& fields = Fields(screen);
    fields.fullScreen = true;
    fields.fullScreenWidth = 800;
    fields.fullScreenHeight = 600;
    fields.vsync = true;
    EXPECT_EQ(screen->AttachWindow(child.handle()), 0);

    EXPECT_EQ(focus, reinterpret_cast<std::uintptr_t>(window.handle()));
    EXPECT_EQ(seen.BackBufferWidth, 800u);
    EXPECT_EQ(seen.BackBufferHeight, 600u);
    EXPECT_EQ(seen.BackBufferFormat, D3DFMT_A8R8G8B8);
    EXPECT_EQ(seen.BackBufferCount, kDirect3D8 ? 2u : 0u);
    EXPECT_EQ(seen.hDeviceWindow, window.handle());
    EXPECT_FALSE(seen.Windowed);
#if ZOV_D3D_VERSION == 9
    EXPECT_EQ(seen.PresentationInterval, static_cast<UINT>(D3DPRESENT_INTERVAL_ONE));
#else
    EXPECT_EQ(seen.FullScreen_PresentationInterval, 0u);
    EXPECT_EQ(seen.FullScreen_RefreshRateInHz, 0u);
#endif
    EXPECT_FALSE(IsWindowVisible(child.handle()));
    EXPECT_EQ(fields.device, nullptr);
}

TEST_F(DeviceCreation, FailedCreationLeavesNoDeviceAndTriesAgain)
{
    rig::Fail(rig::Api::Direct3D, "CreateDevice", D3DERR_NOTAVAILABLE, {0, 1});
    SurfaceImpl* screen = NewScreen();
    EXPECT_EQ(screen->AttachWindow(window.handle()), 0);
    EXPECT_EQ(DeviceOf(screen), nullptr);
    EXPECT_EQ(Fields(screen).window, nullptr);
    EXPECT_EQ(Fields(screen).windowWidth, 0);
    EXPECT_EQ(Fields(screen).sprite, nullptr);
    EXPECT_FALSE(Fields(screen).resetting);

    EXPECT_EQ(screen->AttachWindow(window.handle()), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Direct3D, "CreateDevice"), 2);
    EXPECT_NE(DeviceOf(screen), nullptr);
}

// No window to present to, whether never attached or its first device refused: no
// device is asked for, and a later attachment makes one.
TEST_F(DeviceCreation, ResetWithoutAWindowMakesNoDevice)
{
    SurfaceImpl* neverAttached = NewScreen();
    SurfaceImpl* refused = NewScreen();
    rig::Fail(rig::Api::Direct3D, "CreateDevice", D3DERR_NOTAVAILABLE, {0, 1});
    ASSERT_EQ(refused->AttachWindow(window.handle()), 0);
    for (SurfaceImpl* screen : {neverAttached, refused}) {
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->ResetDevice(), 0);
        screen->EnableDepthBuffer(0);
        EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
        EXPECT_EQ(DeviceOf(screen), nullptr);
    }
    EXPECT_EQ(refused->AttachWindow(window.handle()), 1);
    EXPECT_NE(DeviceOf(refused), nullptr);
}

void CountCall(std::uint32_t counter, std::uint32_t)
{
    ++*reinterpret_cast<int*>(counter);
}

TEST_F(DeviceCreation, FailedResetKeepsTheDeviceWithoutResources)
{
    SurfaceImpl* screen = AttachedScreen(window);
    ASSERT_NE(screen, nullptr);
    int released = 0;
    screen->AddDeviceLostCallback(CountCall, reinterpret_cast<std::uintptr_t>(&released), 0);
    ScreenSurface& fields = Fields(screen);
    void* device = DeviceOf(screen);
    const DriverInfo before = InfoOf(screen);
    const HWND attached = fields.window;
    fields.deviceLost = true;
    fields.srcBlendState = 2;

    rig::Fail(rig::Api::Device, "Reset", D3DERR_DEVICELOST, {0, 1});
    EXPECT_EQ(screen->ResetDevice(), 0);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(DeviceOf(screen), device);
    EXPECT_EQ(fields.sprite, nullptr);
    EXPECT_TRUE(fields.deviceLost);
    EXPECT_EQ(fields.window, attached);
    EXPECT_EQ(fields.srcBlendState, 2);
    EXPECT_EQ(InfoOf(screen).maxTextureWidth, before.maxTextureWidth);
    EXPECT_FALSE(fields.resetting);

    EXPECT_EQ(screen->ResetDevice(), 1);
    EXPECT_EQ(released, 2);
    EXPECT_NE(fields.sprite, nullptr);
    EXPECT_FALSE(fields.deviceLost);
}

TEST_F(DeviceCreation, DepthBufferIsEnabledOnce)
{
    SurfaceImpl* screen = AttachedScreen(window);
    ASSERT_NE(screen, nullptr);
    D3DPRESENT_PARAMETERS seen{};
    rig::Override(rig::Api::Device, "Reset", [&](rig::Invocation& call) {
        seen = *call.arg<D3DPRESENT_PARAMETERS*>(0);
        return call.CallReal();
    });
    const rig::Mark mark = rig::Now();
    screen->EnableDepthBuffer(0);
    screen->EnableDepthBuffer(7);
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "Reset", mark), 1);
    EXPECT_TRUE(seen.EnableAutoDepthStencil);
    EXPECT_EQ(seen.AutoDepthStencilFormat, D3DFMT_D16);
    const rig::ArgLists states = rig::CallArgs(rig::Api::Device, "SetRenderState", mark);
    ASSERT_GE(states.size(), 2u);
    EXPECT_EQ(states[states.size() - 2], (std::vector<std::uint32_t>{7, 1}));
    EXPECT_EQ(states.back(), (std::vector<std::uint32_t>{14, 1}));
}

// While the device is being made or reset, scenes and presentation do nothing.
TEST_F(DeviceCreation, ScenesAndPresentWaitForTheReset)
{
    SurfaceImpl* screen = AttachedScreen(window);
    ASSERT_NE(screen, nullptr);
    int begin = -1, end = -1, present = -1;
    rig::Mark during = 0;
    rig::Override(rig::Api::Device, "Reset", [&](rig::Invocation& call) {
        during = rig::Now();
        begin = screen->BeginRender(1, 0);
        end = screen->EndRender();
        present = screen->PresentFrame();
        EXPECT_EQ(rig::Describe(rig::Calls(rig::Api::Device, nullptr, during)), "");
        return call.CallReal();
    });
    ASSERT_EQ(screen->ResetDevice(), 1);
    EXPECT_EQ(begin, 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(present, 0);
    EXPECT_EQ(Fields(screen).sceneNesting, 0);
}

}  // namespace
}  // namespace screen_test
