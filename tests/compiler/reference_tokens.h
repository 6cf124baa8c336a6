#pragma once
// Tokens that the platform's D3DXAssembleShader (D3DX9 under Wine) gives for the
// pixel shaders of the built-in effects, for the text between "asm {" and "}".
// It emits no comment tokens for such text.
#include <array>
#include <cstdint>

namespace fxc::test {

inline constexpr std::array<std::uint32_t, 17> grayscaleShaderTokens = {
    0xFFFF0100, 0x00000051, 0xA00F0000, 0x3E991687, 0x3F1645A2, 0x3DE978D5, 0x00000000, 0x00000042, 0xB00F0000,
    0x00000008, 0x80070000, 0xA0E40000, 0xB0E40000, 0x00000001, 0x80080000, 0xB0FF0000, 0x0000FFFF,
};

inline constexpr std::array<std::uint32_t, 17> invertShaderTokens = {
    0xFFFF0100, 0x00000051, 0xA00F0000, 0x3F800000, 0x3F800000, 0x3F800000, 0x00000000, 0x00000042, 0xB00F0000,
    0x00000003, 0x800F0000, 0xA0E40000, 0xB0E40000, 0x00000001, 0x80080000, 0xB0FF0000, 0x0000FFFF,
};

}  // namespace fxc::test
