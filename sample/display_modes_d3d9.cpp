// Direct3D 9 lists modes per format: the three the host knows.
#include <d3d9.h>

#include "sample/display_modes.h"

// `object` must be an IDirect3D9, since the cast checks nothing. The modes come out grouped by
// format, with depths 15, 16 and then 32, and a size offered in several formats appears once for
// each.
std::vector<DisplayModeInfo> ListDisplayModes(void* object)
{
    auto* direct3D = static_cast<IDirect3D9*>(object);
    std::vector<DisplayModeInfo> modes;
    for (const D3DFORMAT format : {D3DFMT_X1R5G5B5, D3DFMT_R5G6B5, D3DFMT_X8R8G8B8}) {
        // A format without modes counts 0 and adds nothing.
        const UINT count = direct3D->GetAdapterModeCount(0, format);
        for (UINT i = 0; i < count; ++i) {
            D3DDISPLAYMODE mode{};
            if (SUCCEEDED(direct3D->EnumAdapterModes(0, format, i, &mode)))
                modes.push_back({static_cast<std::int32_t>(mode.Width),
                                 static_cast<std::int32_t>(mode.Height), DepthOfFormat(mode.Format)});
        }
    }
    return modes;
}
