/*
 * Draws the benchmark's text lines with D3DX9's own font, either through a sprite batch or without
 * one. Device, font and sprite are made once in the constructor; drawFrame needs ready() to be
 * true and ends with the read-back, so its time includes the drawing.
 */
#include <d3d9.h>
#include <d3dx9.h>

#include "d3d9_frame_device.h"
#include "font_frames.h"

namespace font_benchmark {

namespace {

class D3d9Fonts final : public FontFrames {
public:
    D3d9Fonts() : frame_("d3dx9 fonts", kTargetWidth, kTargetHeight)
    {
        if (!frame_.ready()) return;
        const LOGFONTA d = lineFont();
        // D3DXCreateFontA takes the description field by field; the 0 is the mip level count, for
        // which LOGFONTA has no field.
        D3DXCreateFontA(frame_.device(), d.lfHeight, static_cast<UINT>(d.lfWidth), static_cast<UINT>(d.lfWeight),
                        0, d.lfItalic, d.lfCharSet, d.lfOutPrecision, d.lfQuality, d.lfPitchAndFamily,
                        d.lfFaceName, &font_);
        D3DXCreateSprite(frame_.device(), &sprite_);
    }
    ~D3d9Fonts() override
    {
        if (font_) font_->Release();
        if (sprite_) sprite_->Release();
    }

    bool ready() const override { return font_ && sprite_; }

    void drawFrame(bool withSprite) override
    {
        IDirect3DDevice9* device = frame_.device();
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
        device->BeginScene();
        // Given a null sprite, the font draws each string with a sprite of its own; given ours,
        // the lines join the open batch and are drawn by End at the latest.
        ID3DXSprite* sprite = withSprite ? sprite_ : nullptr;
        if (sprite) sprite->Begin(D3DXSPRITE_ALPHABLEND);
        for (int i = 0; i < kLines; ++i) {
            RECT rect = lineRect(i);
            font_->DrawTextA(sprite, kLine, kLineLength, &rect, kLineFormat, kLineColour);
        }
        if (sprite) sprite->End();
        device->EndScene();
        frame_.readBackAndPresent();
    }

private:
    d3dx_benchmark::D3d9FrameDevice frame_;
    ID3DXFont* font_ = nullptr;
    ID3DXSprite* sprite_ = nullptr;
};

}  // namespace

std::unique_ptr<FontFrames> makeD3d9Fonts()
{
    return std::make_unique<D3d9Fonts>();
}

}  // namespace font_benchmark
