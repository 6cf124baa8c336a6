// Turning the top-level window into a full-screen pop-up of the size the host asks for,
// and back. The window functions' results are not tested: the window follows as well
// as it can, the device is what the host draws with.
#include "driver/module/direct3d_registry.h"
#include "driver/screen/display_depth.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/window_metrics.h"

namespace {

constexpr LONG kFullScreenStyle = static_cast<LONG>(WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);

}  // namespace

int ScreenSurface::EnterFullScreen(HWND target, int width, int height, int depth)
{
    ScreenSurface* current = nullptr;
    api::Direct3D* direct3D = registry::GetThreadDirect3D(&current);
    if (direct3D == nullptr || target == nullptr || fullScreen) return 0;

    topWindow = TopLevelAncestor(target);
    savedWindowStyle = GetWindowLongA(topWindow, GWL_STYLE);
    savedWindowRect = {};
    GetWindowRect(topWindow, &savedWindowRect);
    fullScreen = true;
    fullScreenWidth = width;
    fullScreenHeight = height;
    fullScreenFormat = DepthToFormat(depth);

    SetWindowLongA(topWindow, GWL_STYLE, kFullScreenStyle);
    SetWindowPos(topWindow, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_SHOWWINDOW);
    if (target != topWindow) {
        savedChildStyle = GetWindowLongA(target, GWL_STYLE);
        if (savedChildStyle & WS_VISIBLE) ShowWindow(target, SW_HIDE);
    }
    ResetForDisplayMode(direct3D, current, target);
    return 1;
}

// The device goes back to windowed mode before the window gets its style and
// rectangle back, so the window is never restored around a full-screen device.
int ScreenSurface::LeaveFullScreen(HWND target)
{
    ScreenSurface* current = nullptr;
    api::Direct3D* direct3D = registry::GetThreadDirect3D(&current);
    if (direct3D == nullptr || topWindow == nullptr || !fullScreen) return 0;

    fullScreen = false;
    ResetForDisplayMode(direct3D, current, current != nullptr ? target : window);
    if (target != topWindow && (savedChildStyle & WS_VISIBLE)) ShowWindow(target, SW_SHOWNORMAL);
    SetWindowLongA(topWindow, GWL_STYLE, savedWindowStyle);
    const RECT& rect = savedWindowRect;
    const int restored = SetWindowPos(topWindow, nullptr, rect.left, rect.top,
                                      rect.right - rect.left, rect.bottom - rect.top, SWP_NOZORDER);
    topWindow = nullptr;
    return restored;
}

// The thread's current screen draws the frames, so it takes this screen's state and
// has its device reset; a thread without one resets this screen's own device.
void ScreenSurface::ResetForDisplayMode(api::Direct3D* direct3D, ScreenSurface* current,
                                        HWND target)
{
    if (current == nullptr) {
        CreateOrResetDevice(direct3D, target);
        return;
    }
    current->CopyFullScreenState(this);
    current->CreateOrResetDevice(direct3D, target);
}

// The child's style and the vertical-sync flag stay with each screen.
void ScreenSurface::CopyFullScreenState(ScreenSurface* from)
{
    if (from == nullptr || from == this) return;
    topWindow = from->topWindow;
    fullScreen = from->fullScreen;
    savedWindowRect = from->savedWindowRect;
    savedWindowStyle = from->savedWindowStyle;
    fullScreenWidth = from->fullScreenWidth;
    fullScreenHeight = from->fullScreenHeight;
    fullScreenFormat = from->fullScreenFormat;
}
