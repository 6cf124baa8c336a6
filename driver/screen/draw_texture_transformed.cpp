// The textured draw with free placement, behind every host blit that scales and turns:
// a source rectangle scaled by two factors and turned about its hot spot, which lands on
// (x, y). The ink, the filter rule, the sprite paths and the keeping are DrawTexture's.
#include <cmath>
#include <cstdint>

#include "driver/api/turn.h"
#include "driver/screen/draw_effect.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/textured_draw.h"

namespace {

constexpr int kPointFilter = 1;  // D3DTEXF_POINT

// Far outside any render target, and small enough that adding two stays inside an int.
constexpr float kFarOutside = 1 << 30;

// Toward zero; positions beyond any render target (or not numbers) are held far outside.
int Truncated(float value)
{
    if (!(value > -kFarOutside)) return -static_cast<int>(kFarOutside);
    if (!(value < kFarOutside)) return static_cast<int>(kFarOutside);
    return static_cast<int>(value);
}

}  // namespace

int ScreenSurface::DrawTextureTransformed(float x, float y, float scaleX, float scaleY,
                                          api::Texture* texture, int sx, int sy, int sw, int sh,
                                          POINT* hotspot, float angle, int transparent,
                                          std::uint32_t effect, std::uint32_t param, std::uint32_t flags)
{
    if (device == nullptr || (sceneNesting == 0 && TopRenderTarget() == nullptr) || sprite == nullptr)
        return 0;

    const draw_effect::Ink ink = draw_effect::InkOf(effect, param);
    if (ink.drawsNothing) return 1;
    // An invisible record draws nothing: it is neither asked nor attached.
    if (ink.shader == draw_effect::InkShader::kRecord) {
        const auto* record = reinterpret_cast<const EffectRecord*>(static_cast<std::uintptr_t>(param));
        if (record != nullptr && (record->colour & draw_effect::kAlphaMask) == 0) return 1;
    }
    TexturedDraw draw = DrawOfInk(texture, ink);
    ChooseEffect(*this, ink.shader, param, draw);
    if ((draw.colour & draw_effect::kAlphaMask) == 0) return 1;

    const float turn = api::ReducedTurn(angle);
    // No hot spot is the source rectangle's top-left rather than a fault.
    const float hx = hotspot != nullptr ? static_cast<float>(hotspot->x) : 0.0f;
    const float hy = hotspot != nullptr ? static_cast<float>(hotspot->y) : 0.0f;
    api::SpritePlacement placement = api::SpritePlacement::Transformed(x, y, scaleX, scaleY, hx, hy, turn);

    draw.sw = sw;
    draw.sh = sh;
    draw.source = RECT{sx, sy, sx + sw, sy + sh};
    draw.scaled = scaleX != 1.0f || scaleY != 1.0f;
    const bool turned = turn != 0.0f;
    draw.setsFilter = draw.scaled || turned;
    draw.filter = (flags & draw_flags::kSmooth) != 0 ? textureFilter : kPointFilter;
    // The unturned box: the copy's destination, and the background of a shader ink, each
    // truncated in its own way.
    draw.dx = Truncated(x - hx * scaleX);
    draw.dy = Truncated(y - hy * scaleY);
    draw.dw = Truncated(static_cast<float>(sw) * scaleX);
    draw.dh = Truncated(static_cast<float>(sh) * scaleY);
    draw.background = PixelBox{Truncated(x) - Truncated(hx * scaleX), Truncated(y) - Truncated(hy * scaleY),
                               draw.dw, draw.dh};

    if (OnlyPixelsMatter(draw, ink.code, transparent) && !turned && (api::kCopyScales || !draw.scaled) &&
        CopyToRenderTarget(*this, draw)) {
        if ((flags & draw_flags::kDoNotKeep) == 0) KeepTextureForScene(texture);
        return 1;
    }

    ChooseBlending(draw, ink.code, transparent, flags);
    DrawThroughSprite(*this, draw, placement, flags);
    return 1;
}
