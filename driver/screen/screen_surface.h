// The screen of a window: it owns the Direct3D device that presents to the window and
// the drawing state shared by every surface that draws through it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "driver/api/d3d_api.h"
#include "driver/module/driver_surface.h"
#include "driver/module/pointer_list.h"
#include "driver/module/surface_kinds.h"
#include "driver/screen/device_lost_callback.h"
#include "driver/screen/font_cache_entry.h"
#include "host/effect_record.h"
#include "host/records.h"

// Draws belong between BeginRender and the matching EndRender, where they share one sprite batch
// and one set of drawing states. Code that bypasses the sprite or changes the render target must
// flush or end the batch first. Drawing helpers outside the class read device, sprite and
// spriteOpen directly, so these members must be right whenever a method returns.
class ScreenSurface : public DriverSurface {
public:
    static constexpr int kKindNumber = surface_kinds::kScreen;
    // A push beyond this depth is ignored, so pushes and pops pair up only while at most 4
    // textures are nested.
    static constexpr int kRenderTargetStackSize = 4;

    ScreenSurface() = default;
    ~ScreenSurface() override;

    // Creation, kind and the driver record.
    SurfaceImpl* CreateInstance(int width, int height) override;
    int GetKindId() override;
    int GetDriverInfo(DriverInfo* info) override;
    // Blit and BlitStretched draw through the screen a destination answers here; Blit treats a
    // null answer as a memory destination, BlitStretched gives up.
    ScreenSurface* BeginDraw() override;
    int EndDraw() override;
    void MakeCurrent() override;

    // The device: creation, reset, window attachment, presentation, device loss.
    int CreateOrResetDevice(api::Direct3D* direct3D, HWND target);
    void ReleaseDeviceResources();
    int AttachWindow(HWND target) override;
    void ResetIfWindowResized() override;
    int ResetDevice() override;
    void EnableDepthBuffer(int ignored) override;
    // Answers 1 only when presenting failed and a reset was then tried; every other case gives 0,
    // a successful present included.
    int PresentFrame() override;
    void AddDeviceLostCallback(DeviceLostFunction function, std::uint32_t first,
                               std::uint32_t second) override;
    void RemoveDeviceLostCallback(DeviceLostFunction function, std::uint32_t first,
                                  std::uint32_t second) override;
    void DetachEffect(EffectRecord* record) override;

    // Full screen, display modes and the vertical blank.
    void EnumDisplayModes(DisplayModeCallback callback, std::uint32_t user) override;
    // Answers 0 when already full screen, so the saved style and rectangle are not overwritten
    // with those of the pop-up. A visible child window given as target is hidden meanwhile.
    int EnterFullScreen(HWND target, int width, int height, int depth) override;
    // Answers what SetWindowPos answered, and clears topWindow, so a second call in a row answers
    // 0.
    int LeaveFullScreen(HWND target) override;
    void CopyFullScreenState(ScreenSurface* from) override;
    int WaitForVerticalBlank() override;
    int GetScanLine() override;
    int SetVSync(int on) override;

    // Scenes, origin and the render-target stack.
    void SetOrigin(int x, int y) override;
    int GetOrigin() override;
    // Answers the nesting depth, 1 for the outermost call. Only that call clears and begins the
    // scene; a clear asked for by a nested one is ignored.
    int BeginRender(int clear, COLORREF colour) override;
    // Answers the depth that remains. An extra call at depth 0 answers 0 and ends nothing.
    int EndRender() override;
    void FlushSprite(int end) override;
    void PushRenderTarget(api::Texture* texture);
    void PopRenderTarget();
    // Null while nothing is pushed: Blit then copies the back buffer, while BlitStretched answers
    // 0.
    api::Texture* TopRenderTarget() const;

    // The render-target surface the host draws into while a texture is pushed.
    SurfaceImpl* GetRenderTargetSurface() override;

    // The drawing procedures every drawing operation shares.
    void OpenSpriteBatch();
    // DrawWithEffect calls this inside each effect pass, because quads still queued when the pass
    // ends would miss its shader.
    void FlushSpriteBatch();
    void EndSpriteBatch();
    void ResetStateCache();
    void SetAlphaBlendThroughCache(bool on);
    void SetSrcBlendThroughCache(int blend);
    void SetDestBlendThroughCache(int blend);
    void SetFilterThroughCache(int filter);
    void KeepTextureForScene(api::Texture* texture);

    // Fills and lines.
    int FillRect(int x, int y, int w, int h, COLORREF colour) override;
    int FillGradient(int x, int y, int w, int h, COLORREF* colours, int ignored) override;
    int DrawLine(int x1, int y1, int x2, int y2, int ignored, COLORREF colour) override;

    // Effects and textured drawing.
    void AttachEffect(EffectRecord* record) override;
    int TestCompileEffect(EffectRecord* record, char* buffer, int size) override;
    int SetEffectParameter(EffectRecord* record, int index) override;
    static api::Effect* CompileEffect(ScreenSurface* screen, EffectRecord* record);
    api::Effect* GetGrayscaleEffect();
    api::Effect* GetInvertEffect();
    // BindInkImages passes the background's stage as skipStage and takes the answer as the last
    // stage used, which later decides how far UnbindInkStages clears.
    int BindEffectImages(EffectRecord* record, int stage, int skipStage);
    static void SetEffectPixelSize(EffectRecord* record, int width, int height);
    int DrawTexture(int dx, int dy, int dw, int dh, api::Texture* texture, int sx, int sy, int sw,
                    int sh, int transparent, std::uint32_t effect, std::uint32_t param,
                    std::uint32_t flags);
    // On a null answer DrawWithEffect leaves the background's stage unbound and draws all the
    // same.
    api::Texture* CaptureBackground(int x, int y, int w, int h);
    // The copy holds just the w by h part, so it is drawn from {0, 0, w, h} and not from sx, sy.
    // On null the untinted texture is drawn instead.
    api::Texture* MakeTintedTexture(api::Texture* texture, int sx, int sy, int w, int h,
                                    std::uint32_t colour);

