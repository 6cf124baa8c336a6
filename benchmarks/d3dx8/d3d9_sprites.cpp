#include <d3d9.h>
#include <d3dx9.h>

#include "sprite_batches.h"
#include "tests/d3dx8/framed_window.h"
#include "tests/d3dx8/windowed_parameters.h"

namespace sprite_benchmark {

namespace {

template <typename T>
void release(T*& object)
{
    if (object) object->Release();
    object = nullptr;
}

class D3d9Batches final : public SpriteBatches {
public:
    D3d9Batches()
    {
        window_ = d3dx8_test::createFramedWindow("d3dx9 sprites", kTargetWidth, kTargetHeight, true);
        direct3D_ = Direct3DCreate9(D3D_SDK_VERSION);
        if (!direct3D_) return;
        D3DPRESENT_PARAMETERS parameters =
            d3dx8_test::windowedParameters<D3DPRESENT_PARAMETERS>(window_, kTargetWidth, kTargetHeight);
        parameters.PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
        if (FAILED(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                           D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, &device_)))
            return;
        D3DXCreateSprite(device_, &sprite_);
        D3DXCreateTexture(device_, kQuadSize, kQuadSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                          &texture_);
        if (!texture_) return;
        D3DLOCKED_RECT locked;
        texture_->LockRect(0, &locked, nullptr, 0);
        fillQuadTexels(locked.pBits, locked.Pitch);
        texture_->UnlockRect(0);
        device_->CreateOffscreenPlainSurface(kTargetWidth, kTargetHeight, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM,
                                             &frameCopy_, nullptr);
    }
    ~D3d9Batches() override
    {
        release(frameCopy_);
        release(texture_);
        release(sprite_);
        release(device_);
        release(direct3D_);
        if (window_) DestroyWindow(window_);
    }

    bool ready() const override { return sprite_ && texture_ && frameCopy_; }

    void drawFrame() override
    {
        device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device_->BeginScene();
        sprite_->Begin(D3DXSPRITE_ALPHABLEND);
        matchOurSpriteStates();
        for (unsigned i = 0; i < kQuads; ++i) {
            const QuadPlace place = quadPlace(i);
            const D3DXVECTOR3 position(place.x, place.y, 0.0f);
            sprite_->Draw(texture_, nullptr, nullptr, &position, place.colour);
        }
        sprite_->End();
        device_->EndScene();
        readBack();
        device_->Present(nullptr, nullptr, nullptr, nullptr);
    }

private:
    // This D3DX9 sprite filters anisotropically and alpha-tests; ours filters linearly
    // and only blends. Its Begin has set its states, so these replace them.
    void matchOurSpriteStates()
    {
        device_->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
        device_->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        device_->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
        device_->SetSamplerState(0, D3DSAMP_MAXANISOTROPY, 1);
        device_->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    }

    void readBack()
    {
        IDirect3DSurface9* backBuffer = nullptr;
        if (FAILED(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer))) return;
        device_->GetRenderTargetData(backBuffer, frameCopy_);
        backBuffer->Release();
        D3DLOCKED_RECT locked;
        if (FAILED(frameCopy_->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return;
        frameCopy_->UnlockRect();
    }

    HWND window_ = nullptr;
    IDirect3D9* direct3D_ = nullptr;
    IDirect3DDevice9* device_ = nullptr;
    ID3DXSprite* sprite_ = nullptr;
    IDirect3DTexture9* texture_ = nullptr;
    IDirect3DSurface9* frameCopy_ = nullptr;
};

}  // namespace

std::unique_ptr<SpriteBatches> makeD3d9Batches()
{
    return std::make_unique<D3d9Batches>();
}

}  // namespace sprite_benchmark
