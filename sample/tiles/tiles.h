// The tile functions of the contact sheet, a group to a file; tile_table.cpp lists them.
#pragma once

#include "sample/contact_sheet.h"

namespace sheet {

// Fills, gradients and lines (primitive_tiles.cpp).
void DrawFills(const TileContext& context);
void DrawOverlappingFills(const TileContext& context);
void DrawGradient(const TileContext& context);
void DrawLines(const TileContext& context);
void DrawLinesFromOrigin(const TileContext& context);

// Texture surfaces loaded from host memory surfaces (texture_tiles.cpp).
void DrawPicture32(const TileContext& context);
void DrawPicture24(const TileContext& context);
void DrawPicture16(const TileContext& context);
void DrawPicture15(const TileContext& context);
void DrawPictureAlphaPlane(const TileContext& context);
void DrawPictureKeyColour(const TileContext& context);
void DrawStretched(const TileContext& context);
void DrawTiled(const TileContext& context);
void DrawMirroredHorizontally(const TileContext& context);
void DrawMirroredVertically(const TileContext& context);

// Transformed drawing (transformed_tiles.cpp).
void DrawTurned(const TileContext& context);
void DrawScaledAboutHotSpot(const TileContext& context);
void DrawMemorySurfaceTurned(const TileContext& context);

// The inks (ink_tiles.cpp).
void DrawPlainInk(const TileContext& context);
void DrawSemiTransparentInk(const TileContext& context);
void DrawAdditiveInk(const TileContext& context);
void DrawSubtractiveInk(const TileContext& context);
void DrawInvertInk(const TileContext& context);
void DrawGrayscaleInk(const TileContext& context);
void DrawColouredInk(const TileContext& context);
void DrawShaderRecordInk(const TileContext& context);

// Host surfaces drawn by the screen, and the screen copied back (host_surface_tiles.cpp).
void DrawMemorySurface(const TileContext& context);
void DrawBackBufferCopy(const TileContext& context);

// Text (text_tiles.cpp).
void DrawTextLines(const TileContext& context);
void DrawWordBreak(const TileContext& context);
void DrawTextInks(const TileContext& context);
void DrawMeasuredText(const TileContext& context);

// Render-target surfaces (render_target_tiles.cpp).
void DrawRenderTargetTurned(const TileContext& context);
void DrawThroughTheScreensRenderTarget(const TileContext& context);

}  // namespace sheet
