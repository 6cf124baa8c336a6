/*
 * Takes the screen to full screen and back, drawing and reading back one frame in each state. The
 * window's style and rectangle are recorded before the switch and compared after it. DrawFrame
 * serves both states and is told the size to draw for, since it does not ask the device.
 */
#include "sample/full_screen_round.h"

#include <cstdio>

#include "host/surface_impl.h"
#include "sample/driver_report.h"
#include "sample/sample_font.h"

namespace sheet {

namespace {

struct WindowState {
    LONG style;
    RECT rect;
};

WindowState StateOf(HWND window)
{
    WindowState state{GetWindowLongA(window, GWL_STYLE), {}};
    GetWindowRect(window, &state.rect);
    return state;
}

// EqualRect compares screen coordinates, so a window that kept its size but moved counts as
// different.
bool operator==(const WindowState& a, const WindowState& b)
{
    return a.style == b.style && EqualRect(&a.rect, &b.rect);
}

// A frame that fills whatever back buffer the device has, with its size written in it.
std::optional<rig::Image> DrawFrame(SurfaceImpl& screen, int width, int height, const char* state,
                                    COLORREF backdrop)
{
    if (screen.BeginRender(1, backdrop) != 1) return std::nullopt;
    COLORREF corners[4] = {RGB(255, 80, 40), RGB(250, 210, 40), RGB(40, 160, 255), RGB(150, 60, 230)};
    screen.FillGradient(width / 8, height / 8, width * 3 / 4, height * 3 / 4, corners, 0);
    char text[64];
    std::snprintf(text, sizeof text, "%s\n%d x %d", state, width, height);
    const Font font(height / 8, FW_BOLD);
    RECT box{0, height * 3 / 8, width, height};
    screen.DrawTextRect(text, -1, &box, DT_CENTER, RGB(255, 255, 255), font.get(), 0, 0, 0, 0, 0, 0, 0);
    screen.EndRender();
    // Read before presenting, since a present may leave the back buffer's contents undefined.
    std::optional<rig::Image> image = rig::ReadBackBuffer(DriverInfoOf(screen).device);
    screen.PresentFrame();
    rig::PumpMessages();
    return image;
}

}  // namespace

std::optional<FullScreenRound> SwitchToFullScreenAndBack(SurfaceImpl& screen, HWND window)
{
    // The state and the client size must be taken before the switch changes them; the second frame
    // is drawn at this client size.
    const WindowState before = StateOf(window);
    RECT client{};
    GetClientRect(window, &client);
    const int displayWidth = GetSystemMetrics(SM_CXSCREEN);
    const int displayHeight = GetSystemMetrics(SM_CYSCREEN);
    if (screen.EnterFullScreen(window, displayWidth, displayHeight, 32) != 1) return std::nullopt;
    rig::PumpMessages();
    // A missing frame is not acted on until the end, so the screen still leaves full screen when
    // the read-back fails.
    std::optional<rig::Image> full = DrawFrame(screen, displayWidth, displayHeight, "full screen", RGB(20, 40, 90));

    const bool left = screen.LeaveFullScreen(window) != 0;
    rig::PumpMessages();
    // Compared only after the messages are pumped, so that changes still waiting in the queue have
    // reached the window.
    const bool restored = left && StateOf(window) == before;
    // The device went windowed before the window had its rectangle back: the host's
    // resize check gives the back buffer the window's size again.
    screen.ResetIfWindowResized();
    std::optional<rig::Image> windowed =
        DrawFrame(screen, client.right, client.bottom, "windowed again", RGB(20, 70, 40));
    // Both frames are required, but a window that came back different is no failure here: the
    // result carries it as `restored`.
    if (!full || !windowed) return std::nullopt;
    return FullScreenRound{*std::move(full), *std::move(windowed), restored};
}

}  // namespace sheet
