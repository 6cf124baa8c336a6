// Drawing on a render-target surface: fills drawn here with the current screen's device
// and state, text and host surfaces handed to the current screen. Each runs inside a
// render bracket of its own unless the host has begun rendering already.
#include "driver/screen/colours.h"
#include "driver/screen/coloured_primitives.h"
#include "driver/screen/current_screen.h"
#include "driver/textures/render_target_surface.h"

namespace {

class RenderBracket {
public:
    explicit RenderBracket(RenderTargetSurface& surface)
        : surface_(surface), began_(surface.renderNesting == 0)
    {
        if (began_) surface_.BeginRender(0, 0);
    }
    ~RenderBracket()
    {
        if (began_) surface_.EndRender();
    }
    RenderBracket(const RenderBracket&) = delete;
    RenderBracket& operator=(const RenderBracket&) = delete;

    // Only while the texture is the render target may anything be drawn: otherwise it
    // would land on the screen's own target.
    bool Rendering() const { return surface_.renderNesting > 0; }

private:
    RenderTargetSurface& surface_;
    bool began_;
};

// The screen that draws while the bracket renders into the texture, or null.
ScreenSurface* DrawingScreen(const RenderBracket& bracket)
{
    return bracket.Rendering() ? CurrentScreenWithDevice() : nullptr;
}

}  // namespace

// Always drawn as a quad, scene or not: the screen's clear path is not for textures.
int RenderTargetSurface::FillRect(int x, int y, int w, int h, COLORREF colour)
{
    const RenderBracket bracket(*this);
    ScreenSurface* screen = DrawingScreen(bracket);
    if (screen == nullptr) return 0;
    const FillArea clipped = ClipToSurface(*this, x, y, w, h);
    if (clipped.w <= 0 || clipped.h <= 0) return 1;
    screen->FlushSpriteBatch();
    const std::uint32_t opaque = OpaqueColour(colour);
    DrawColouredQuad(*screen, clipped, {opaque, opaque, opaque, opaque});
    return 1;
}

// Not clipped, and drawn without a scene of the screen's own.
int RenderTargetSurface::FillGradient(int x, int y, int w, int h, COLORREF* colours, int)
{
    const RenderBracket bracket(*this);
    ScreenSurface* screen = DrawingScreen(bracket);
    if (screen == nullptr || colours == nullptr) return 0;
    screen->FlushSpriteBatch();
    DrawColouredQuad(*screen, {x, y, w, h},
                     {OpaqueColour(colours[0]), OpaqueColour(colours[1]), OpaqueColour(colours[2]),
                      OpaqueColour(colours[3])});
    return 1;
}

int RenderTargetSurface::DrawTextLine(const char* text, int count, int ignored1, int ignored2,
                                      unsigned align, RECT* rect, COLORREF colour, HFONT font,
                                      int ignored3, int ignored4, int ignored5, int ignored6)
{
    const RenderBracket bracket(*this);
    ScreenSurface* screen = CurrentScreen();
    if (screen == nullptr || !bracket.Rendering()) return 0;
    return screen->DrawTextLine(text, count, ignored1, ignored2, align, rect, colour, font,
                                ignored3, ignored4, ignored5, ignored6);
}

int RenderTargetSurface::DrawTextRect(const char* text, int count, RECT* rect, unsigned format,
                                      COLORREF colour, HFONT font, int ignored1, unsigned effect,
                                      unsigned param, int ignored2, int leftMargin,
                                      int rightMargin, int tabLength)
{
    const RenderBracket bracket(*this);
    ScreenSurface* screen = CurrentScreen();
    if (screen == nullptr || !bracket.Rendering()) return 0;
    return screen->DrawTextRect(text, count, rect, format, colour, font, ignored1, effect, param,
                                ignored2, leftMargin, rightMargin, tabLength);
}

int RenderTargetSurface::DrawSurface(SurfaceImpl* src, int dx, int dy, int sx, int sy, int w,
                                     int h, int transparent, unsigned effect, unsigned param,
                                     unsigned flags)
{
    const RenderBracket bracket(*this);
    ScreenSurface* screen = CurrentScreen();
    if (screen == nullptr || !bracket.Rendering()) return 0;
    return screen->DrawSurface(src, dx, dy, sx, sy, w, h, transparent, effect, param, flags);
}

int RenderTargetSurface::DrawSurfaceStretched(SurfaceImpl* src, int dx, int dy, int dw, int dh,
                                              int sx, int sy, int sw, int sh, int transparent,
                                              unsigned effect, unsigned param, unsigned flags)
{
    const RenderBracket bracket(*this);
    ScreenSurface* screen = CurrentScreen();
    if (screen == nullptr || !bracket.Rendering()) return 0;
    return screen->DrawSurfaceStretched(src, dx, dy, dw, dh, sx, sy, sw, sh, transparent, effect,
                                        param, flags);
}

void RenderTargetSurface::AddDeviceLostCallback(DeviceLostFunction function, std::uint32_t first,
                                                std::uint32_t second)
{
    if (ScreenSurface* screen = CurrentScreen()) screen->AddDeviceLostCallback(function, first, second);
}

void RenderTargetSurface::RemoveDeviceLostCallback(DeviceLostFunction function,
                                                   std::uint32_t first, std::uint32_t second)
{
    if (ScreenSurface* screen = CurrentScreen())
        screen->RemoveDeviceLostCallback(function, first, second);
}
