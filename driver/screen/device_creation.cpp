// Creating a screen's device, or resetting the one it has, and putting it into the
// drawing state every other operation relies on.
#include "driver/screen/screen_surface.h"
#include "driver/screen/window_metrics.h"

namespace {

constexpr DWORD kBehaviourFlags = D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_MULTITHREADED;
constexpr int kMinimumTextureLimit = 1024;

std::uint32_t CurrentDisplayFormat(api::Direct3D* direct3D)
{
    api::DisplayMode mode{};
    if (FAILED(direct3D->GetAdapterDisplayMode(0, &mode))) return D3DFMT_UNKNOWN;
    return mode.Format;
}

}  // namespace

int ScreenSurface::CreateOrResetDevice(api::Direct3D* direct3D, HWND target)
{
    // Direct3D refuses a reset while default-pool resources are alive, so they go first. The
    // device pointer survives this and selects Reset over CreateDevice below.
    if (device != nullptr) ReleaseDeviceResources();

    const HWND topLevel = TopLevelAncestor(target);
    api::PresentSettings settings;
    settings.fullScreen = fullScreen;
    settings.deviceWindow = target;
    settings.depthBuffer = depthBufferEnabled;
    settings.vsync = vsync;
    if (fullScreen) {
        settings.width = fullScreenWidth;
        settings.height = fullScreenHeight;
        settings.format = fullScreenFormat;
        // Exclusive full screen needs a top-level window, so a child target hands presentation to
        // its ancestor and is hidden.
        if (topLevel != target) {
            settings.deviceWindow = topLevel;
            ShowWindow(target, SW_HIDE);
        }
    } else {
        // A windowed back buffer follows the desktop's format; if the mode cannot be read, the
        // format is D3DFMT_UNKNOWN.
        settings.format = CurrentDisplayFormat(direct3D);
    }
    api::PresentParameters parameters = api::MakePresentParameters(settings);

    // The flag is up only during the reset or creation call, and is lowered before the result is
    // tested so that a failure does not leave it set.
    resetting = true;
    HRESULT result;
    if (device != nullptr) {
        result = device->Reset(&parameters);
    } else {
        api::Device* created = nullptr;
        result = direct3D->CreateDevice(0, D3DDEVTYPE_HAL, topLevel, kBehaviourFlags, &parameters,
                                        &created);
        // The member is assigned only on success, so after a failed creation it stays null and the
        // next call creates again.
        if (SUCCEEDED(result)) device = created;
    }
    resetting = false;
    if (FAILED(result)) return 0;

    // Caps that cannot be read count as a device that offers nothing beyond the minimum.
    api::Caps caps{};
    device->GetDeviceCaps(&caps);
    pixelShaderVersion = caps.PixelShaderVersion;
    maxTextureWidth = static_cast<int>(caps.MaxTextureWidth);
    maxTextureHeight = static_cast<int>(caps.MaxTextureHeight);
    // Caps left at zero give 1024 here, while a reported 4096 stays. Uploads larger than these
    // limits are refused.
    if (maxTextureWidth < kMinimumTextureLimit) maxTextureWidth = kMinimumTextureLimit;
    if (maxTextureHeight < kMinimumTextureLimit) maxTextureHeight = kMinimumTextureLimit;

    ApplyDrawingStates(caps);

    // With a null target the window and its recorded size stay as they were.
    if (target != nullptr) {
        window = target;
        const WindowSize size = OuterSize(target);
        windowWidth = size.width;
        windowHeight = size.height;
    }
    api::Sprite* made = nullptr;
    // The old sprite went with the other resources, so each successful pass makes a new one. A
    // failure here does not change the answer of 1.
    if (SUCCEEDED(api::CreateSprite(device, &made))) sprite = made;
    deviceLost = false;
    return 1;
}
