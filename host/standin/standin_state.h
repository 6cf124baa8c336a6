// Internal to the stand-in host: fault switches, the event log, shared helpers.
#pragma once

#include "host/host_functions.h"
#include "host/standin/standin_api.h"

namespace standin {

bool ShouldFail(ZovsFault fault);
void LogEvent(const char* text);
int AttachWindowBase(SurfaceImpl* surface, HWND window);

// The host's own image of surfaces that do not keep their pixels themselves.
void RecordInitPitch(const SurfaceImpl* surface, int pitch);
void ForgetOwnImage(const SurfaceImpl* surface);
std::uint8_t* OwnImageRow(const SurfaceImpl* surface, int y, int* pitch);
int OwnImageLockCount(const SurfaceImpl* surface);

}  // namespace standin
