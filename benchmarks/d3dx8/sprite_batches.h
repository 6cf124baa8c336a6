// One side of the sprite benchmark: a device on its own window that draws frames of
// one batch of quads. No Direct3D header here: each side has its own translation unit.
#pragma once

#include <memory>

namespace sprite_benchmark {

inline constexpr unsigned kQuads = 10000;
inline constexpr unsigned kQuadSize = 32;
inline constexpr unsigned kTargetWidth = 640, kTargetHeight = 480;

class SpriteBatches {
public:
    virtual ~SpriteBatches() = default;
    virtual bool ready() const = 0;
    // Clears, draws kQuads quads in one sprite batch, presents.
    virtual void drawFrame() = 0;
};

std::unique_ptr<SpriteBatches> makeD3d8Batches();
std::unique_ptr<SpriteBatches> makeD3d9Batches();

// The same scattered positions and colours on both sides.
struct QuadPlace {
    float x, y;
    unsigned colour;
};
QuadPlace quadPlace(unsigned index);

// The quad's texture on both sides, half transparent: `pitch` bytes from row to row.
void fillQuadTexels(void* texels, int pitch);

}  // namespace sprite_benchmark
