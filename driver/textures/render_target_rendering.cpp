// The render bracket: the texture becomes the current screen's render target, pushed
// on its render-target stack, inside a scene; the outermost EndRender puts back what
// the outermost BeginRender found, on the screen where it began. The scene belongs to
// the screen's own bracket when it has one, else to the bottom of the stack: a
// render target pushed on another one draws inside that one's scene.
#include "driver/api/drawing_api.h"
#include "driver/screen/colours.h"
#include "driver/screen/current_screen.h"
#include "driver/textures/render_target_surface.h"

int RenderTargetSurface::BeginRender(int clear, COLORREF colour)
{
    if (renderNesting++ > 0) return renderNesting;
    ScreenSurface* screen = CurrentScreenWithDevice();
    if (screen == nullptr || CreateRenderTexture() == nullptr) return --renderNesting;
    // Queued sprites belong to the target in use.
    if (screen->sceneNesting != 0) screen->EndSpriteBatch();
    api::Device* device = screen->device;
    // Without the target in use or the level nothing is switched, so nothing clears or
    // draws into the target in use.
    if (FAILED(api::GetRenderTarget(device, savedRenderTarget.Out())) ||
        FAILED(texture->GetSurfaceLevel(0, levelSurface.Out()))) {
        levelSurface.Reset();
        savedRenderTarget.Reset();
        return --renderNesting;
    }
    api::SetRenderTarget(device, levelSurface.Get());
    if (clear != 0) {
        const DWORD flags =
            screen->depthBufferEnabled ? D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER : D3DCLEAR_TARGET;
        device->Clear(0, nullptr, flags, ClearColour(colour), 1.0f, 0);
    }
    const bool opensScene = screen->sceneNesting == 0 && screen->TopRenderTarget() == nullptr;
    screen->PushRenderTarget(texture);
    if (opensScene) device->BeginScene();
    renderScreen = screen;
    return renderNesting;
}

int RenderTargetSurface::EndRender()
{
    if (renderNesting == 0) return 0;
    if (--renderNesting > 0) return renderNesting;
    // A thread without its Direct3D object, or a screen without its device, is left
    // as it is.
    if (renderScreen == nullptr || registry::GetThreadDirect3D(nullptr) == nullptr ||
        renderScreen->device == nullptr)
        return 0;
    renderScreen->EndSpriteBatch();
    renderScreen->PopRenderTarget();
    if (renderScreen->sceneNesting == 0 && renderScreen->TopRenderTarget() == nullptr)
        renderScreen->device->EndScene();
    if (savedRenderTarget) api::SetRenderTarget(renderScreen->device, savedRenderTarget.Get());
    levelSurface.Reset();
    savedRenderTarget.Reset();
    renderScreen = nullptr;
    return 0;
}

// The current screen draws, whatever BeginRender answered.
ScreenSurface* RenderTargetSurface::BeginDraw()
{
    BeginRender(0, 0);
    return CurrentScreen();
}

int RenderTargetSurface::EndDraw()
{
    return EndRender();
}
