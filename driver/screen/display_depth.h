// Pixel depths of Direct3D formats, as the host counts them, and the depth a new
// surface takes from the display.
#pragma once

#include "driver/api/d3d_api.h"
#include "host/surface_impl.h"

// R8G8B8 24, R5G6B5 16, X1R5G5B5 15, every other format 32.
int FormatToDepth(int format);

// The full-screen back buffer is A8R8G8B8 whatever depth the host asks for.
int DepthToFormat(int bits);

// The row of whole pixels rounded up to whole 32-bit words, in bytes.
int RowPitch(int depth, int width);

// The display's depth as the host sees it: 15, 16 or 32 (24, no Direct3D object and an
// unreadable mode give 32).
int DisplayDepth(api::Direct3D* direct3D);

// A new surface takes the display's depth, or the given one; a palette means something
// only at depth 8.
void TakeDisplayDepth(SurfaceImpl& surface, api::Direct3D* direct3D);
void TakeDepth(SurfaceImpl& surface, int bits);
