// Tiles of the render-target surface: a picture rendered into a texture (fills, a
// gradient, text, a blit of another render target, a nested bracket) and drawn onto the
// screen turned and with an ink; and the screen's render-target surface used while a
// target is pushed.
#include <windows.h>

#include "host/surface_impl.h"
#include "sample/sample_font.h"
#include "sample/tiles/tiles.h"

namespace sheet {

namespace {

constexpr int kPicture = 64;
constexpr int kInset = 24;
constexpr int kRenderTargetType = 5;
constexpr unsigned kSemiTransparent = 1;
constexpr unsigned kSmooth = 0x01;

SurfaceImpl* NewRenderTarget(const TileContext& c, int width, int height)
{
    SurfaceImpl* prototype = c.plugin.Prototype(kRenderTargetType);
    return prototype != nullptr ? prototype->CreateInstance(width, height) : nullptr;
}

// The inset: a small render target of its own, rendered while the picture's is pushed.
void RenderInset(SurfaceImpl& picture, SurfaceImpl& inset)
{
    inset.BeginRender(1, 0xFF000000 | RGB(0, 90, 160));
    inset.FillRect(4, 4, kInset - 8, kInset - 8, RGB(255, 255, 255));
    inset.EndRender();
    inset.Blit(&picture, kPicture - kInset - 4, kPicture - kInset - 4, 0, 0, kInset, kInset, 0, 0, 0, 0);
}

void RenderPicture(SurfaceImpl& picture, SurfaceImpl& inset)
{
    picture.BeginRender(1, 0xFF000000 | RGB(30, 30, 60));
    COLORREF corners[4] = {RGB(255, 60, 60), RGB(255, 220, 0), RGB(40, 200, 255), RGB(160, 60, 255)};
    picture.FillGradient(0, 0, kPicture, kPicture / 2, corners, 0);
    // A bracket inside the bracket only counts.
    picture.BeginRender(1, 0);
    picture.FillRect(6, kPicture / 2 + 6, 20, 20, RGB(120, 255, 80));
    picture.EndRender();
    const Font font(18, FW_BOLD);
    RECT box{0, 4, kPicture, kPicture / 2};
    picture.DrawTextRect("RT", -1, &box, DT_CENTER | DT_TOP, RGB(255, 255, 255), font.get(), 0, 0, 0, 0, 0, 0, 0);
    RenderInset(picture, inset);
    picture.EndRender();
}

}  // namespace

// Rendered into a texture, then drawn a third of a turn round and half transparent.
void DrawRenderTargetTurned(const TileContext& c)
{
    c.screen.MakeCurrent();
    SurfaceImpl* picture = NewRenderTarget(c, kPicture, kPicture);
    SurfaceImpl* inset = NewRenderTarget(c, kInset, kInset);
    if (picture != nullptr && inset != nullptr) {
        RenderPicture(*picture, *inset);
        POINT centre{kPicture / 2, kPicture / 2};
        picture->BlitTransformed(&c.screen, static_cast<float>(c.x + kTileSize / 2),
                                 static_cast<float>(c.y + kTileSize / 2), 1.25f, 1.25f, 0, 0, kPicture, kPicture,
                                 &centre, 30.0f, 1, kSemiTransparent, 64, kSmooth);
    }
    if (inset != nullptr) inset->Destroy();
    if (picture != nullptr) picture->Destroy();
}

// While a target is pushed the screen's render-target surface is a wrapper of it:
// what is drawn on the wrapper lands in the target.
void DrawThroughTheScreensRenderTarget(const TileContext& c)
{
    c.screen.MakeCurrent();
    SurfaceImpl* target = NewRenderTarget(c, kTileSize, kTileSize);
    if (target == nullptr) return;
    target->BeginRender(1, 0xFF000000 | RGB(0, 60, 40));
    if (SurfaceImpl* pushed = c.screen.GetRenderTargetSurface(); pushed != nullptr && pushed != &c.screen) {
        for (int i = 0; i < 4; ++i)
            pushed->FillRect(8 + i * 12, 8 + i * 12, 40, 40, RGB(255, 80 + i * 50, 40));
        pushed->Destroy();
    }
    target->EndRender();
    target->Blit(&c.screen, c.x, c.y, 0, 0, kTileSize, kTileSize, 0, 0, 0, 0);
    target->Destroy();
}

}  // namespace sheet
