// The host library's free functions the plug-in calls (imported by ordinal).
#pragma once

#include "host/prototype_holder.h"
#include "host/surface_impl.h"

// Declares the calls that set up surfaces, free palettes, manage pointer arrays and keep
// prototypes; the array calls take addresses because they may replace the caller's block and
// change its count or capacity.
int InitSurface(SurfaceImpl* surface, SurfaceImpl* model, int width, int height, int pitch);
void SetBaseDepth(SurfaceImpl* surface, int bits);
void FreePalette(HostPalette* palette);
int GrowPointerArray(void*** items, std::int32_t* count, std::int32_t* capacity, int n);
void RemovePointerArrayItem(void*** items, std::int32_t* count, std::int32_t* capacity,
                            int index);
void FreePointerArray(void*** items);
int HasPrototype(PrototypeHolder* holder);
void StorePrototype(PrototypeHolder* holder, SurfaceImpl* object);
SurfaceImpl* GetPrototype(PrototypeHolder* holder);
