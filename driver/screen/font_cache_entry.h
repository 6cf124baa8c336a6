#pragma once

#include <windows.h>

#include "driver/api/d3d_api.h"

// A font made on the screen's device, keyed by the description it was made from.
struct FontCacheEntry {
    LOGFONTA logFont;
    api::Font* font;  // one reference owned by the entry
};
