// What GDI itself draws: white text on black in a DIB of the scene's size.
#pragma once

#include <windows.h>

#include <string>

#include "scenes.h"

namespace d3dx8_test {

struct GdiText {
    Image image;
    int answer = 0;
    RECT rect{};
};

GdiText drawWithGdi(const LOGFONTA& font, const std::string& text, RECT rect, DWORD format);

}  // namespace d3dx8_test
