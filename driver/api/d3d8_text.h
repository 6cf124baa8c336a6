// Direct3D 8 and our D3DX8 layer: fonts and their draw call.
#pragma once

#include <cstdint>

#include "driver/api/d3d8_api.h"

namespace api {

// The DrawText flags our D3DX8 font is given, DT_NOPREFIX among them.
inline constexpr std::uint32_t kFontFormatMask = 0x20D7F;

// A text draw answers what the font's draw answered.
inline constexpr bool kTextAnswersHeight = false;

// From the whole description.
inline HRESULT MakeFont(Device* device, const LOGFONTA& description, Font** font)
{
    return D3DXCreateFontIndirect(device, &description, font);
}

// The font takes no sprite: it draws what the device's open sprite has queued first.
inline int DrawFontText(Font* font, Sprite*, const char* text, int count, RECT* rect,
                        std::uint32_t format, std::uint32_t colour)
{
    return font->DrawTextA(text, count, rect, format, colour);
}

}  // namespace api
