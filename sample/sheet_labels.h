// Labels written into a read-back image with GDI, the same in both builds: they take no
// part in what the plug-ins draw.
#pragma once

#include <windows.h>

#include <span>

#include "rig/rig.h"

namespace sheet {

struct Label {
    RECT rect;
    const char* text;
};

// Each text centred on one line in its rectangle, shortened with an ellipsis when it
// does not fit.
void WriteLabels(rig::Image& image, std::span<const Label> labels);

}  // namespace sheet
