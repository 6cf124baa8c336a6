// ID3DXSprite: quads queued between Begin and End, drawn at End in call order.
#include <new>

#include "com_ref.h"
#include "d3dx8.h"
#include "open_sprites.h"
#include "quad_geometry.h"
#include "ref_counted.h"
#include "sprite_batch.h"
#include "sprite_state.h"

namespace d3dx8 {

namespace {

constexpr std::size_t kMostQueuedQuads = 4096;

class Sprite final : public RefCounted<ID3DXSprite>, private QueuedDrawing {
public:
    explicit Sprite(IDirect3DDevice8* device) : device_(ComRef<IDirect3DDevice8>::share(device)) {}
    ~Sprite() override
    {
        if (begun_) unregisterOpenSprite(*this);
    }

    HRESULT STDMETHODCALLTYPE Begin() override
    {
        if (begun_) return D3DERR_INVALIDCALL;
        // End puts back the texture bound here, as a sprite that saves the device state
        // does: the batch's last texture is not left bound.
        device_->GetTexture(0, stageZero_.put());
        applySpriteState(device_.get());
        begun_ = true;
        registerOpenSprite(*this);
        return D3D_OK;
    }

    HRESULT STDMETHODCALLTYPE Draw(IDirect3DTexture8* texture, const RECT* source,
                                   const D3DXVECTOR2* scaling, const D3DXVECTOR2* rotationCentre,
                                   FLOAT rotation, const D3DXVECTOR2* translation,
                                   D3DCOLOR colour) override
    {
        if (!texture) return D3DERR_INVALIDCALL;
        if (!begun_) {
            // Outside a batch the quad is drawn at once, in the sprite's state.
            if (const HRESULT result = Begin(); FAILED(result)) return result;
            const HRESULT result = Draw(texture, source, scaling, rotationCentre, rotation,
                                        translation, colour);
            End();
            return result;
        }
        float width, height;
        if (!batch_.textureSize(texture, width, height)) {
            D3DSURFACE_DESC level;
            if (FAILED(texture->GetLevelDesc(0, &level))) return D3DERR_INVALIDCALL;
            width = static_cast<float>(level.Width);
            height = static_cast<float>(level.Height);
        }
        QuadPlacement placement{};
        if (source) {
            placement.left = static_cast<float>(source->left);
            placement.top = static_cast<float>(source->top);
            placement.right = static_cast<float>(source->right);
            placement.bottom = static_cast<float>(source->bottom);
        } else {
            placement.right = width;
            placement.bottom = height;
        }
        placement.textureWidth = width;
        placement.textureHeight = height;
        if (scaling) {
            placement.scaleX = scaling->x;
            placement.scaleY = scaling->y;
        }
        if (rotationCentre) {
            placement.centreX = rotationCentre->x;
            placement.centreY = rotationCentre->y;
        }
        placement.rotation = rotation;
        if (translation) {
            placement.translateX = translation->x;
            placement.translateY = translation->y;
        }
        placement.colour = colour;
        // At most one open sprite of a device holds queued quads, so batches never
        // interleave and the device draws in call order.
        if (batch_.empty()) drawQueuedSprites(device_.get(), this);
        batch_.add(texture, width, height, placeQuad(placement));
        // A batch drawn early draws as it would at the end: the states do not change
        // while quads are queued. So a host's tiling of millions of quads never needs
        // more memory than this.
        if (batch_.size() >= kMostQueuedQuads) drawQueued();
        return D3D_OK;
    }

    HRESULT STDMETHODCALLTYPE End() override
    {
        if (!begun_) return D3DERR_INVALIDCALL;
        drawQueued();
        device_->SetTexture(0, stageZero_.get());
        stageZero_.reset();
        begun_ = false;
        unregisterOpenSprite(*this);
        return D3D_OK;
    }

private:
    IDirect3DDevice8* queueDevice() const override { return device_.get(); }

    void drawQueued() override
    {
        batch_.draw(device_.get());
    }

    ComRef<IDirect3DDevice8> device_;
    ComRef<IDirect3DBaseTexture8> stageZero_;
    bool begun_ = false;
    SpriteBatch batch_;
};

}  // namespace

}  // namespace d3dx8

HRESULT WINAPI D3DXCreateSprite(IDirect3DDevice8* device, ID3DXSprite** sprite)
{
    if (!sprite) return D3DERR_INVALIDCALL;
    *sprite = nullptr;
    if (!device) return D3DERR_INVALIDCALL;
    *sprite = new (std::nothrow) d3dx8::Sprite(device);
    return *sprite ? D3D_OK : E_OUTOFMEMORY;
}
