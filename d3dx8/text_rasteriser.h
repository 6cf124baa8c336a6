// GDI lays out and rasterises text with one font; the coverage of its pixels becomes
// an 8-bit image.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace d3dx8 {

// What GDI drew for a text in a rectangle of a given size: the smallest box around
// the lit pixels, placed relative to the rectangle's top-left corner.
struct TextImage {
    int left = 0, top = 0;
    unsigned width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // width * height, row by row
    int answer = 0;                      // what DrawText answered
};

class TextRasteriser {
public:
    explicit TextRasteriser(const LOGFONTA& description);
    ~TextRasteriser();
    TextRasteriser(const TextRasteriser&) = delete;
    TextRasteriser& operator=(const TextRasteriser&) = delete;

    bool valid() const { return context_ && font_; }
    // DT_CALCRECT: GDI measures and writes the rectangle.
    int measure(std::string_view text, RECT& rect, DWORD format);
    TextImage rasterise(std::string_view text, LONG width, LONG height, DWORD format);

private:
    RECT drawnArea(std::string_view text, const RECT& rect, DWORD format);

    HDC context_ = nullptr;
    HFONT font_ = nullptr;
    HGDIOBJ displacedFont_ = nullptr;
};

}  // namespace d3dx8
