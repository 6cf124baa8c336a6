// What the stand-in host offers its own programs (tests, the sample host) beyond the
// host library's interface: memory surfaces, effect records, failures on request and a
// log of the host calls that must happen in a given order.
#pragma once

#include "host/effect_record.h"
#include "host/surface_impl.h"

#ifdef ZOVS2_BUILD
#define ZOVS2_API extern "C" __declspec(dllexport)
#else
#define ZOVS2_API extern "C" __declspec(dllimport)
#endif

enum ZovsFault : int {
    kFaultInitSurface = 0,
    kFaultGrowPointerArray = 1,
    kFaultAttachWindow = 2,
    kFaultCount = 3,
};

inline constexpr int kMemorySurfaceKind = 1;

// After `skip` more good calls, the next `count` calls of that host function fail.
ZOVS2_API void ZovsFailCalls(ZovsFault fault, int skip, int count);
ZOVS2_API void ZovsClearFaults();
// How many calls of that host function could have been failed so far (every call since
// the program started).
ZOVS2_API int ZovsFaultCallCount(ZovsFault fault);

// Calls whose order matters (holder destruction, array release, ...), as short texts.
ZOVS2_API int ZovsEventCount();
ZOVS2_API const char* ZovsEvent(int index);
ZOVS2_API void ZovsClearEvents();
ZOVS2_API void ZovsLogEvent(const char* text);  // a program's own marker in the same log

// Memory surfaces of depth 8, 15, 16, 24 or 32, optionally with an 8-bit alpha plane.
ZOVS2_API SurfaceImpl* ZovsCreateMemorySurface(int width, int height, int depth, int withAlpha);
ZOVS2_API void ZovsSetTransparentColor(SurfaceImpl* surface, COLORREF colour);
ZOVS2_API void ZovsSetNeedsCopyToRead(SurfaceImpl* surface, int on);
ZOVS2_API void ZovsSetNoMemoryImage(SurfaceImpl* surface, int on);
ZOVS2_API void ZovsSetClipRect(SurfaceImpl* surface, int left, int top, int right, int bottom);
// Rows and pitch of a memory surface, or of the host's own image of a driver surface
// (texture surfaces), which its first lock sizes by its depth.
ZOVS2_API std::uint8_t* ZovsSurfaceRow(SurfaceImpl* surface, int y);       // pixel row y
ZOVS2_API std::uint8_t* ZovsSurfaceAlphaRow(SurfaceImpl* surface, int y);  // null without plane
ZOVS2_API int ZovsSurfacePitch(SurfaceImpl* surface);
ZOVS2_API int ZovsLockDepth(SurfaceImpl* surface);  // LockPixels minus UnlockPixels so far
ZOVS2_API int ZovsLockCount(SurfaceImpl* surface);  // LockPixels calls so far
ZOVS2_API void ZovsGivePalette(SurfaceImpl* surface);
ZOVS2_API int ZovsLiveMemorySurfaces();
ZOVS2_API int ZovsLastInitSurfacePitch();  // the pitch argument of the latest InitSurface
ZOVS2_API int ZovsLivePalettes();

// Effect records: source text (copied; null for none), then parameters in order.
ZOVS2_API EffectRecord* ZovsCreateEffectRecord(const char* source);
ZOVS2_API void ZovsAddEffectParameter(EffectRecord* record, const char* name, int type,
                                      std::uint32_t value, SurfaceImpl* image);
ZOVS2_API void ZovsSetBackgroundStage(EffectRecord* record, int stage);
ZOVS2_API void ZovsDestroyEffectRecord(EffectRecord* record);
