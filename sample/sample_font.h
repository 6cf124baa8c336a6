// An Arial font of the sample's own, let go when it goes out of scope: the screen keeps
// a font of its own made from the description.
#pragma once

#include <windows.h>

namespace sheet {

class Font {
public:
    Font(int height, int weight)
        : font_(CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"))
    {
    }
    ~Font() { DeleteObject(font_); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    HFONT get() const { return font_; }

private:
    HFONT font_;
};

}  // namespace sheet
