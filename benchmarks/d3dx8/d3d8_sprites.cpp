/*
 * Draws kQuads copies of one small texture per frame in a single batch of the D3DX8 layer's
 * sprite. Texels, positions and colours come from helpers the Direct3D 9 side also calls, so both
 * submit the same quads. The constructor prepares everything, and drawFrame may run once ready()
 * is true.
 */
#include <d3d8.h>

#include "d3d8_frame_device.h"
#include "d3dx8/com_ref.h"
#include "d3dx8/d3dx8.h"
#include "sprite_batches.h"

namespace sprite_benchmark {

namespace {

using d3dx8::ComRef;

class D3d8Batches final : public SpriteBatches {
public:
    D3d8Batches() : frame_("d3dx8 sprites", kTargetWidth, kTargetHeight)
    {
        if (!frame_.ready()) return;
        D3DXCreateSprite(frame_.device(), sprite_.put());
        // One mip level, in the managed pool so that the texture can be locked and filled
        // directly.
        D3DXCreateTexture(frame_.device(), kQuadSize, kQuadSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                          texture_.put());
        if (!texture_) return;
        D3DLOCKED_RECT locked;
        texture_->LockRect(0, &locked, nullptr, 0);
        // The pitch goes along because a locked row may be longer than its texels.
        fillQuadTexels(locked.pBits, locked.Pitch);
        texture_->UnlockRect(0);
    }
    ~D3d8Batches() override
    {
        texture_.reset();
        sprite_.reset();
    }

    bool ready() const override { return sprite_ && texture_; }

    void drawFrame() override
    {
        IDirect3DDevice8* device = frame_.device();
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        sprite_->Begin();
        for (unsigned i = 0; i < kQuads; ++i) {
            const QuadPlace place = quadPlace(i);
            const D3DXVECTOR2 translation{place.x, place.y};
            // The null arguments leave the whole texture, unscaled and unturned; each quad differs
            // only in place and colour.
            sprite_->Draw(texture_.get(), nullptr, nullptr, nullptr, 0, &translation, place.colour);
        }
        sprite_->End();
        device->EndScene();
        frame_.readBackAndPresent();
    }

private:
    d3dx_benchmark::D3d8FrameDevice frame_;
    ComRef<ID3DXSprite> sprite_;
    ComRef<IDirect3DTexture8> texture_;
};

}  // namespace

std::unique_ptr<SpriteBatches> makeD3d8Batches()
{
    return std::make_unique<D3d8Batches>();
}

}  // namespace sprite_benchmark
