#pragma once
// The pixel-shader 1.x instruction set: which versions have an instruction and
// what operands it takes. Versions are the low word of the version token
// (0x0104 is ps.1.4).
#include <cstdint>
#include <string_view>

#include "shader_tokens.h"

namespace fxc {

enum class InstructionKind {
    arithmetic,         // destination r (or t before 1.4), sources r, c, v (or t before 1.4)
    textureAddress,     // before 1.4: destination t, sources t
    textureLoad,        // 1.4 texld: destination r, source t or r
    textureCoordinate,  // 1.4 texcrd: destination r, source t
    textureDepth,       // 1.4 texdepth: destination r
    textureKill,        // one operand, written as a destination
    define,             // def c#, four floats
    phase,
    nop,
};

struct InstructionInfo {
    std::string_view mnemonic;
    tokens::Opcode opcode;
    InstructionKind kind;
    std::uint32_t firstVersion;
    std::uint32_t lastVersion;
    int sourceCount;
    bool lastSourceConstant;  // texm3x3spec reads its eye vector from a constant
};

// Looks up a lower-case mnemonic; null when there is no such instruction.
const InstructionInfo* findInstruction(std::string_view mnemonic);

}  // namespace fxc
