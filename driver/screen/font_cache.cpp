// The screen's fonts: one D3DX font per distinct GDI description, made on first use.
#include <cstddef>

#include "driver/api/com_reference.h"
#include "driver/api/text_api.h"
#include "driver/screen/screen_surface.h"

namespace {

constexpr char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Every field before the face name raw; the face name case-blind up to its NUL.
bool Matches(const LOGFONTA& cached, const LOGFONTA& wanted)
{
    const auto* a = reinterpret_cast<const unsigned char*>(&cached);
    const auto* b = reinterpret_cast<const unsigned char*>(&wanted);
    for (std::size_t i = 0; i < offsetof(LOGFONTA, lfFaceName); ++i)
        if (a[i] != b[i]) return false;
    for (int i = 0; i < LF_FACESIZE; ++i) {
        if (Lower(cached.lfFaceName[i]) != Lower(wanted.lfFaceName[i])) return false;
        if (cached.lfFaceName[i] == '\0') return true;
    }
    return true;
}

}  // namespace

// A font the cache cannot take is released at once and the draw fails: the answer is
// borrowed, so nothing could own it afterwards.
api::Font* ScreenSurface::GetCachedFont(const LOGFONTA* description)
{
    for (int i = 0; i < fontCache.Count(); ++i)
        if (Matches(fontCache.Cell(i)->logFont, *description)) return fontCache.Cell(i)->font;

    ComReference<api::Font> made;
    if (device == nullptr || FAILED(api::MakeFont(device, *description, made.Out())) || !made)
        return nullptr;
    if (!fontCache.Append(FontCacheEntry{*description, made.Get()})) return nullptr;
    return made.Detach();
}
