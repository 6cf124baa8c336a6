/*
 * Turns a text into a cropped 8-bit coverage image by letting GDI draw it white on black into a
 * temporary bitmap. The area GDI may touch is estimated first, the bitmap is made that large, and
 * the lit pixels are then boxed and copied out. One device context with the font selected serves
 * measuring and drawing alike, so each use sets the viewport origin it needs. Objects selected
 * into the context are swapped back before they are deleted.
 */
#include "text_rasteriser.h"

#include <algorithm>
#include <cstring>

namespace d3dx8 {

namespace {

// These masks strip the alignment while a text is measured; left and top are the zero values that
// remain.
constexpr DWORD kHorizontalAlignment = DT_CENTER | DT_RIGHT;
constexpr DWORD kVerticalAlignment = DT_VCENTER | DT_BOTTOM;
// Bounds the bitmap: 4096 by 4096 pixels of 4 bytes are 64 MiB at most.
constexpr LONG kLargestImage = 4096;
// Texts are laid out in a rectangle at this corner: GDI's centring rounds toward
// zero, so positions only move with the rectangle while they stay positive.
constexpr LONG kLayoutOrigin = 1 << 14;

// A 32-bit top-down DIB section selected into a context for the time of one drawing.
class DrawingSurface {
public:
    DrawingSurface(HDC context, LONG width, LONG height) : context_(context)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // A negative height makes the first row in memory the top one, as the pixel loops expect.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        if (bitmap_) {
            // The bitmap selected before is kept, to be put back on destruction. The fresh bitmap
            // is cleared to black, the zero coverage.
            displaced_ = SelectObject(context, bitmap_);
            std::memset(bits_, 0, static_cast<std::size_t>(width) * height * 4);
        }
    }
    ~DrawingSurface()
    {
        if (!bitmap_) return;
        // GDI does not delete a bitmap that is still selected, so the earlier one goes back first.
        SelectObject(context_, displaced_);
        DeleteObject(bitmap_);
    }
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    bool valid() const { return bitmap_ != nullptr; }
    const std::uint8_t* pixels() const { return static_cast<const std::uint8_t*>(bits_); }

private:
    HDC context_;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ displaced_ = nullptr;
    // This memory belongs to the bitmap, so pointers from pixels() end with this object.
    void* bits_ = nullptr;
};

// Rectangles that do not meet give an empty result instead of an inverted one: x ranges 0 to 10
// and 20 to 30 first give left 20 and right 10, then right becomes 20.
RECT intersection(const RECT& a, const RECT& b)
{
    RECT both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    if (both.right < both.left) both.right = both.left;
    if (both.bottom < both.top) both.bottom = both.top;
    return both;
}

}  // namespace

TextRasteriser::TextRasteriser(const LOGFONTA& description)
{
    font_ = CreateFontIndirectA(&description);
    context_ = CreateCompatibleDC(nullptr);
    // If either object is missing, valid() answers false and the destructor frees whichever was
    // made.
    if (!font_ || !context_) return;
    displacedFont_ = SelectObject(context_, font_);
    // White text without a background box, on black, makes each channel's brightness the coverage
    // itself.
    SetTextColor(context_, RGB(255, 255, 255));
    SetBkMode(context_, TRANSPARENT);
}

TextRasteriser::~TextRasteriser()
{
    if (context_) {
        if (displacedFont_) SelectObject(context_, displacedFont_);
        DeleteDC(context_);
    }
    if (font_) DeleteObject(font_);
}

int TextRasteriser::measure(std::string_view text, RECT& rect, DWORD format)
{
    SetViewportOrgEx(context_, 0, 0, nullptr);
    return DrawTextA(context_, text.data(), static_cast<int>(text.size()), &rect,
                     format | DT_CALCRECT);
}

