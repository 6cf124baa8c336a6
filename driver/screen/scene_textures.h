// The textures a screen keeps alive for the current scene, one reference each.
#pragma once

#include "driver/api/d3d_api.h"
#include "driver/module/pointer_list.h"

// Releases every kept texture once (the count taken first) and empties the list.
void ReleaseSceneTextures(PointerList<api::Texture*>& kept);
