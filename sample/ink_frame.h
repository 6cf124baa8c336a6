// A frame of the inks side by side, drawn with the screen's textured drawing.
#pragma once

class ScreenSurface;

inline constexpr int kInkFrameWidth = 480;
inline constexpr int kInkFrameHeight = 240;

// Plain, semi-transparent, additive, subtractive, invert, grayscale and a shader record
// with a colour parameter in the top row; a tiled and two stretched draws below. The
// textures are made with the device the driver record names. False when the screen
// cannot draw.
bool PaintInkFrame(ScreenSurface& screen);
