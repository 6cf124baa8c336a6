// What tells the two plug-ins apart, for tests built once per Direct3D version.
#pragma once

namespace test {

#if ZOV_D3D_VERSION == 8
inline constexpr int kFirstKind = 13;
inline constexpr int kDirect3DVersion = 8;
#else
inline constexpr int kFirstKind = 9;
inline constexpr int kDirect3DVersion = 9;
#endif

}  // namespace test
