// One frame of the sample, drawn with what the plug-in offers so far.
#pragma once

class SurfaceImpl;

// Clears, fills, a gradient and lines; `frame` moves them a little. The screen is
// left outside a scene, not yet presented.
void PaintFrame(SurfaceImpl& screen, int frame, int width, int height);
