// The screen hands out render-target surfaces around the texture on top of its stack;
// their class sits above the screen, so the render-target surface defines the maker.
#pragma once

#include "driver/api/d3d_api.h"
#include "host/surface_impl.h"

// A new render-target surface of the texture's level-0 size that never releases it;
// null when there is no memory for it.
SurfaceImpl* NewRenderTargetWrapper(api::Texture* texture);
