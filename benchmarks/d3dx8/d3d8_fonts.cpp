/*
 * Draws a fixed set of text lines per frame through the D3DX8 layer's font, the Direct3D 8
 * counterpart of the D3DX9 font frames. The constructor builds a device, then a font and a sprite
 * on it. Callers check ready() before drawFrame, which uses all three.
 */
#include <d3d8.h>

#include "d3d8_frame_device.h"
#include "d3dx8/com_ref.h"
#include "d3dx8/d3dx8.h"
#include "font_frames.h"

namespace font_benchmark {

namespace {

using d3dx8::ComRef;

class D3d8Fonts final : public FontFrames {
public:
    D3d8Fonts() : frame_("d3dx8 fonts", kTargetWidth, kTargetHeight)
    {
        // Without a device both references stay empty, which ready() reports as false.
        if (!frame_.ready()) return;
        const LOGFONTA description = lineFont();
        D3DXCreateFontIndirect(frame_.device(), &description, font_.put());
        D3DXCreateSprite(frame_.device(), sprite_.put());
    }
    ~D3d8Fonts() override
    {
        // Both let go of the device before frame_, declared first and so destroyed last, gives it
        // up.
        font_.reset();
        sprite_.reset();
    }

    bool ready() const override { return font_ && sprite_; }

    // Our font takes no sprite: an open batch only makes it draw what is queued first.
    void drawFrame(bool withSprite) override
    {
        IDirect3DDevice8* device = frame_.device();
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        if (withSprite) sprite_->Begin();
        for (int i = 0; i < kLines; ++i) {
            RECT rect = lineRect(i);
            font_->DrawTextA(kLine, kLineLength, &rect, kLineFormat, kLineColour);
        }
        if (withSprite) sprite_->End();
        device->EndScene();
        // The read-back belongs to the frame, so a caller's timing covers the drawing, not just
        // its submission.
        frame_.readBackAndPresent();
    }

private:
    d3dx_benchmark::D3d8FrameDevice frame_;
    ComRef<ID3DXFont> font_;
    ComRef<ID3DXSprite> sprite_;
};

}  // namespace

std::unique_ptr<FontFrames> makeD3d8Fonts()
{
    return std::make_unique<D3d8Fonts>();
}

}  // namespace font_benchmark
