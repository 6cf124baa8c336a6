// The present parameters of a windowed test or benchmark device: an X8R8G8B8 back
// buffer of the given size, discarded on present. For either version's parameters, so
// the translation unit's Direct3D header comes before this one.
#pragma once

#include <windows.h>

namespace d3dx8_test {

template <typename PresentParameters>
PresentParameters windowedParameters(HWND window, unsigned width, unsigned height)
{
    PresentParameters parameters{};
    parameters.BackBufferWidth = width;
    parameters.BackBufferHeight = height;
    parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.hDeviceWindow = window;
    parameters.Windowed = TRUE;
    return parameters;
}

}  // namespace d3dx8_test