// Where GDI can put pixels: the block of lines placed as the alignment places it,
// with a margin for overhangs, and inside the rectangle unless DT_NOCLIP is set.
RECT TextRasteriser::drawnArea(std::string_view text, const RECT& rect, DWORD format)
{
    // A copy, because DT_CALCRECT overwrites the rectangle. Its width still matters on input, as
    // the limit for word breaking.
    RECT block = rect;
    DrawTextA(context_, text.data(), static_cast<int>(text.size()), &block,
              (format & ~(kHorizontalAlignment | kVerticalAlignment)) | DT_CALCRECT);
    const LONG blockWidth = block.right - block.left;
    const LONG blockHeight = block.bottom - block.top;
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;

    // GDI centres when DT_RIGHT comes with DT_CENTER.
    LONG x = rect.left;
    // A block 60 wide in a rectangle 200 wide starts 70 from the left edge.
    if (format & DT_CENTER) x = rect.left + (width - blockWidth) / 2;
    else if (format & DT_RIGHT) x = rect.right - blockWidth;
    LONG y = rect.top;
    // GDI honours vertical alignment only for single-line text; other text stays at the top.
    if (format & DT_SINGLELINE) {
        if (format & DT_BOTTOM) y = rect.bottom - blockHeight;
        else if (format & DT_VCENTER) y = rect.top + (height - blockHeight) / 2;
    }
    TEXTMETRICA metrics{};
    GetTextMetricsA(context_, &metrics);
    // Room on all four sides for glyph parts outside the measured block, with a height of 16 and
    // no overhang 18 pixels.
    const LONG margin = metrics.tmHeight + metrics.tmOverhang + 2;
    RECT area{x - margin, y - margin, x + blockWidth + margin, y + blockHeight + margin};
    if (!(format & DT_NOCLIP)) area = intersection(area, rect);
    area.right = std::min(area.right, area.left + kLargestImage);
    area.bottom = std::min(area.bottom, area.top + kLargestImage);
    return area;
}

TextImage TextRasteriser::rasterise(std::string_view text, LONG width, LONG height, DWORD format)
{
    TextImage image;
    // With this flag left in, DrawText would only measure and draw nothing.
    format &= ~DT_CALCRECT;
    // Laid out at a fixed place, so the image serves the same text at any position.
    RECT rect{kLayoutOrigin, kLayoutOrigin, kLayoutOrigin + width, kLayoutOrigin + height};
    SetViewportOrgEx(context_, 0, 0, nullptr);
    const RECT area = drawnArea(text, rect, format);
    // A text clipped away entirely leaves an empty area, and a bitmap cannot have a side of zero.
    const LONG areaWidth = std::max(area.right - area.left, LONG{1});
    const LONG areaHeight = std::max(area.bottom - area.top, LONG{1});

    DrawingSurface surface(context_, areaWidth, areaHeight);
    if (!surface.valid()) return image;
    // Shifts the drawing so that the area's top-left corner falls on pixel (0, 0) of the bitmap.
    // The layout rectangle keeps its coordinates, and so its rounding.
    SetViewportOrgEx(context_, -area.left, -area.top, nullptr);
    image.answer = DrawTextA(context_, text.data(), static_cast<int>(text.size()), &rect, format);
    SetViewportOrgEx(context_, 0, 0, nullptr);
    // GDI may batch drawing calls; the bitmap's memory may be read directly only after this.
    GdiFlush();

    // Coverage of white on black; colour fringes of sub-pixel rendering average out.
    const std::uint8_t* pixels = surface.pixels();
    const auto coverageAt = [&](LONG x, LONG y) {
        const std::uint8_t* p = pixels + (static_cast<std::size_t>(y) * areaWidth + x) * 4;
        // The mean of the three colour bytes, rounded to nearest; the fourth byte is ignored.
        // Channels 0, 0, 2 give 1, and three times 255 gives 255.
        return static_cast<std::uint8_t>((p[0] + p[1] + p[2] + 1) / 3);
    };
    // Starts as an inverted box, so the first lit pixel sets all four sides. Right and bottom are
    // exclusive.
    LONG left = areaWidth, top = areaHeight, right = 0, bottom = 0;
    for (LONG y = 0; y < areaHeight; ++y)
        for (LONG x = 0; x < areaWidth; ++x)
            if (coverageAt(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    // Nothing was lit, as with spaces: the image stays empty but keeps DrawText's answer.
    if (right <= left) return image;

    // Back from bitmap to rectangle coordinates. With the area 18 left of the origin and the first
    // lit column at 20, left is 2; overhang can make it negative.
    image.left = area.left + left - kLayoutOrigin;
    image.top = area.top + top - kLayoutOrigin;
    image.width = static_cast<unsigned>(right - left);
    image.height = static_cast<unsigned>(bottom - top);
    image.coverage.resize(std::size_t{image.width} * image.height);
    for (LONG y = top; y < bottom; ++y)
        for (LONG x = left; x < right; ++x)
            image.coverage[static_cast<std::size_t>(y - top) * image.width + (x - left)] =
                coverageAt(x, y);
    return image;
}

}  // namespace d3dx8
