// What the sample prints about a plug-in's screen.
#pragma once

class SurfaceImpl;

// The driver record of the screen; false when the screen reports no device.
bool PrintDriverInfo(SurfaceImpl& screen);

// Every display mode of the screen's Direct3D object, as width x height x depth.
void PrintDisplayModes(void* direct3D);
