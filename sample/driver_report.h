// What the sample prints about a plug-in's screen.
#pragma once

#include "host/records.h"

class SurfaceImpl;

// The surface's driver record.
DriverInfo DriverInfoOf(SurfaceImpl& surface);

// The driver record of the screen; false when the screen reports no device.
bool PrintDriverInfo(SurfaceImpl& screen);

// The display modes as the screen's driver reports them, as width x height x depth.
void PrintDisplayModes(SurfaceImpl& screen);
