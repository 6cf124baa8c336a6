// Tiles of host surfaces drawn by the screen itself, and of the screen's picture copied
// back into a texture surface.
#include <windows.h>

#include "host/surface_impl.h"
#include "sample/tiles/host_pictures.h"
#include "sample/tiles/tiles.h"

namespace sheet {

void DrawMemorySurface(const TileContext& c)
{
    DrawCheckerBackdrop(c);
    SurfaceImpl* picture = MakePicture(24, Transparency::kKeyColour);
    if (picture == nullptr) return;
    c.screen.DrawSurface(picture, c.x + 8, c.y + 8, 0, 0, kPictureSize, kPictureSize, 0, 0, 0, 0);
    c.screen.DrawSurface(picture, c.x + 56, c.y + 8, 0, 0, kPictureSize, kPictureSize, 1, 0, 0, 0);
    c.screen.DrawSurfaceStretched(picture, c.x + 8, c.y + 48, 80, 40, 0, 0, kPictureSize, kPictureSize, 1, 0, 0, 0);
    picture->Destroy();
}

// The screen's own picture (the first tiles, already drawn in this scene) copied from
// the back buffer into a texture surface, then drawn again over a checkerboard. The
// copy turns opaque black into transparent texels.
void DrawBackBufferCopy(const TileContext& c)
{
    SurfaceImpl* prototype = c.plugin.Prototype(6);
    SurfaceImpl* copy = prototype != nullptr ? prototype->CreateInstance(kTileSize, kTileSize) : nullptr;
    if (copy == nullptr) return;
    const POINT source = TileCorner(0);
    DrawCheckerBackdrop(c);
    if (c.screen.Blit(copy, 0, 0, source.x, source.y, kTileSize, kTileSize, 0, 0, 0, 0) != 0)
        copy->Blit(&c.screen, c.x, c.y, 0, 0, kTileSize, kTileSize, 1, 0, 0, 0);
    copy->Destroy();
}

}  // namespace sheet
