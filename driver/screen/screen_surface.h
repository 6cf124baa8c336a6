// The screen of a window: it owns the Direct3D device that presents to the window and
// the drawing state shared by every surface that draws through it.
#pragma once

#include <windows.h>

#include "driver/api/d3d_api.h"
#include "driver/module/driver_surface.h"
#include "driver/module/pointer_list.h"
#include "driver/screen/device_lost_callback.h"
#include "driver/screen/font_cache_entry.h"
#include "host/effect_record.h"

class ScreenSurface : public DriverSurface {
public:
    static constexpr int kKindNumber = api::kFirstKindNumber;
    static constexpr int kRenderTargetStackSize = 4;

    ScreenSurface() = default;
    ~ScreenSurface() override = default;

    int GetKindId() override;
    int ConstantOne19() override;
    int ConstantZero23() override;
    void IgnoreArgument24(int ignored) override;
    int ConstantZero35(int, int, int, int, int, int) override;
    int ConstantZero44(int, int, int, int, int) override;
    int ConstantOne85() override;
    int ConstantOne87() override;
    int ConstantOne89() override;
    void MakeCurrent() override;

    api::Device* device = nullptr;
    api::Sprite* sprite = nullptr;
    api::Effect* grayscaleEffect = nullptr;
    api::Effect* invertEffect = nullptr;
    int sceneNesting = 0;
    bool spriteOpen = false;
    bool depthBufferEnabled = false;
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
    int originX = 0;
    int originY = 0;
    int maxTextureWidth = 1024;
    int maxTextureHeight = 1024;
    unsigned pixelShaderVersion = 0;
    int renderTargetCount = 0;
    api::Texture* renderTargets[kRenderTargetStackSize] = {};
    PointerList<FontCacheEntry> fontCache;
    PointerList<api::Texture*> sceneTextures;
    PointerList<EffectRecord*> effects;
    PointerList<DeviceLostCallback> lostCallbacks;
    bool vsync = false;
    bool deviceLost = false;
    bool fullScreen = false;
    HWND topWindow = nullptr;
    RECT savedWindowRect;
    int savedWindowStyle = 0;
    int savedChildStyle = 0;
    int fullScreenWidth = 640;
    int fullScreenHeight = 480;
    int fullScreenFormat = 21;  // D3DFMT_A8R8G8B8
};
