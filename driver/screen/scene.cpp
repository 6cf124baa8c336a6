// The frame bracket: nested BeginRender/EndRender, and the drawing origin.
#include "driver/screen/colours.h"
#include "driver/screen/scene_textures.h"
#include "driver/screen/screen_surface.h"

void ScreenSurface::SetOrigin(int x, int y)
{
    originX = x;
    originY = y;
}

int ScreenSurface::GetOrigin()
{
    // Only the low 16 bits of each coordinate survive: x = -1, y = 2 packs to 0x0002FFFF. Without
    // the mask a negative x would overwrite y.
    const auto packed = static_cast<std::uint32_t>(originY) << 16 |
                        (static_cast<std::uint32_t>(originX) & 0xFFFFu);
    return static_cast<int>(packed);
}

int ScreenSurface::BeginRender(int clear, COLORREF colour)
{
    // EndRender makes the same test, so a bracket lying wholly within a reset leaves the count as
    // it was.
    if (resetting) return sceneNesting;
    if (sceneNesting++ > 0) return sceneNesting;
    spriteOpen = false;
    if (device == nullptr) return sceneNesting;
    if (clear != 0) {
        const DWORD flags = depthBufferEnabled ? D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER : D3DCLEAR_TARGET;
        device->Clear(0, nullptr, flags, ClearColour(colour), 1.0f, 0);
    }
    device->BeginScene();
    return sceneNesting;
}

int ScreenSurface::EndRender()
{
    if (resetting) return sceneNesting;
    if (sceneNesting == 0) return 0;
    if (--sceneNesting > 0) return sceneNesting;
    // The batch must end inside the scene and before the kept textures are released, since queued
    // sprites may still refer to them.
    EndSpriteBatch();
    if (device != nullptr) device->EndScene();
    ReleaseSceneTextures(sceneTextures);
    return 0;
}

void ReleaseSceneTextures(PointerList<api::Texture*>& kept)
{
    const int count = kept.Count();
    for (int i = 0; i < count; ++i) (*kept.Cell(i))->Release();
    kept.Clear();
}
