// The pre-transformed, coloured vertex of every fill and line.
#pragma once

#include <cstddef>
#include <cstdint>

struct TlVertex {
    float x;
    float y;
    float z;
    float rhw;
    std::uint32_t diffuse;  // 0xAARRGGBB
    float u;
    float v;
};

// Position with reciprocal w, diffuse colour, one texture coordinate set.
inline constexpr std::uint32_t kTlVertexFormat = 0x144;

static_assert(sizeof(TlVertex) == 28);
static_assert(offsetof(TlVertex, diffuse) == 16);
static_assert(offsetof(TlVertex, v) == 24);

constexpr TlVertex MakeTlVertex(int x, int y, float z, std::uint32_t colour)
{
    return {static_cast<float>(x), static_cast<float>(y), z, 1.0f, colour, 0.0f, 0.0f};
}
