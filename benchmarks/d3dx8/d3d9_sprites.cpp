/*
 * Draws the same kQuads textured quads per frame as the Direct3D 8 side, through D3DX9's sprite.
 * After opening the batch it overrides some of the sprite's filter and alpha-test states, so that
 * the two sides are compared on like work. The constructor makes sprite and texture once, and
 * ready() must hold before drawFrame.
 */
#include <d3d9.h>
#include <d3dx9.h>

#include "d3d9_frame_device.h"
#include "sprite_batches.h"

namespace sprite_benchmark {

namespace {

class D3d9Batches final : public SpriteBatches {
public:
    D3d9Batches() : frame_("d3dx9 sprites", kTargetWidth, kTargetHeight)
    {
        if (!frame_.ready()) return;
        D3DXCreateSprite(frame_.device(), &sprite_);
        D3DXCreateTexture(frame_.device(), kQuadSize, kQuadSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                          &texture_);
        if (!texture_) return;
        D3DLOCKED_RECT locked;
        texture_->LockRect(0, &locked, nullptr, 0);
        fillQuadTexels(locked.pBits, locked.Pitch);
        texture_->UnlockRect(0);
    }
    ~D3d9Batches() override
    {
        // This body runs before frame_ is destroyed, so both are released while the device still
        // exists.
        if (texture_) texture_->Release();
        if (sprite_) sprite_->Release();
    }

    bool ready() const override { return sprite_ && texture_; }

    void drawFrame() override
    {
        IDirect3DDevice9* device = frame_.device();
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        sprite_->Begin(D3DXSPRITE_ALPHABLEND);
        // Repeated every frame, since each Begin sets the sprite's states anew and End restores
        // those from before it. It has to come before the first Draw, so that no quad can be drawn
        // with the old states.
        matchOurSpriteStates();
        for (unsigned i = 0; i < kQuads; ++i) {
            const QuadPlace place = quadPlace(i);
            // D3DX9 places sprites in three dimensions, hence the zero depth. With a null centre,
            // the position is that of the quad's top-left corner, like the translation on the
            // Direct3D 8 side.
            const D3DXVECTOR3 position(place.x, place.y, 0.0f);
            sprite_->Draw(texture_, nullptr, nullptr, &position, place.colour);
        }
        sprite_->End();
        device->EndScene();
        frame_.readBackAndPresent();
    }

private:
    // This D3DX9 sprite filters anisotropically and alpha-tests; ours filters linearly
    // and only blends. Its Begin has set its states, so these replace them.
    void matchOurSpriteStates()
    {
        IDirect3DDevice9* device = frame_.device();
        device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        // The texture has a single level, so there is nothing to filter between.
        device->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
        device->SetSamplerState(0, D3DSAMP_MAXANISOTROPY, 1);
        device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    }

    d3dx_benchmark::D3d9FrameDevice frame_;
    ID3DXSprite* sprite_ = nullptr;
    IDirect3DTexture9* texture_ = nullptr;
};

}  // namespace

std::unique_ptr<SpriteBatches> makeD3d9Batches()
{
    return std::make_unique<D3d9Batches>();
}

}  // namespace sprite_benchmark
