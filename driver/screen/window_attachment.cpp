// Attaching a window, the device hand-over between screens of one window, and the
// resets the host asks for.
#include "driver/module/direct3d_registry.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/window_metrics.h"

HWND registry::WindowOf(const ScreenSurface* screen)
{
    return screen->window;
}

int ScreenSurface::AttachWindow(HWND target)
{
    if (SurfaceImpl::AttachWindow(target) == 0) return 0;
    api::Direct3D* direct3D = registry::GetThreadDirect3D(nullptr);
    if (direct3D == nullptr) return 0;
    if (device != nullptr && deviceLost) return CreateOrResetDevice(direct3D, target);
    if (target == window) {
        if (OuterSize(target) == WindowSize{windowWidth, windowHeight}) return 1;
        return CreateOrResetDevice(direct3D, target);
    }
    ScreenSurface* other = registry::FindScreenForWindow(direct3D, target);
    if (other == nullptr) return CreateOrResetDevice(direct3D, target);
    TakeOverDevice(*other, target);
    if (fullScreen || (width == other->width && height == other->height)) {
        const WindowSize size = OuterSize(target);
        windowWidth = size.width;
        windowHeight = size.height;
        return 1;
    }
    return CreateOrResetDevice(direct3D, target);
}

// The device moves with what was made for it alone; fonts, effect records, callbacks
// and scene state stay with their screens. A device this screen held before is let go
// first, with what was made on it.
void ScreenSurface::TakeOverDevice(ScreenSurface& from, HWND target)
{
    if (device != nullptr) {
        ReleaseDeviceResources();
        ReleaseDevice();
    }
    device = from.device;
    sprite = from.sprite;
    grayscaleEffect = from.grayscaleEffect;
    invertEffect = from.invertEffect;
    from.device = nullptr;
    from.sprite = nullptr;
    from.grayscaleEffect = nullptr;
    from.invertEffect = nullptr;

    maxTextureWidth = from.maxTextureWidth;
    maxTextureHeight = from.maxTextureHeight;
    pixelShaderVersion = from.pixelShaderVersion;
    textureFilter = from.textureFilter;
    alphaBlendState = from.alphaBlendState;
    filterState = from.filterState;
    srcBlendState = from.srcBlendState;
    destBlendState = from.destBlendState;

    window = target;
    from.window = nullptr;
    from.windowWidth = 0;
    from.windowHeight = 0;
}

void ScreenSurface::ResetIfWindowResized()
{
    api::Direct3D* direct3D = registry::GetThreadDirect3D(nullptr);
    if (direct3D == nullptr || window == nullptr) return;
    if (OuterSize(window) != WindowSize{windowWidth, windowHeight})
        CreateOrResetDevice(direct3D, window);
}

int ScreenSurface::ResetDevice()
{
    // A screen never attached has no window to present to: Windows makes no device for
    // it, so none is asked for.
    if (window == nullptr) return 0;
    api::Direct3D* direct3D = registry::GetThreadDirect3D(nullptr);
    if (direct3D == nullptr) return 0;
    return CreateOrResetDevice(direct3D, window);
}

void ScreenSurface::EnableDepthBuffer(int)
{
    if (depthBufferEnabled) return;
    depthBufferEnabled = true;
    ResetDevice();
}
