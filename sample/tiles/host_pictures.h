// Host memory surfaces holding the sheet's pictures, in each host pixel layout, and the
// texture surfaces loaded from them through the host table.
#pragma once

#include <windows.h>

#include <cstdint>

#include "sample/contact_sheet.h"

class EffectRecord;
class SurfaceImpl;

namespace sheet {

inline constexpr int kPictureSize = 32;
inline constexpr COLORREF kKeyColour = RGB(255, 0, 255);

enum class Transparency { kOpaque, kAlphaPlane, kKeyColour };

// A 32 × 32 picture (colour bands and a ring) of depth 15, 16, 24 or 32: opaque, with an
// alpha plane that fades the ring out, or with the corners in the transparent colour.
SurfaceImpl* MakePicture(int depth, Transparency transparency);

// A texture surface (managed: a managed texture surface, whose texture can be locked)
// loaded from `picture`; null when the plug-in refuses.
SurfaceImpl* MakeTextureSurface(const TileContext& context, SurfaceImpl* picture, bool managed = false);

// A checkerboard behind a tile, so that what is transparent shows it.
void DrawCheckerBackdrop(const TileContext& context);

// Destroys what a tile made; the scene keeps the textures it drew until it ends.
struct Made {
    SurfaceImpl* picture;
    SurfaceImpl* texture;
    ~Made();
};

// A shader record whose effect multiplies each texel by `tint` (a colour parameter as
// the host gives it, 0xAABBGGRR); null when the host cannot make one. The caller
// detaches it from the screen and destroys it.
EffectRecord* MakeTintRecord(std::uint32_t tint);

}  // namespace sheet
