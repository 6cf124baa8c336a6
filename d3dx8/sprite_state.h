// The device state in which sprites draw.
#pragma once

#include <d3d8.h>

namespace d3dx8 {

// Alpha blending SRCALPHA / INVSRCALPHA, stage 0 modulating texture and diffuse
// colour and alpha with linear filters and clamped addressing, stage 1 off, no
// culling, the sprite vertex format and no pixel shader. Render states such as
// alpha test, depth and fog stay as the caller set them.
void applySpriteState(IDirect3DDevice8* device);

// Stage 0 modulating texture and diffuse colour, the sprite vertex format: what any
// quad of the layer needs, without touching blend, filter or shader state.
void applyQuadStageState(IDirect3DDevice8* device);

}  // namespace d3dx8
