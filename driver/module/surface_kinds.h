// The kind numbers GetKindId answers for the driver's four surface classes. The host's
// objects carry no type information, so a surface is told apart by its number alone.
#pragma once

#include "driver/api/d3d_api.h"

namespace surface_kinds {

inline constexpr int kScreen = api::kFirstKindNumber;
inline constexpr int kRenderTarget = api::kFirstKindNumber + 1;
inline constexpr int kTexture = api::kFirstKindNumber + 2;
inline constexpr int kManagedTexture = api::kFirstKindNumber + 3;

constexpr bool IsTextureSurface(int kind)
{
    return kind == kTexture || kind == kManagedTexture;
}

// The kinds whose picture is a texture of their own.
constexpr bool HoldsTexture(int kind)
{
    return kind == kRenderTarget || IsTextureSurface(kind);
}

}  // namespace surface_kinds
