// Scenes drawn both ways, through the platform's D3DX9 on a Direct3D 9 device and
// through our layer on a Direct3D 8 device. No Direct3D header here: each side
// lives in its own translation unit.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "test_image.h"

namespace d3dx8_test {

inline constexpr unsigned kSceneWidth = 128, kSceneHeight = 96;

struct TexturePixels {
    unsigned width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

// One sprite draw in the Direct3D 8 form: scaling about the top-left corner, a turn
// of `rotation` radians about the centre, then the translation.
struct SpriteCall {
    unsigned texture = 0;
    bool hasSource = false;
    RECT source{};
    bool hasScaling = false;
    float scaleX = 1, scaleY = 1;
    bool hasCentre = false;
    float centreX = 0, centreY = 0;
    float rotation = 0;
    bool hasTranslation = false;
    float translateX = 0, translateY = 0;
    std::uint32_t colour = 0xFFFFFFFF;
};

enum class Filter { Point, Linear };

struct SpriteScene {
    std::uint32_t background = 0xFF000000;
    Filter filter = Filter::Linear;
    std::vector<TexturePixels> textures;
    std::vector<SpriteCall> calls;
};

struct TextCall {
    LOGFONTA font{};
    std::string text;
    RECT rect{};
    DWORD format = 0;
    std::uint32_t colour = 0xFFFFFFFF;
};

struct TextResult {
    Image image;
    int answer = 0;
    RECT rect{};  // as the call left it
};

// What stage 0 holds after a sprite batch's End: nothing, the texture drawn last, or
// the one bound there before Begin; and the references each of the two has then.
enum class StageZero { Nothing, Drawn, BoundBefore, Other };

struct AfterSpriteEnd {
    StageZero stage = StageZero::Other;
    unsigned long drawnReferences = 0;
    unsigned long boundBeforeReferences = 0;
};

// The Direct3D 9 side, through the platform's D3DX9.
namespace platform {
Image drawSprites(const SpriteScene& scene);
TextResult drawText(const TextCall& call);
// One sprite drawn between Begin and End, a texture bound on stage 0 before when asked.
AfterSpriteEnd spriteEnd(bool bindBefore);
}  // namespace platform

// The Direct3D 8 side, through our layer.
namespace layer {
Image drawSprites(const SpriteScene& scene);
TextResult drawText(const TextCall& call);
AfterSpriteEnd spriteEnd(bool bindBefore);
}  // namespace layer

}  // namespace d3dx8_test
