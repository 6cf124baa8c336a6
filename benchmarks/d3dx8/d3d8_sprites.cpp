#include <d3d8.h>

#include "d3dx8/com_ref.h"
#include "d3dx8/d3dx8.h"
#include "sprite_batches.h"
#include "tests/d3dx8/framed_window.h"
#include "tests/d3dx8/windowed_parameters.h"

namespace sprite_benchmark {

namespace {

using d3dx8::ComRef;

class D3d8Batches final : public SpriteBatches {
public:
    D3d8Batches()
    {
        window_ = d3dx8_test::createFramedWindow("d3dx8 sprites", kTargetWidth, kTargetHeight, true);
        direct3D_ = ComRef<IDirect3D8>::adopt(Direct3DCreate8(D3D_SDK_VERSION));
        if (!direct3D_) return;
        D3DPRESENT_PARAMETERS parameters =
            d3dx8_test::windowedParameters<D3DPRESENT_PARAMETERS>(window_, kTargetWidth, kTargetHeight);
        if (FAILED(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_,
                                           D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters,
                                           device_.put())))
            return;
        D3DXCreateSprite(device_.get(), sprite_.put());
        D3DXCreateTexture(device_.get(), kQuadSize, kQuadSize, 1, 0, D3DFMT_A8R8G8B8,
                          D3DPOOL_MANAGED, texture_.put());
        if (!texture_) return;
        D3DLOCKED_RECT locked;
        texture_->LockRect(0, &locked, nullptr, 0);
        fillQuadTexels(locked.pBits, locked.Pitch);
        texture_->UnlockRect(0);
        device_->CreateImageSurface(kTargetWidth, kTargetHeight, D3DFMT_X8R8G8B8, frameCopy_.put());
    }
    ~D3d8Batches() override
    {
        frameCopy_.reset();
        texture_.reset();
        sprite_.reset();
        device_.reset();
        direct3D_.reset();
        if (window_) DestroyWindow(window_);
    }

    bool ready() const override { return sprite_ && texture_ && frameCopy_; }

    void drawFrame() override
    {
        device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device_->BeginScene();
        sprite_->Begin();
        for (unsigned i = 0; i < kQuads; ++i) {
            const QuadPlace place = quadPlace(i);
            const D3DXVECTOR2 translation{place.x, place.y};
            sprite_->Draw(texture_.get(), nullptr, nullptr, nullptr, 0, &translation, place.colour);
        }
        sprite_->End();
        device_->EndScene();
        readBack();
        device_->Present(nullptr, nullptr, nullptr, nullptr);
    }

private:
    // This Wine's back buffers are not lockable: the frame is copied out first.
    void readBack()
    {
        ComRef<IDirect3DSurface8> backBuffer;
        if (FAILED(device_->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, backBuffer.put()))) return;
        device_->CopyRects(backBuffer.get(), nullptr, 0, frameCopy_.get(), nullptr);
        D3DLOCKED_RECT locked;
        if (FAILED(frameCopy_->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return;
        frameCopy_->UnlockRect();
    }

    HWND window_ = nullptr;
    ComRef<IDirect3D8> direct3D_;
    ComRef<IDirect3DDevice8> device_;
    ComRef<ID3DXSprite> sprite_;
    ComRef<IDirect3DTexture8> texture_;
    ComRef<IDirect3DSurface8> frameCopy_;
};

}  // namespace

std::unique_ptr<SpriteBatches> makeD3d8Batches()
{
    return std::make_unique<D3d8Batches>();
}

}  // namespace sprite_benchmark
