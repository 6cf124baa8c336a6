// Tiles of texture surfaces loaded from host memory surfaces and blitted onto the
// screen: each host layout, alpha plane and transparent colour, stretched, tiled, and
// both mirrors.
#include <windows.h>

#include <cstdint>

#include "host/standin/standin_api.h"
#include "host/surface_impl.h"
#include "sample/tiles/host_pictures.h"
#include "sample/tiles/tiles.h"

namespace sheet {

namespace {

constexpr int kCentred = (kTileSize - kPictureSize) / 2;
constexpr unsigned kTileFlag = 0x20;

// The picture of one layout at the source size, blitted twice: opaque, then from a
// quarter of it at twice the size, so every layout's colours show side by side.
void BlitPicture(const TileContext& c, int depth, Transparency transparency)
{
    const bool seeThrough = transparency != Transparency::kOpaque;
    if (seeThrough) DrawCheckerBackdrop(c);
    Made made{MakePicture(depth, transparency), nullptr};
    made.texture = MakeTextureSurface(c, made.picture);
    if (made.texture == nullptr) return;
    made.texture->Blit(&c.screen, c.x + 8, c.y + 8, 0, 0, kPictureSize, kPictureSize, seeThrough ? 1 : 0, 0, 0, 0);
    made.texture->BlitStretched(&c.screen, c.x + 24, c.y + 24, 64, 64, 0, 0, kPictureSize, kPictureSize,
                                seeThrough ? 1 : 0, 0, 0, 0);
}

// A black corner at the top left of a 32-bit picture, so that a mirror shows which way
// it turned the picture over.
SurfaceImpl* MarkedPicture()
{
    SurfaceImpl* picture = MakePicture(32, Transparency::kOpaque);
    if (picture == nullptr) return nullptr;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x + y < 8; ++x) reinterpret_cast<std::uint32_t*>(ZovsSurfaceRow(picture, y))[x] = 0;
    return picture;
}

// The picture as loaded, and beside it a second texture surface of it, mirrored (the
// first one's draw may still be queued when the texture is changed).
void BlitMirrored(const TileContext& c, bool horizontally)
{
    Made plain{MarkedPicture(), nullptr};
    plain.texture = MakeTextureSurface(c, plain.picture, true);
    Made mirrored{MarkedPicture(), nullptr};
    mirrored.texture = MakeTextureSurface(c, mirrored.picture, true);
    if (plain.texture == nullptr || mirrored.texture == nullptr) return;
    if (horizontally)
        mirrored.texture->MirrorHorizontal(0, 0, kPictureSize, kPictureSize);
    else
        mirrored.texture->MirrorVertical(0, 0, kPictureSize, kPictureSize);
    plain.texture->Blit(&c.screen, c.x + 8, c.y + kCentred, 0, 0, kPictureSize, kPictureSize, 0, 0, 0, 0);
    mirrored.texture->Blit(&c.screen, c.x + kTileSize - 8 - kPictureSize, c.y + kCentred, 0, 0, kPictureSize,
                           kPictureSize, 0, 0, 0, 0);
}

}  // namespace

void DrawPicture32(const TileContext& c) { BlitPicture(c, 32, Transparency::kOpaque); }
void DrawPicture24(const TileContext& c) { BlitPicture(c, 24, Transparency::kOpaque); }
void DrawPicture16(const TileContext& c) { BlitPicture(c, 16, Transparency::kOpaque); }
void DrawPicture15(const TileContext& c) { BlitPicture(c, 15, Transparency::kOpaque); }
void DrawPictureAlphaPlane(const TileContext& c) { BlitPicture(c, 32, Transparency::kAlphaPlane); }
void DrawPictureKeyColour(const TileContext& c) { BlitPicture(c, 16, Transparency::kKeyColour); }

void DrawStretched(const TileContext& c)
{
    Made made{MakePicture(24, Transparency::kOpaque), nullptr};
    made.texture = MakeTextureSurface(c, made.picture);
    if (made.texture == nullptr) return;
    // A quarter of the picture, three times across and twice down; then smoothed.
    made.texture->BlitStretched(&c.screen, c.x, c.y, 48, 32, 0, 0, 16, 16, 0, 0, 0, 0);
    made.texture->BlitStretched(&c.screen, c.x, c.y + 40, kTileSize, 56, 0, 0, 16, 16, 1, 0, 0, 0x01);
}

void DrawTiled(const TileContext& c)
{
    DrawCheckerBackdrop(c);
    Made made{MakePicture(16, Transparency::kKeyColour), nullptr};
    made.texture = MakeTextureSurface(c, made.picture);
    if (made.texture == nullptr) return;
    // 80 × 80 from 32 × 32: three by three whole tiles, the last ones not cut.
    made.texture->BlitStretched(&c.screen, c.x, c.y, 80, 80, 0, 0, kPictureSize, kPictureSize, 1, 0, 0, kTileFlag);
}

void DrawMirroredHorizontally(const TileContext& c) { BlitMirrored(c, true); }
void DrawMirroredVertically(const TileContext& c) { BlitMirrored(c, false); }

}  // namespace sheet
