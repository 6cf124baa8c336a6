#include "driver/screen/coloured_primitives.h"

#include "driver/screen/screen_surface.h"

void DrawColouredPrimitives(ScreenSurface& screen, D3DPRIMITIVETYPE type,
                            unsigned primitiveCount, std::span<const TlVertex> vertices)
{
    // The colours are opaque: with blending on or off the pixels take them.
    if (screen.alphaBlendState) {
        screen.SetSrcBlendThroughCache(D3DBLEND_SRCALPHA);
        screen.SetDestBlendThroughCache(D3DBLEND_INVSRCALPHA);
    }
    api::Device* device = screen.device;
    const api::ScopedVertexFormat format(device, kTlVertexFormat);
    api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    device->DrawPrimitiveUP(type, primitiveCount, vertices.data(), sizeof(TlVertex));
    api::SetStageState(device, 0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    api::SetStageState(device, 0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
}
