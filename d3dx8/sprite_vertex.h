// The vertex of every quad the layer draws: pre-transformed position, diffuse colour
// and one pair of texture coordinates.
#pragma once

#include <d3d8.h>

namespace d3dx8 {

struct SpriteVertex {
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};

inline constexpr DWORD kSpriteVertexFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// Quad corners in the order top-left, top-right, bottom-left, bottom-right.
struct Quad {
    SpriteVertex corners[4];
};

}  // namespace d3dx8
