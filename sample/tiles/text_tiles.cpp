// Tiles of text: lines in each alignment, a rectangle that breaks words, inks on text,
// and a text measured first and boxed.
#include <windows.h>

#include <cstdint>

#include "host/standin/standin_api.h"
#include "host/surface_impl.h"
#include "sample/sample_font.h"
#include "sample/tiles/host_pictures.h"
#include "sample/tiles/tiles.h"

namespace sheet {

namespace {

constexpr unsigned kCentred = 0x04;
constexpr unsigned kBottom = 0x08;
constexpr unsigned kAdditive = 9;
constexpr unsigned kShaderRecord = 13;
constexpr COLORREF kWhite = RGB(255, 255, 255);

void Frame(const TileContext& c, const RECT& r, COLORREF colour)
{
    c.screen.DrawLine(r.left, r.top, r.right - 1, r.top, 0, colour);
    c.screen.DrawLine(r.right - 1, r.top, r.right - 1, r.bottom - 1, 0, colour);
    c.screen.DrawLine(r.right - 1, r.bottom - 1, r.left, r.bottom - 1, 0, colour);
    c.screen.DrawLine(r.left, r.bottom - 1, r.left, r.top, 0, colour);
}

int DrawLine(const TileContext& c, const char* text, RECT box, unsigned align, COLORREF colour, HFONT font)
{
    return c.screen.DrawTextLine(text, -1, 0, 0, align, &box, colour, font, 0, 0, 0, 0);
}

int DrawRect(const TileContext& c, const char* text, RECT* box, unsigned format, COLORREF colour, HFONT font,
             unsigned effect = 0, unsigned param = 0)
{
    return c.screen.DrawTextRect(text, -1, box, format, colour, font, 0, effect, param, 0, 0, 0, 0);
}

}  // namespace

// Framed lines: left, centred and centred at the bottom of a taller box as DrawTextLine
// aligns them (its right bit centres too), and right-aligned through DrawTextRect.
void DrawTextLines(const TileContext& c)
{
    const Font font(14, FW_NORMAL);
    const RECT boxes[] = {{c.x + 2, c.y + 2, c.x + 94, c.y + 20},
                          {c.x + 2, c.y + 23, c.x + 94, c.y + 41},
                          {c.x + 2, c.y + 44, c.x + 94, c.y + 70},
                          {c.x + 2, c.y + 73, c.x + 94, c.y + 93}};
    const unsigned aligns[] = {0, kCentred, kCentred | kBottom};
    const char* texts[] = {"left", "centred", "bottom"};
    for (int i = 0; i < 3; ++i) {
        Frame(c, boxes[i], RGB(90, 90, 120));
        DrawLine(c, texts[i], boxes[i], aligns[i], RGB(255, 230, 120), font.get());
    }
    RECT right = boxes[3];
    Frame(c, right, RGB(90, 90, 120));
    DrawRect(c, "right", &right, DT_RIGHT | DT_SINGLELINE | DT_VCENTER, RGB(255, 230, 120), font.get());
}

// A sentence too long for one line, broken between words and centred in its frame.
void DrawWordBreak(const TileContext& c)
{
    const Font font(14, FW_NORMAL);
    RECT box{c.x + 6, c.y + 6, c.x + 90, c.y + 90};
    Frame(c, box, RGB(90, 90, 120));
    DrawRect(c, "Words that do not fit break onto the next line.", &box, DT_CENTER | DT_WORDBREAK, RGB(160, 230, 255),
             font.get());
}

// Over a gradient: additive ink above, a shader record's tint below.
void DrawTextInks(const TileContext& c)
{
    COLORREF corners[4] = {RGB(120, 20, 20), RGB(20, 20, 120), RGB(20, 120, 20), RGB(120, 120, 20)};
    c.screen.FillGradient(c.x, c.y, kTileSize, kTileSize, corners, 0);
    const Font font(26, FW_BOLD);
    RECT top{c.x, c.y + 8, c.x + kTileSize, c.y + 44};
    DrawRect(c, "add", &top, DT_CENTER, RGB(120, 120, 120), font.get(), kAdditive);
    EffectRecord* record = MakeTintRecord(0xFFFFE040);
    if (record == nullptr) return;
    RECT bottom{c.x, c.y + 52, c.x + kTileSize, c.y + 88};
    DrawRect(c, "tint", &bottom, DT_CENTER, kWhite, font.get(), kShaderRecord,
             static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(record)));
    c.screen.DetachEffect(record);
    ZovsDestroyEffectRecord(record);
}

// The text measured first (only its top and bottom come back), then drawn inside a box
// of that height.
void DrawMeasuredText(const TileContext& c)
{
    const Font font(16, FW_NORMAL);
    const char* text = "Measured, then boxed to its height.";
    RECT measured{c.x + 8, c.y + 12, c.x + 88, c.y + 13};
    if (DrawRect(c, text, &measured, DT_CALCRECT | DT_WORDBREAK, kWhite, font.get()) == 0) return;
    RECT box{measured.left - 3, measured.top - 3, measured.right + 3, measured.bottom + 3};
    c.screen.FillRect(box.left, box.top, box.right - box.left, box.bottom - box.top, RGB(50, 70, 50));
    Frame(c, box, RGB(140, 255, 140));
    DrawRect(c, text, &measured, DT_WORDBREAK, kWhite, font.get());
}

}  // namespace sheet
