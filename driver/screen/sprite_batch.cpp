// The sprite batch: begun lazily before textured drawing and text, kept open across
// draws, drawn out before the driver draws primitives of its own.
#include "driver/screen/screen_surface.h"

void ScreenSurface::OpenSpriteBatch()
{
    if (spriteOpen) return;
    if (sprite != nullptr) {
        api::BeginSprite(sprite);
        if constexpr (api::kSpriteBeginResetsCache) ResetStateCache();
    }
    spriteOpen = true;
}

void ScreenSurface::FlushSpriteBatch()
{
    if (!spriteOpen || sprite == nullptr) return;
    api::FlushSprite(sprite);
    if constexpr (api::kSpriteBeginResetsCache) ResetStateCache();
}

void ScreenSurface::EndSpriteBatch()
{
    if (!spriteOpen) return;
    if (sprite != nullptr) sprite->End();
    spriteOpen = false;
}

void ScreenSurface::FlushSprite(int end)
{
    if (end != 0)
        EndSpriteBatch();
    else
        FlushSpriteBatch();
}
