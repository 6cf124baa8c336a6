// Direct3D 8 lists every mode of the adapter at once.
#include <d3d8.h>

#include "sample/display_modes.h"

// `object` must be an IDirect3D8, since the cast checks nothing. Refresh rates are dropped, so one
// size and depth can appear several times.
std::vector<DisplayModeInfo> ListDisplayModes(void* object)
{
    auto* direct3D = static_cast<IDirect3D8*>(object);
    std::vector<DisplayModeInfo> modes;
    const UINT count = direct3D->GetAdapterModeCount(0);
    for (UINT i = 0; i < count; ++i) {
        D3DDISPLAYMODE mode{};
        // A mode that cannot be read is skipped, so the list may be shorter than the count.
        if (SUCCEEDED(direct3D->EnumAdapterModes(0, i, &mode)))
            modes.push_back({static_cast<std::int32_t>(mode.Width),
                             static_cast<std::int32_t>(mode.Height), DepthOfFormat(mode.Format)});
    }
    return modes;
}
