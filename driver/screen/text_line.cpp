// One line of the host's text in a rectangle, aligned, in a plain colour.
#include "driver/screen/draw_effect.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/text_draw.h"
#include "driver/screen/text_format.h"

// Neither the scene nor a pushed render target is asked for: the sprite is enough.
int ScreenSurface::DrawTextLine(const char* text, int count, int, int, unsigned align, RECT* rect,
                                COLORREF colour, HFONT font, int, int, int, int)
{
    if (rect == nullptr || sprite == nullptr) return 0;
    RECT working = *rect;
    OffsetRect(&working, -originX, -originY);
    LOGFONTA description{};
    if (GetObjectA(font, sizeof description, &description) == 0) return 0;
    api::Font* d3dxFont = GetCachedFont(&description);
    if (d3dxFont == nullptr) return 0;

    const TextDraw draw{d3dxFont, text, count, text_format::LineFormat(align), text_format::LineColour(colour),
                        draw_effect::kBlendSrcAlpha, draw_effect::kBlendInvSrcAlpha};
    JoinBatchForText(*this, draw.srcBlend, draw.destBlend);
    return draw.DrawInto(*this, working);
}
