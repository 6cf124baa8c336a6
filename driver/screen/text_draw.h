// One text draw once its font, format and colour are settled, and the ways it reaches
// the render target.
#pragma once

#include <windows.h>

#include <cstdint>

#include "driver/api/d3d_api.h"
#include "driver/screen/ink_effect.h"

class ScreenSurface;

struct TextDraw {
    api::Font* font;
    const char* text;
    int count;
    std::uint32_t format;  // already masked for the font
    std::uint32_t colour;  // ARGB
    int srcBlend;
    int destBlend;

    // The font's draw into `rect`; answers the rectangle's height after it (Direct3D 9)
    // or the font's own answer (Direct3D 8).
    int DrawInto(ScreenSurface& screen, RECT& rect) const;
};

// Plain text joins the open batch unless the cached blending differs from the pair.
void JoinBatchForText(ScreenSurface& screen, int srcBlend, int destBlend);
// Through the effect's passes: drawn once into a temporary texture that each pass draws,
// or by the font inside each pass. `rect` is the working rectangle.
int DrawTextWithEffect(ScreenSurface& screen, const TextDraw& draw, const InkEffect& ink, RECT& rect);
// DrawTextExA on the screen's device context with `font` selected (the context's own
// when null): the measuring of text outside a scene.
int MeasureWithGdi(const char* text, int count, RECT* rect, std::uint32_t format, HFONT font, int leftMargin,
                   int rightMargin, int tabLength);
