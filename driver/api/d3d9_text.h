// Direct3D 9 and D3DX9: fonts and their draw call.
#pragma once

#include <cstdint>

#include "driver/api/d3d9_api.h"

namespace api {

// The DrawText flags the D3DX9 font is given; DT_NOPREFIX is not among them.
inline constexpr std::uint32_t kFontFormatMask = 0x2057F;

// A text draw answers the height of the rectangle the font left, not the font's answer.
inline constexpr bool kTextAnswersHeight = true;

// Escapement, orientation, underline, strike-out and clip precision take no part.
inline HRESULT MakeFont(Device* device, const LOGFONTA& description, Font** font)
{
    return D3DXCreateFontA(device, description.lfHeight, static_cast<UINT>(description.lfWidth),
                           static_cast<UINT>(description.lfWeight), 0, description.lfItalic,
                           description.lfCharSet, description.lfOutPrecision, description.lfQuality,
                           description.lfPitchAndFamily, description.lfFaceName, font);
}

// The text joins the sprite's batch.
inline int DrawFontText(Font* font, Sprite* sprite, const char* text, int count, RECT* rect,
                        std::uint32_t format, std::uint32_t colour)
{
    return font->DrawTextA(sprite, text, count, rect, format, colour);
}

}  // namespace api
