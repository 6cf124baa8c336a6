// Any host surface drawn onto the screen: a rectangle uploaded into a temporary texture
// and drawn. The texture is the operation's; the draw keeps its own reference for the
// scene when it needs one.
#include <cstdint>

#include "driver/api/com_reference.h"
#include "driver/pixels/texture_upload.h"
#include "driver/screen/blit_flags.h"
#include "driver/screen/draw_effect.h"
#include "driver/screen/screen_surface.h"

namespace {

// Answered before the host surface is locked: semi-transparency 128, or an ink whose
// colour has alpha 0. Semi-transparency with a colour is left to the draw.
bool NothingToDraw(std::uint32_t effect, std::uint32_t param)
{
    const std::uint32_t code = effect & draw_effect::kCodeMask;
    if (code == draw_effect::kSemiTransparent) return param == draw_effect::kInvisible;
    std::uint32_t colour = (effect & draw_effect::kColourParameter) != 0 ? param : draw_effect::kOpaqueWhite;
    if (code == draw_effect::kShader) {
        if (const auto* record = reinterpret_cast<const EffectRecord*>(static_cast<std::uintptr_t>(param)))
            colour = record->colour;
    }
    return (colour & draw_effect::kAlphaMask) == 0;
}

// An untransparent draw uploads an opaque managed texture; a transparent one keeps the
// source's transparency and goes through system memory into the default pool.
api::Texture* UploadRectangle(SurfaceImpl* src, int sx, int sy, int sw, int sh, int transparent)
{
    const int opaqueAndManaged = transparent == 0 ? 1 : 0;
    return CreateTextureFromSurface(src, sx, sy, sw, sh, opaqueAndManaged, opaqueAndManaged);
}

}  // namespace

int ScreenSurface::DrawSurface(SurfaceImpl* src, int dx, int dy, int sx, int sy, int w, int h,
                               int transparent, unsigned effect, unsigned param, unsigned flags)
{
    if (device == nullptr) return 0;
    if (NothingToDraw(effect, param)) return 1;
    const ComReference<api::Texture> texture(UploadRectangle(src, sx, sy, w, h, transparent));
    if (!texture) return 0;
    return DrawTexture(dx, dy, w, h, texture.Get(), 0, 0, w, h, transparent, effect, param,
                       blit_flags::ToDrawFlags(flags, blit_flags::Mapping::kDrawSurface));
}

int ScreenSurface::DrawSurfaceStretched(SurfaceImpl* src, int dx, int dy, int dw, int dh, int sx,
                                        int sy, int sw, int sh, int transparent, unsigned effect,
                                        unsigned param, unsigned flags)
{
    if (device == nullptr) return 0;
    if (NothingToDraw(effect, param)) return 1;
    const ComReference<api::Texture> texture(UploadRectangle(src, sx, sy, sw, sh, transparent));
    if (!texture) return 0;
    return DrawTexture(dx, dy, dw, dh, texture.Get(), 0, 0, sw, sh, transparent, effect, param,
                       flags & ~draw_flags::kDoNotKeep);
}

// The hot spot is measured from the uploaded rectangle's corner, (sx, sy) of src.
int ScreenSurface::DrawSurfaceTransformed(SurfaceImpl* src, float x, float y, float scaleX, float scaleY,
                                          int sx, int sy, int sw, int sh, POINT* hotspot, float angle,
                                          int transparent, unsigned effect, unsigned param, unsigned flags)
{
    if (device == nullptr) return 0;
    if (NothingToDraw(effect, param)) return 1;
    const ComReference<api::Texture> texture(UploadRectangle(src, sx, sy, sw, sh, transparent));
    if (!texture) return 0;
    return DrawTextureTransformed(x, y, scaleX, scaleY, texture.Get(), 0, 0, sw, sh, hotspot, angle,
                                  transparent, effect, param, flags & ~draw_flags::kDoNotKeep);
}
