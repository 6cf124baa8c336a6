// Outside a scene the screen has nothing to draw into, but GDI can still measure.
#include "driver/screen/text_draw.h"

int MeasureWithGdi(const char* text, int count, RECT* rect, std::uint32_t format, HFONT font, int leftMargin,
                   int rightMargin, int tabLength)
{
    HDC context = GetDC(nullptr);
    if (context == nullptr) return 0;
    HGDIOBJ displaced = font != nullptr ? SelectObject(context, font) : nullptr;
    DRAWTEXTPARAMS parameters{sizeof(DRAWTEXTPARAMS), tabLength, leftMargin, rightMargin, 0};
    const int answer = DrawTextExA(context, const_cast<char*>(text), count, rect, format, &parameters);
    if (font != nullptr) SelectObject(context, displaced);
    ReleaseDC(nullptr, context);
    return answer;
}
