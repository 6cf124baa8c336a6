// The sprite draws a screen makes, as the sprite places them: in the Direct3D 9 build
// through the rig's sprite proxy and its transform, in the Direct3D 8 build through a
// sprite that notes each draw before it forwards it to the screen's own.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

class ScreenSurface;

namespace drawing_test {

struct SpriteDraw {
    void* texture;  // the real texture
    RECT source;
    float x, y;  // where the source's top-left lands
    float scaleX, scaleY;
    std::uint32_t colour;
    // Direct3D 9: whether a centre or a position was given, and the sprite's transform
    // at the draw. Direct3D 8: the rotation centre and the turn the draw passed.
    bool centreOrPosition;
    float transform[16];
    float rotationCentreX, rotationCentreY, rotation;
};

class SpriteLog {
public:
    explicit SpriteLog(ScreenSurface& screen);
    ~SpriteLog();
    SpriteLog(const SpriteLog&) = delete;
    SpriteLog& operator=(const SpriteLog&) = delete;

    std::vector<SpriteDraw> draws;

private:
    struct Hook;
    std::unique_ptr<Hook> hook_;
};

}  // namespace drawing_test
