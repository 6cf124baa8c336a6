// This Wine's D3DX9 font lays out word-broken text that has a character wider than the
// rectangle as one empty line after another, never placing that character, until the
// rectangle's bottom: measuring (DT_CALCRECT) or drawing unclipped (DT_NOCLIP) it never
// returns, and a rectangle of huge height takes as long. The correction lays such text
// in the rectangle widened to its widest character, where every line takes something.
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

void InstallFontLayoutCorrection()
{
    AddCorrection(Api::Font, "DrawTextA", [](Invocation& call) {
        const auto* text = call.arg<const char*>(1);
        const int count = call.arg<int>(2);
        auto* rect = call.arg<RECT*>(3);
        const auto format = call.arg<DWORD>(4);
        if ((format & DT_WORDBREAK) == 0 || text == nullptr || rect == nullptr) return call.CallReal();
        HDC dc = static_cast<ID3DXFont*>(call.real())->GetDC();
        const LONG widest = dc != nullptr ? WidestCharacter(dc, text, count) : 0;
        if (widest <= rect->right - rect->left) return call.CallReal();
        RECT widened = *rect;
        widened.right = widened.left + widest;
        call.args()[3] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&widened));
        const std::uint32_t answer = call.CallReal();
        if ((format & DT_CALCRECT) != 0) *rect = widened;
        return answer;
    });
}

}  // namespace rig
