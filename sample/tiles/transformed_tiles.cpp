// Tiles of transformed drawing: a texture surface turned about its centre, scaled about
// a hot spot at its corner and at its centre, and a host memory surface drawn turned.
#include <windows.h>

#include "host/surface_impl.h"
#include "sample/tiles/host_pictures.h"
#include "sample/tiles/tiles.h"

namespace sheet {

namespace {

constexpr int kQuarter = kTileSize / 2;
constexpr unsigned kSmooth = 0x01;

float At(int coordinate)
{
    return static_cast<float>(coordinate);
}

}  // namespace

// Four copies, each turned about its own centre: 0, 30, 90 and -45 degrees.
void DrawTurned(const TileContext& c)
{
    Made made{MakePicture(32, Transparency::kOpaque), nullptr};
    made.texture = MakeTextureSurface(c, made.picture);
    if (made.texture == nullptr) return;
    POINT centre{kPictureSize / 2, kPictureSize / 2};
    const float angles[] = {0.0f, 30.0f, 90.0f, -45.0f};
    for (int i = 0; i < 4; ++i) {
        const int x = c.x + (i % 2) * kQuarter + kQuarter / 2;
        const int y = c.y + (i / 2) * kQuarter + kQuarter / 2;
        made.texture->BlitTransformed(&c.screen, At(x), At(y), 1.0f, 1.0f, 0, 0, kPictureSize, kPictureSize, &centre,
                                      angles[i], 0, 0, 0, kSmooth);
    }
}

// Twice as wide about the top-left corner, half the size about the centre, and turned
// 20 degrees at one and a half times the size about the corner, with the key colour.
void DrawScaledAboutHotSpot(const TileContext& c)
{
    DrawCheckerBackdrop(c);
    Made made{MakePicture(16, Transparency::kKeyColour), nullptr};
    made.texture = MakeTextureSurface(c, made.picture);
    if (made.texture == nullptr) return;
    POINT corner{0, 0};
    POINT centre{kPictureSize / 2, kPictureSize / 2};
    made.texture->BlitTransformed(&c.screen, At(c.x + 4), At(c.y + 4), 2.0f, 1.0f, 0, 0, kPictureSize, kPictureSize,
                                  &corner, 0.0f, 1, 0, 0, 0);
    made.texture->BlitTransformed(&c.screen, At(c.x + 84), At(c.y + 20), 0.5f, 0.5f, 0, 0, kPictureSize, kPictureSize,
                                  &centre, 0.0f, 1, 0, 0, 0);
    made.texture->BlitTransformed(&c.screen, At(c.x + 24), At(c.y + 44), 1.5f, 1.5f, 0, 0, kPictureSize, kPictureSize,
                                  &corner, 20.0f, 1, 0, 0, kSmooth);
}

// A 24-bit host surface drawn by the screen turned 45 degrees at twice the size, half
// transparent over a checkerboard.
void DrawMemorySurfaceTurned(const TileContext& c)
{
    DrawCheckerBackdrop(c);
    SurfaceImpl* picture = MakePicture(24, Transparency::kKeyColour);
    if (picture == nullptr) return;
    POINT centre{kPictureSize / 2, kPictureSize / 2};
    c.screen.DrawSurfaceTransformed(picture, At(c.x + kQuarter), At(c.y + kQuarter), 2.0f, 2.0f, 0, 0, kPictureSize,
                                    kPictureSize, &centre, 45.0f, 1, 1, 160, kSmooth);
    picture->Destroy();
}

}  // namespace sheet
