// Internal to the stand-in host: fault switches, the event log, shared helpers.
#pragma once

#include "host/host_functions.h"
#include "host/standin/standin_api.h"

namespace standin {

bool ShouldFail(ZovsFault fault);
void LogEvent(const char* text);
int AttachWindowBase(SurfaceImpl* surface, HWND window);

}  // namespace standin
