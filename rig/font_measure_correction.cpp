// This Wine's D3DX9 font never returns from measuring (DT_CALCRECT) word-broken text in a
// rectangle narrower than one of its characters, where drawing the same text lays such a
// character a line of its own. In that case the correction answers what GDI's DrawText
// measures with the font's own device context, which holds the font's GDI font.
#include <windows.h>

#include <algorithm>
#include <cstring>

#include "rig/d3d_version.h"
#include "rig/wine_corrections.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

LONG WidestCharacter(HDC dc, const char* text, int count)
{
    LONG widest = 0;
    const int length = count < 0 ? static_cast<int>(std::strlen(text)) : count;
    for (int i = 0; i < length; ++i) {
        SIZE size{};
        if (GetTextExtentPoint32A(dc, text + i, 1, &size)) widest = std::max(widest, size.cx);
    }
    return widest;
}

}  // namespace

void InstallFontMeasureCorrection()
{
    AddCorrection(Api::Font, "DrawTextA", [](Invocation& call) {
        const auto* text = call.arg<const char*>(1);
        const int count = call.arg<int>(2);
        auto* rect = call.arg<RECT*>(3);
        const auto format = call.arg<DWORD>(4);
        if ((format & (DT_CALCRECT | DT_WORDBREAK)) != (DT_CALCRECT | DT_WORDBREAK) || text == nullptr ||
            rect == nullptr)
            return call.CallReal();
        HDC dc = static_cast<ID3DXFont*>(call.real())->GetDC();
        if (dc == nullptr || WidestCharacter(dc, text, count) <= rect->right - rect->left) return call.CallReal();
        return static_cast<std::uint32_t>(DrawTextA(dc, text, count, rect, format));
    });
}

}  // namespace rig
