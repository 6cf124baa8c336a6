/*
 * Packs opcodes, registers and their modifiers into the 32-bit words of a shader token stream.
 * Enumerator values are the encoded numbers themselves, so the functions only shift and combine
 * them. An operand field that is too wide is cut to its slot without any report.
 */
#pragma once
// The Direct3D shader token format for pixel shaders 1.x, written as plain
// constants so that the compiler builds without any Windows header.
#include <cstdint>

namespace fxc::tokens {

enum class Opcode : std::uint16_t {
    nop = 0,
    mov = 1,
    add = 2,
    sub = 3,
    mad = 4,
    mul = 5,
    dp3 = 8,
    dp4 = 9,
    lrp = 18,
    texcoord = 64,
    texkill = 65,
    tex = 66,
    texbem = 67,
    texbeml = 68,
    texreg2ar = 69,
    texreg2gb = 70,
    texm3x2pad = 71,
    texm3x2tex = 72,
    texm3x3pad = 73,
    texm3x3tex = 74,
    texm3x3spec = 76,
    texm3x3vspec = 77,
    cnd = 80,
    def = 81,
    texreg2rgb = 82,
    texdp3tex = 83,
    texm3x2depth = 84,
    texdp3 = 85,
    texm3x3 = 86,
    texdepth = 87,
    cmp = 88,
    bem = 89,
    phase = 0xFFFD,
};

enum class RegisterType : std::uint32_t {
    temporary = 0,  // r
    input = 1,      // v
    constant = 2,   // c
    texture = 3,    // t
};

enum class SourceModifier : std::uint32_t {
    none = 0,
    negate = 1,
    bias = 2,
    biasNegate = 3,
    signedScale = 4,  // _bx2
    signedScaleNegate = 5,
    complement = 6,  // 1-
    times2 = 7,
    times2Negate = 8,
    divideByZ = 9,
    divideByW = 10,
};

inline constexpr std::uint32_t endToken = 0x0000FFFF;
inline constexpr std::uint32_t coissueBit = 0x40000000;
inline constexpr std::uint32_t fullWriteMask = 0xF;
// Two bits per component, x lowest: 0xE4 is 11 10 01 00, so x, y, z and w each read themselves.
inline constexpr std::uint32_t identitySwizzle = 0xE4;

constexpr std::uint32_t versionToken(std::uint32_t version) {
    // Version 0x0104 gives 0xFFFF0104.
    return 0xFFFF0000u | version;
}

constexpr std::uint32_t instructionToken(Opcode opcode, bool coissued) {
    return static_cast<std::uint32_t>(opcode) | (coissued ? coissueBit : 0u);
}

// shift: 1 = _x2, 2 = _x4, 3 = _x8, -1 = _d2, -2 = _d4, -3 = _d8.
constexpr std::uint32_t destinationToken(RegisterType type, std::uint32_t index, std::uint32_t writeMask, bool saturate,
                                         int shift) {
    // The shift is kept as a four-bit two's complement number, so -1 becomes 0xF. For r1 with full
    // mask, saturation and shift -1 the result is 0x8F1F0001.
    return 0x80000000u | static_cast<std::uint32_t>(type) << 28 | (static_cast<std::uint32_t>(shift) & 0xFu) << 24 |
           (saturate ? 1u << 20 : 0u) | (writeMask & 0xFu) << 16 | (index & 0x7FFu);
}

constexpr std::uint32_t sourceToken(RegisterType type, std::uint32_t index, std::uint32_t swizzle,
                                    SourceModifier modifier) {
    // Bits 16 to 23 hold the swizzle here, where a destination has its mask and saturate bit.
    // Negated c2 with the identity swizzle gives 0xA1E40002.
    return 0x80000000u | static_cast<std::uint32_t>(type) << 28 | static_cast<std::uint32_t>(modifier) << 24 |
           (swizzle & 0xFFu) << 16 | (index & 0x7FFu);
}

}  // namespace fxc::tokens