    // The screen as blit source and as destination of host surfaces.
    int Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h, int transparent,
             unsigned effect, unsigned param, unsigned flags) override;
    int BlitStretched(SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                      int sh, int transparent, unsigned effect, unsigned param,
                      unsigned flags) override;
    int DrawSurface(SurfaceImpl* src, int dx, int dy, int sx, int sy, int w, int h,
                    int transparent, unsigned effect, unsigned param, unsigned flags) override;
    int DrawSurfaceStretched(SurfaceImpl* src, int dx, int dy, int dw, int dh, int sx, int sy,
                             int sw, int sh, int transparent, unsigned effect, unsigned param,
                             unsigned flags) override;
    int DrawSurfaceTransformed(SurfaceImpl* src, float x, float y, float scaleX, float scaleY, int sx,
                               int sy, int sw, int sh, POINT* hotspot, float angle, int transparent,
                               unsigned effect, unsigned param, unsigned flags) override;
    int CopyBackBufferTo(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h);

    // Transformed drawing: a texture scaled and turned about a hot spot.
    int DrawTextureTransformed(float x, float y, float scaleX, float scaleY, api::Texture* texture,
                               int sx, int sy, int sw, int sh, POINT* hotspot, float angle,
                               int transparent, std::uint32_t effect, std::uint32_t param,
                               std::uint32_t flags);

    // Text: the fonts cached per description, text in a rectangle and aligned lines.
    api::Font* GetCachedFont(const LOGFONTA* description);
    int DrawTextRect(const char* text, int count, RECT* rect, unsigned format, COLORREF colour, HFONT font,
                     int ignored1, unsigned effect, unsigned param, int ignored2, int leftMargin,
                     int rightMargin, int tabLength) override;
    int DrawTextLine(const char* text, int count, int ignored1, int ignored2, unsigned align, RECT* rect,
                     COLORREF colour, HFONT font, int ignored3, int ignored4, int ignored5,
                     int ignored6) override;

    // The operations that answer a constant.
    int ConstantOne19() override;
    int ConstantZero23() override;
    void IgnoreArgument24(int ignored) override;
    int ConstantZero35(int, int, int, int, int, int) override;
    int ConstantZero44(int, int, int, int, int) override;
    int ConstantOne85() override;
    int ConstantOne87() override;
    int ConstantOne89() override;

    // Null before creation and after ReleaseDevice, so drawing code tests it first.
    api::Device* device = nullptr;
    api::Sprite* sprite = nullptr;
    api::Effect* grayscaleEffect = nullptr;
    api::Effect* invertEffect = nullptr;
    // Count of open BeginRender calls; DrawLine draws nothing at 0, and PresentFrame presents only
    // at 0.
    int sceneNesting = 0;
    bool spriteOpen = false;
    bool depthBufferEnabled = false;
    // While set, BeginRender and EndRender leave sceneNesting alone and PresentFrame does nothing.
    bool resetting = false;
    bool alphaBlendState = true;
    int textureFilter = 2;  // D3DTEXF_LINEAR
    int filterState = 2;
    int srcBlendState = 5;   // D3DBLEND_SRCALPHA
    int destBlendState = 6;  // D3DBLEND_INVSRCALPHA
    float depthValue = 0.0f;
    HWND window = nullptr;
    int windowWidth = 0;
    int windowHeight = 0;
    // The origin is subtracted: with originX at 100, a line's x of 130 becomes 30.
    int originX = 0;
    int originY = 0;
    int maxTextureWidth = 1024;
    int maxTextureHeight = 1024;
    unsigned pixelShaderVersion = 0;
    // Also the index of the next free slot: the innermost texture is at renderTargetCount - 1, and
    // the slots from the count up are null.
    int renderTargetCount = 0;
    api::Texture* renderTargets[kRenderTargetStackSize] = {};
    // GetCachedFont searches this in order and lends out the entry's font, so its callers must not
    // release it.
    PointerList<FontCacheEntry> fontCache;
    PointerList<api::Texture*> sceneTextures;
    PointerList<EffectRecord*> effects;
    PointerList<DeviceLostCallback> lostCallbacks;
    bool vsync = false;
    bool deviceLost = false;
    bool fullScreen = false;
    // The top-level ancestor of the window given to EnterFullScreen; LeaveFullScreen does nothing
    // while it is null.
    HWND topWindow = nullptr;
    // Holds edges, not a size, and has no initial value: EnterFullScreen fills it. Edges 100 and
    // 740 are restored as a width of 640.
    RECT savedWindowRect;
    int savedWindowStyle = 0;
    // Written only when the target is not the top-level window itself. Its WS_VISIBLE bit keeps
    // LeaveFullScreen from showing a child that was hidden beforehand.
    int savedChildStyle = 0;
    int fullScreenWidth = 640;
    int fullScreenHeight = 480;
    int fullScreenFormat = 21;  // D3DFMT_A8R8G8B8

private:
    void ApplyDrawingStates(const api::Caps& caps);
    void TakeOverDevice(ScreenSurface& from, HWND target);
    void ReleaseDevice();
    // The full-screen flag, size and format must be set before the call, since a current screen
    // copies them and then resets its device.
    void ResetForDisplayMode(api::Direct3D* direct3D, ScreenSurface* current, HWND target);
};
