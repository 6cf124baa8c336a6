// What the tests of the copy straight to the render target share, for DrawTexture and
// DrawTextureTransformed alike: the backdrop, the copy call's name and the picture.
#pragma once

#include <cstdint>

#include "tests/drawing/drawing_test_support.h"

namespace drawing_test {

inline constexpr std::uint32_t kBackground = 0x102030;
inline constexpr const char* kCopy = kDirect3D8 ? "CopyRects" : "StretchRect";

inline std::uint32_t Pattern(int x, int y)
{
    return Argb(0xFF, static_cast<std::uint32_t>(x * 4), static_cast<std::uint32_t>(y * 4), 0x40);
}

}  // namespace drawing_test
