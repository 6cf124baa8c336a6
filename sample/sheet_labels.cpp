/*
 * Copies the image into a GDI bitmap, draws the texts there and copies the result back over the
 * image. If the device context or bitmap cannot be made, the image stays as it was, without
 * labels.
 */
#include "sample/sheet_labels.h"

#include <cstring>

namespace sheet {

void WriteLabels(rig::Image& image, std::span<const Label> labels)
{
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = image.width;
    format.bmiHeader.biHeight = -image.height;  // top-down, as the image
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dc == nullptr || bitmap == nullptr || bits == nullptr) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        if (dc != nullptr) DeleteDC(dc);
        return;
    }
    // One copy is enough because 32-bit rows have no padding; the image must hold exactly width
    // times height pixels.
    const std::size_t bytes = image.pixels.size() * sizeof(std::uint32_t);
    std::memcpy(bits, image.pixels.data(), bytes);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(230, 230, 230));
    for (const Label& label : labels) {
        RECT rect = label.rect;
        DrawTextA(dc, label.text, -1, &rect, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    // GDI may batch its drawing, so it has to finish before the bits are read directly.
    GdiFlush();
    std::memcpy(image.pixels.data(), bits, bytes);
    // GDI leaves alpha as it likes; the sheet is opaque.
    for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000;
    // A bitmap cannot be deleted while it is selected into a device context, so the old objects go
    // back first.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

}  // namespace sheet
