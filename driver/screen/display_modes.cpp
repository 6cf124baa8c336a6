// The adapter's display modes, handed to the host's callback one at a time.
#include "driver/api/display_api.h"
#include "driver/module/direct3d_registry.h"
#include "driver/screen/display_depth.h"
#include "driver/screen/screen_surface.h"

// Every mode the adapter lists is reported, modes that differ only in refresh rate
// included; the record lives for one callback call. A null callback has nobody to
// report to.
void ScreenSurface::EnumDisplayModes(DisplayModeCallback callback, std::uint32_t user)
{
    if (callback == nullptr) return;
    api::Direct3D* direct3D = registry::GetThreadDirect3D(nullptr);
    if (direct3D == nullptr) return;
    for (const D3DFORMAT list : api::kDisplayModeLists) {
        const UINT count = api::DisplayModeCount(direct3D, list);
        for (UINT index = 0; index < count; ++index) {
            api::DisplayMode mode{};
            if (FAILED(api::DisplayModeAt(direct3D, list, index, &mode))) continue;
            DisplayModeInfo info{static_cast<std::int32_t>(mode.Width),
                                 static_cast<std::int32_t>(mode.Height), FormatToDepth(mode.Format)};
            if (callback(&info, user) == 0) return;
        }
    }
}
