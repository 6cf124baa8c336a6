/*
 * Answers questions about windows straight from Win32, remembering nothing between calls.
 */
#include "driver/screen/window_metrics.h"

HWND TopLevelAncestor(HWND window)
{
    HWND ancestor = window;
    // For a top-level popup GetParent gives the owner, so the climb can end at an owner window.
    for (HWND parent = GetParent(window); parent != nullptr; parent = GetParent(parent))
        ancestor = parent;
    return ancestor;
}

WindowSize OuterSize(HWND window)
{
    RECT rect{};
    if (!GetWindowRect(window, &rect)) return {};
    return {rect.right - rect.left, rect.bottom - rect.top};
}
