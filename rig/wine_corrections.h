// The corrections of this Wine's departures from Direct3D, each installed as a
// correction layer (see AddCorrection).
#pragma once

#include "rig/rig_namespace.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

void InstallSpriteBeginCorrection();  // Direct3D 9 only: the Direct3D 8 sprite is our own
void InstallFontLayoutCorrection();  // Direct3D 9 only, likewise the font
void InstallDeviceAfterFailedResetCorrection();

}  // namespace rig
