// The stand-in's palette: 256 colours, counted so tests can see none is leaked.
#pragma once

#include <windows.h>

struct HostPalette {
    COLORREF colours[256] = {};
};

namespace standin {
HostPalette* NewPalette();
}
