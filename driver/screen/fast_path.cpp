// A draw that needs no transparency, colour, ink or tiling is copied surface to surface.
#include "driver/api/com_reference.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/textured_draw.h"

namespace {

constexpr int kPointFilter = 1;  // D3DTEXF_POINT

}  // namespace

bool CopyToRenderTarget(ScreenSurface& screen, const TexturedDraw& draw)
{
    ComReference<api::Surface> target;
    if (FAILED(api::GetRenderTarget(screen.device, target.Out()))) return false;
    ComReference<api::Surface> level;
    if (FAILED(draw.texture->GetSurfaceLevel(0, level.Out()))) return false;
    // The copy lands at once: sprites queued before it must not land over it later.
    screen.FlushSpriteBatch();
    const RECT destination{draw.dx, draw.dy, draw.dx + draw.dw, draw.dy + draw.dh};
    const HRESULT result = api::CopyRectangle(screen.device, level.Get(), draw.source, target.Get(),
                                              destination, draw.scaled ? draw.filter : kPointFilter);
    level.Reset();
    target.Reset();
    return SUCCEEDED(result);
}
