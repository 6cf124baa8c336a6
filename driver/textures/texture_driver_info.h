// The driver record of texture and render-target surfaces: the calling thread's
// current screen's device and limits, and the surface's own texture.
#pragma once

#include "driver/api/d3d_api.h"
#include "host/records.h"

int FillTextureDriverInfo(DriverInfo* info, api::Texture* texture);
