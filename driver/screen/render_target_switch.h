// The device's render target replaced by a new texture's level for one draw, and put
// back after it.
#pragma once

#include "driver/api/com_reference.h"
#include "driver/api/d3d_api.h"

class ScreenSurface;

class RenderTargetSwitch {
public:
    explicit RenderTargetSwitch(ScreenSurface& screen) : screen_(screen) {}
    RenderTargetSwitch(const RenderTargetSwitch&) = delete;
    RenderTargetSwitch& operator=(const RenderTargetSwitch&) = delete;

    // Queued draws reach the current render target first. Without the current target
    // or the new level nothing is switched, so nothing clears or draws into the target
    // in use. Switched: the level is cleared to 0, the batch open and blending on with
    // the pair given.
    bool To(api::Texture* texture, int srcBlend, int destBlend);
    void Back();

private:
    ScreenSurface& screen_;
    ComReference<api::Surface> saved_;
    ComReference<api::Surface> level_;
};
