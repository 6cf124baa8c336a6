// What is still referenced once a test has let go of everything it made, from the rig's
// reference tracking.
#pragma once

#include <string>

#include "rig/rig.h"

namespace test_support {

// The thread's Direct3D object lives on by design; nothing else may. One line per
// object held, released too often or called after its real object was released; ""
// when there is none.
inline std::string AliveBesidesDirect3D()
{
    std::string alive;
    for (const rig::Tracked& object : rig::TrackedObjects()) {
        if (object.api == rig::Api::Direct3D && !object.overReleased) continue;
        if (object.references > 0 || object.overReleased || object.usedAfterRelease)
            alive += std::string(rig::ApiName(object.api)) + " " + std::to_string(object.references) +
                     (object.overReleased ? " over-released" : "") +
                     (object.usedAfterRelease ? " used after release" : "") + "\n";
    }
    return alive;
}

}  // namespace test_support
