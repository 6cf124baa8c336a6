// Pixel depths of Direct3D formats, as the host counts them.
#pragma once

// R8G8B8 24, R5G6B5 16, X1R5G5B5 15, every other format 32.
int FormatToDepth(int format);

// The full-screen back buffer is A8R8G8B8 whatever depth the host asks for.
int DepthToFormat(int bits);
