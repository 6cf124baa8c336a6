// Quads queued by a sprite, in call order, grouped into runs of one texture.
#pragma once

#include <vector>

#include "com_ref.h"
#include "sprite_vertex.h"

namespace d3dx8 {

class SpriteBatch {
public:
    // The texture's level-0 size, from the last run when it is the same texture.
    bool textureSize(IDirect3DTexture8* texture, float& width, float& height) const;
    void add(IDirect3DTexture8* texture, float width, float height, const Quad& quad);
    bool empty() const { return runs_.empty(); }
    std::size_t size() const { return quads_.size(); }
    // Draws every run with the device's current states and empties the batch.
    void draw(IDirect3DDevice8* device);
    void clear();

private:
    struct Run {
        ComRef<IDirect3DTexture8> texture;
        float width, height;
        unsigned firstQuad, quadCount;
    };
    std::vector<Run> runs_;
    std::vector<Quad> quads_;
};

}  // namespace d3dx8
