// A texture the host renders into through the calling thread's current screen: between
// BeginRender and EndRender the texture is that screen's render target. The same class
// wraps, without owning it, the texture on top of a screen's render-target stack.
#pragma once

#include <windows.h>

#include <cstdint>

#include "driver/api/com_reference.h"
#include "driver/api/d3d_api.h"
#include "driver/module/driver_surface.h"
#include "driver/module/surface_kinds.h"
#include "host/records.h"

class ScreenSurface;

class RenderTargetSurface final : public DriverSurface {
public:
    static constexpr int kKindNumber = surface_kinds::kRenderTarget;

    RenderTargetSurface() = default;
    ~RenderTargetSurface() override;

    // Creation, the texture and the driver record.
    SurfaceImpl* CreateInstance(int width, int height) override;
    int GetKindId() override;
    int GetDriverInfo(DriverInfo* info) override;
    int SetOpaque(int flag) override;
    void ReleaseTexture() override;
    // Makes a new object the wrapper of a texture it does not own.
    void AttachTexture(api::Texture* wrapped);
    // Makes the texture when there is none; answers it (null when none could be made).
    api::Texture* CreateRenderTexture();
    api::Texture* PictureTexture() override { return texture; }

    // Rendering into the texture with the current screen's device.
    int BeginRender(int clear, COLORREF colour) override;
    int EndRender() override;
    ScreenSurface* BeginDraw() override;
    int EndDraw() override;

    // Drawing on it: fills here, the rest handed to the current screen.
    int FillGradient(int x, int y, int w, int h, COLORREF* colours, int ignored) override;
    int FillRect(int x, int y, int w, int h, COLORREF colour) override;
    int DrawTextLine(const char* text, int count, int ignored1, int ignored2, unsigned align,
                     RECT* rect, COLORREF colour, HFONT font, int ignored3, int ignored4,
                     int ignored5, int ignored6) override;
    int DrawTextRect(const char* text, int count, RECT* rect, unsigned format, COLORREF colour,
                     HFONT font, int ignored1, unsigned effect, unsigned param, int ignored2,
                     int leftMargin, int rightMargin, int tabLength) override;
    int DrawSurface(SurfaceImpl* src, int dx, int dy, int sx, int sy, int w, int h, int transparent,
                    unsigned effect, unsigned param, unsigned flags) override;
    int DrawSurfaceStretched(SurfaceImpl* src, int dx, int dy, int dw, int dh, int sx, int sy,
                             int sw, int sh, int transparent, unsigned effect, unsigned param,
                             unsigned flags) override;
    void AddDeviceLostCallback(DeviceLostFunction function, std::uint32_t first,
                               std::uint32_t second) override;
    void RemoveDeviceLostCallback(DeviceLostFunction function, std::uint32_t first,
                                  std::uint32_t second) override;

    // The texture drawn by the screen its destination names.
    int Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h, int transparent,
             unsigned effect, unsigned param, unsigned flags) override;
    int BlitStretched(SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx, int sy, int sw,
                      int sh, int transparent, unsigned effect, unsigned param,
                      unsigned flags) override;
    int BlitTransformed(SurfaceImpl* dest, float x, float y, float scaleX, float scaleY, int sx,
                        int sy, int sw, int sh, POINT* hotspot, float angle, int transparent,
                        unsigned effect, unsigned param, unsigned flags) override;

    int ConstantOne87() override;
    int ConstantOne89() override;

    api::Texture* texture = nullptr;
    bool ownsTexture = false;
    ScreenSurface* renderScreen = nullptr;  // no reference counted
    ComReference<api::Surface> savedRenderTarget;
    ComReference<api::Surface> levelSurface;
    int renderNesting = 0;

private:
    // Releases the texture when this object owns it.
    void DropTexture();
};
