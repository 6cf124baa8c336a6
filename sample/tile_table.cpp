// Every tile of the contact sheet, in the order they appear: a new tile is a function in
// sample/tiles/ and one line here.
#include "sample/contact_sheet.h"
#include "sample/tiles/tiles.h"

namespace sheet {

namespace {

// An entry's index is also its place on the sheet, since TileCorner takes that index; moving a
// line moves the tile. DrawBackBufferCopy copies the area of entry 0, so that tile has to be drawn
// earlier in the same scene. The last two entries have no draw function, and code that walks the
// table must test for null before calling. PrintComparison pads labels to 36 characters, so a
// longer one would push its numbers out of line.
constexpr Tile kTiles[] = {
    {"fills", DrawFills},
    {"overlapping fills", DrawOverlappingFills},
    {"gradient", DrawGradient},
    {"lines", DrawLines},
    {"lines, origin moved", DrawLinesFromOrigin},
    {"32-bit, plain + 2x", DrawPicture32},
    {"24-bit, plain + 2x", DrawPicture24},
    {"16-bit, plain + 2x", DrawPicture16},
    {"15-bit, plain + 2x", DrawPicture15},
    {"alpha plane", DrawPictureAlphaPlane},
    {"transparent colour", DrawPictureKeyColour},
    {"stretched, point/smooth", DrawStretched},
    {"tiled 3 x 3", DrawTiled},
    {"mirrored horizontally", DrawMirroredHorizontally},
    {"mirrored vertically", DrawMirroredVertically},
    {"turned about centre", DrawTurned},
    {"scaled about hot spot", DrawScaledAboutHotSpot},
    {"DrawSurface, turned", DrawMemorySurfaceTurned},
    {"ink: plain", DrawPlainInk},
    {"ink: semi-transparent", DrawSemiTransparentInk},
    {"ink: additive", DrawAdditiveInk},
    {"ink: subtractive", DrawSubtractiveInk},
    {"ink: invert", DrawInvertInk},
    {"ink: grayscale", DrawGrayscaleInk},
    {"ink: colour", DrawColouredInk},
    {"ink: shader record", DrawShaderRecordInk},
    {"DrawSurface, keyed", DrawMemorySurface},
    {"back buffer copied", DrawBackBufferCopy},
    {"text: left, centred, bottom, right", DrawTextLines},
    {"text: word break", DrawWordBreak},
    {"text: additive, shader inks", DrawTextInks},
    {"text: measured, boxed", DrawMeasuredText},
    {"render target, turned", DrawRenderTargetTurned},
    {"screen's render target", DrawThroughTheScreensRenderTarget},
    {"full screen, display size", nullptr},
    {"windowed again", nullptr},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run, and its length
// follows the table.
std::span<const Tile> Tiles()
{
    return kTiles;
}

}  // namespace sheet
