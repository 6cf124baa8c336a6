// What the full-screen tests share: the display's own size (the only full-screen size
// this platform accepts), a window's style and rectangle as the system reports them,
// the presentation parameters of every reset, and a thread without a Direct3D object.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "tests/screen/screen_test_support.h"

namespace full_screen_test {

using namespace screen_test;

// WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, replacing the window's style whole.
inline constexpr std::uint32_t kPopUpStyle = 0x86000000;
inline constexpr std::uint32_t kStyleIndex = static_cast<std::uint32_t>(GWL_STYLE);

inline int DisplayWidth()
{
    return GetSystemMetrics(SM_CXSCREEN);
}

inline int DisplayHeight()
{
    return GetSystemMetrics(SM_CYSCREEN);
}

inline std::uint32_t Word(HWND window)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
}

struct WindowState {
    std::uint32_t style = 0;
    RECT rect{};
    bool operator==(const WindowState& other) const
    {
        return style == other.style && EqualRect(&rect, &other.rect);
    }
};

inline std::ostream& operator<<(std::ostream& out, const WindowState& state)
{
    return out << "style 0x" << std::hex << state.style << std::dec << " at (" << state.rect.left
               << ", " << state.rect.top << ")-(" << state.rect.right << ", " << state.rect.bottom
               << ")";
}

inline WindowState StateOf(HWND window)
{
    WindowState state;
    state.style = static_cast<std::uint32_t>(GetWindowLongA(window, GWL_STYLE));
    GetWindowRect(window, &state.rect);
    return state;
}

// One Reset of a device: which device, and what it was given.
struct DeviceReset {
    void* device = nullptr;
    D3DPRESENT_PARAMETERS parameters{};
};

// Every Reset from now on lands in `resets`; it reaches the real device only when
// `real` is set, else it answers success.
inline void CaptureResets(std::vector<DeviceReset>& resets, bool real = true)
{
    rig::Override(rig::Api::Device, "Reset", [&resets, real](rig::Invocation& call) {
        resets.push_back({call.object(), *call.arg<D3DPRESENT_PARAMETERS*>(0)});
        return real ? call.CallReal() : static_cast<std::uint32_t>(D3D_OK);
    });
}

// The device resets and the window calls of a switch, in their order, as
// "Reset", "SetWindowLongA", "SetWindowPos", "ShowWindow".
inline std::vector<std::string> SwitchSequence(rig::Mark since)
{
    std::vector<std::string> sequence;
    for (const rig::Call& call : rig::AllCalls(since)) {
        const std::string method = call.method;
        if ((call.api == rig::Api::Device && method == "Reset") ||
            (call.api == rig::Api::Function &&
             (method == "SetWindowLongA" || method == "SetWindowPos" || method == "ShowWindow")))
            sequence.push_back(method);
    }
    return sequence;
}

inline api::DisplayMode CurrentDisplayMode(SurfaceImpl* screen)
{
    rig::QuietScope quiet;
    api::DisplayMode mode{};
    static_cast<api::Direct3D*>(InfoOf(screen).direct3D)->GetAdapterDisplayMode(0, &mode);
    return mode;
}

// A new thread has no Direct3D object of its own.
inline void OnThreadWithoutDirect3D(const std::function<void()>& body)
{
    std::thread(body).join();
}

// A screen with its window, switched at the display's size; a screen left in full
// screen by a failing test goes back to its window before it is destroyed. The window
// serves the whole program: once it has covered the display, Wine hands it to a window
// manager, and destroying it then waits two seconds for one that Xvfb lacks.
class FullScreenTest : public PluginTest {
protected:
    void SetUp() override
    {
        PluginTest::SetUp();
        SetWindowLongA(window.handle(), GWL_STYLE, WS_POPUP | WS_VISIBLE);
        SetWindowPos(window.handle(), nullptr, 0, 0, kWidth, kHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        screen = AttachedScreen(window);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(DeviceOf(screen), nullptr);
    }

    void TearDown() override
    {
        rig::ClearRules();
        for (SurfaceImpl* each : screens)
            if (Fields(each).fullScreen) each->LeaveFullScreen(Fields(each).window);
        PluginTest::TearDown();
    }

    int Enter(HWND target, int depth = 32)
    {
        return screen->EnterFullScreen(target, DisplayWidth(), DisplayHeight(), depth);
    }

    static rig::Window& SharedWindow()
    {
        static rig::Window* shared = new rig::Window(kWidth, kHeight);
        return *shared;
    }

    rig::Window& window = SharedWindow();
    SurfaceImpl* screen = nullptr;
};

}  // namespace full_screen_test
