/*
 * Renders text with GDI into a memory bitmap, as the reference the font tests compare with, and
 * returns the pixels, DrawText's answer and the rectangle as the call left it.
 */
#include "gdi_text.h"

#include <cstring>

namespace d3dx8_test {

GdiText drawWithGdi(const LOGFONTA& font, const std::string& text, RECT rect, DWORD format)
{
    GdiText result;
    result.image = {kSceneWidth, kSceneHeight, std::vector<std::uint32_t>(kSceneWidth * kSceneHeight)};
    HDC context = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = kSceneWidth;
    // Negative for rows from top to bottom. At 32 bits a row is 128 * 4 = 512 bytes without
    // padding, so a single memcpy takes the picture.
    info.bmiHeader.biHeight = -LONG(kSceneHeight);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(context, bitmap);
    HFONT handle = CreateFontIndirectA(&font);
    HGDIOBJ oldFont = SelectObject(context, handle);
    SetTextColor(context, RGB(255, 255, 255));
    SetBkMode(context, TRANSPARENT);
    result.answer = DrawTextA(context, text.c_str(), -1, &rect, format);
    result.rect = rect;
    // GDI batches its drawing; the bits are complete after the flush.
    GdiFlush();
    std::memcpy(result.image.pixels.data(), bits, result.image.pixels.size() * 4);
    // GDI objects must be deselected before they are deleted.
    SelectObject(context, oldFont);
    SelectObject(context, oldBitmap);
    DeleteObject(handle);
    DeleteObject(bitmap);
    DeleteDC(context);
    return result;
}

}  // namespace d3dx8_test
