// Plain visible windows of a chosen client size for the tests. Top-level ones are
// borderless and shown without activation: Wine then leaves them to no window manager,
// and destroying one does not wait two seconds for a manager that Xvfb lacks.
#include "rig/rig.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

constexpr const char* kClassName = "RigTestWindow";

// Windows keeps framed windows above a minimum size; tests want small ones too.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETMINMAXINFO) {
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {1, 1};
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterClassOnce()
{
    static const bool registered = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = WindowProcedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassA(&windowClass) != 0;
    }();
    (void)registered;
}

SIZE OuterSize(HWND window, int clientWidth, int clientHeight)
{
    RECT rect{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
    return {rect.right - rect.left, rect.bottom - rect.top};
}

HWND Create(HWND parent, DWORD style, int x, int y, int clientWidth, int clientHeight)
{
    RegisterClassOnce();
    HWND window = CreateWindowExA(0, kClassName, "rig", style, x, y, clientWidth, clientHeight, parent, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (window == nullptr) return nullptr;
    const SIZE outer = OuterSize(window, clientWidth, clientHeight);
    SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    PumpMessages();
    return window;
}

}  // namespace

Window::Window(int clientWidth, int clientHeight)
    : handle_(Create(nullptr, WS_POPUP, 0, 0, clientWidth, clientHeight))
{
}

Window::Window(HWND parent, int x, int y, int clientWidth, int clientHeight)
    : handle_(Create(parent, WS_CHILD | WS_VISIBLE, x, y, clientWidth, clientHeight))
{
}

Window::~Window()
{
    if (handle_ != nullptr) DestroyWindow(handle_);
    PumpMessages();
}

void Window::ResizeClient(int clientWidth, int clientHeight)
{
    const SIZE outer = OuterSize(handle_, clientWidth, clientHeight);
    SetWindowPos(handle_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace rig
