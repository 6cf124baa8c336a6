// The calls of text drawing that differ between Direct3D 8 and 9: making a font from a
// GDI description, the font's draw call, the flags it takes and what a draw answers.
#pragma once

#if ZOV_D3D_VERSION == 9
#include "driver/api/d3d9_text.h"
#elif ZOV_D3D_VERSION == 8
#include "driver/api/d3d8_text.h"
#else
#error "ZOV_D3D_VERSION must be 8 or 9"
#endif
