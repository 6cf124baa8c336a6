// One side of the font benchmark: a device on its own window that draws frames of
// lines of text through a font of its D3DX layer. No Direct3D header here: each side
// has its own translation unit.
#pragma once

#include <windows.h>

#include <memory>

namespace font_benchmark {

inline constexpr int kLines = 2000;
inline constexpr int kTargetWidth = 640, kTargetHeight = 480;
inline constexpr const char* kLine = "Twenty characters ok";  // 20
inline constexpr int kLineLength = 20;
// Single line, left and top, without prefixes: what the screen's DrawTextLine gives
// the font.
inline constexpr DWORD kLineFormat = DT_SINGLELINE | DT_WORDBREAK | DT_NOPREFIX;
inline constexpr DWORD kLineColour = 0xFFFFC040;

class FontFrames {
public:
    virtual ~FontFrames() = default;
    virtual bool ready() const = 0;
    // Clears, draws kLines lines, reads the frame back and presents it. With a sprite:
    // inside one open batch of the layer's sprite (D3DX9's font draws into it).
    virtual void drawFrame(bool withSprite) = 0;
};

std::unique_ptr<FontFrames> makeD3d8Fonts();
std::unique_ptr<FontFrames> makeD3d9Fonts();

// The same face and size on both sides.
LOGFONTA lineFont();
// The same rectangles on both sides.
RECT lineRect(int index);

}  // namespace font_benchmark
