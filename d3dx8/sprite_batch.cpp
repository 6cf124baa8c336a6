/*
 * Queues quads in call order and draws them with one indexed call per run of equal textures, split
 * where 16-bit indices run out. Quads are never sorted by texture, because blending depends on
 * their order. Each run holds a reference to its texture until the batch is cleared.
 */
#include "sprite_batch.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace d3dx8 {

namespace {

// 16-bit indices reach 65536 vertices: 16384 quads per draw call.
constexpr unsigned kQuadsPerCall = 16384;

using QuadIndices = std::array<std::uint16_t, kQuadsPerCall * 6>;

// Two triangles per quad over the corners top-left, top-right, bottom-left, bottom-right.
const QuadIndices& quadIndices()
{
    // Built once, on first use, and shared by all batches. The last quad, 16383, starts at vertex
    // 65532 and ends at 65535, the highest 16-bit index.
    static const QuadIndices indices = [] {
        QuadIndices list{};
        for (unsigned quad = 0; quad < kQuadsPerCall; ++quad) {
            const auto first = static_cast<std::uint16_t>(quad * 4);
            const std::uint16_t corners[6] = {0, 1, 2, 2, 1, 3};
            for (unsigned i = 0; i < 6; ++i)
                list[quad * 6 + i] = static_cast<std::uint16_t>(first + corners[i]);
        }
        return list;
    }();
    return indices;
}

}  // namespace

bool SpriteBatch::textureSize(IDirect3DTexture8* texture, float& width, float& height) const
{
    if (runs_.empty() || runs_.back().texture.get() != texture) return false;
    width = runs_.back().width;
    height = runs_.back().height;
    return true;
}

void SpriteBatch::add(IDirect3DTexture8* texture, float width, float height, const Quad& quad)
{
    // Only a change of texture opens a run: textures A, A, B, A make three runs, starting at quads
    // 0, 2 and 3.
    if (runs_.empty() || runs_.back().texture.get() != texture)
        runs_.push_back(Run{ComRef<IDirect3DTexture8>::share(texture), width, height,
                            static_cast<unsigned>(quads_.size()), 0});
    quads_.push_back(quad);
    ++runs_.back().quadCount;
}

void SpriteBatch::draw(IDirect3DDevice8* device)
{
    if (runs_.empty()) return;
    const QuadIndices& indices = quadIndices();
    device->SetVertexShader(kSpriteVertexFormat);
    for (const Run& run : runs_) {
        device->SetTexture(0, run.texture.get());
        // A run of 20000 quads takes two calls, of 16384 and 3616. The vertex pointer moves on by
        // the quads done, so each call can use the same indices from 0.
        for (unsigned done = 0; done < run.quadCount;) {
            const unsigned count = std::min(kQuadsPerCall, run.quadCount - done);
            device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, count * 4, count * 2,
                                           indices.data(), D3DFMT_INDEX16,
                                           &quads_[run.firstQuad + done], sizeof(SpriteVertex));
            done += count;
        }
    }
    // Unbinds the last texture before clear drops the batch's references to it.
    device->SetTexture(0, nullptr);
    clear();
}

void SpriteBatch::clear()
{
    runs_.clear();
    quads_.clear();
}

}  // namespace d3dx8
