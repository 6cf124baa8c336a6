// The host's text in a rectangle with a DrawText format and an ink: drawn by the
// screen's D3DX font for the GDI font given, or measured through GDI outside a scene.
#include <cstdint>

#include "driver/api/text_api.h"
#include "driver/screen/draw_effect.h"
#include "driver/screen/ink_effect.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/text_draw.h"
#include "driver/screen/text_format.h"

int ScreenSurface::DrawTextRect(const char* text, int count, RECT* rect, unsigned format, COLORREF colour,
                                HFONT font, int, unsigned effect, unsigned param, int, int leftMargin,
                                int rightMargin, int tabLength)
{
    if (rect == nullptr) return 0;
    RECT working = *rect;
    OffsetRect(&working, -originX, -originY);
    const bool measuring = (format & text_format::kCalcRect) != 0;
    if (sceneNesting == 0 && TopRenderTarget() == nullptr)
        return measuring ? MeasureWithGdi(text, count, rect, format, font, leftMargin, rightMargin, tabLength) : 0;
    if (device == nullptr) return 0;

    // The ink as for textured drawing, except that measuring goes on whatever the ink.
    const draw_effect::Ink ink = draw_effect::InkOf(effect, param);
    if (ink.drawsNothing && !measuring) return 1;
    std::uint32_t inkColour = ink.colour;
    const InkEffect chosen = ChooseInkEffect(*this, ink.shader, param, inkColour);
    if ((inkColour & draw_effect::kAlphaMask) == 0 && !measuring) return 0;

    if (sprite == nullptr) return 0;
    LOGFONTA description{};
    if (GetObjectA(font, sizeof description, &description) == 0) return 0;
    api::Font* d3dxFont = GetCachedFont(&description);
    if (d3dxFont == nullptr) return 0;

    const TextDraw draw{d3dxFont, text, count, format & api::kFontFormatMask,
                        text_format::InkedColour(colour, inkColour), ink.srcBlend, ink.destBlend};
    int answer = 0;
    if (chosen.effect != nullptr) {
        answer = DrawTextWithEffect(*this, draw, chosen, working);
    } else {
        JoinBatchForText(*this, draw.srcBlend, draw.destBlend);
        answer = draw.DrawInto(*this, working);
    }

    // A measured height comes back to the caller; the sides never do.
    OffsetRect(&working, originX, originY);
    rect->top = working.top;
    rect->bottom = working.bottom;
    return answer;
}
