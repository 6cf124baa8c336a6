/*
 * Describes the instruction set as one constant table and looks mnemonics up in it by linear
 * search. The assembler drives its parsing from the entry it gets back: the version range decides
 * whether the instruction is accepted, the kind selects the operand rules, and the source count
 * says how many operands follow the destination. Adding an instruction of an existing kind
 * therefore takes a row here, while a new kind also needs cases in the assembler.
 */
#include "ps_instructions.h"

#include <array>

namespace fxc {
namespace {

using tokens::Opcode;
using Kind = InstructionKind;

constexpr std::uint32_t v10 = 0x0100;
constexpr std::uint32_t v12 = 0x0102;
constexpr std::uint32_t v13 = 0x0103;
constexpr std::uint32_t v14 = 0x0104;

// Both version bounds are inclusive: dp4 starts at 0x0102, so ps.1.1 (0x0101) refuses it and
// ps.1.2 accepts it. The count covers sources only, which is why texkill has 0 although it takes
// an operand. Opcodes are not unique: tex and texld share one, as do texcoord and texcrd, and
// their version ranges do not overlap. A search by opcode would need the version too.
constexpr std::array instructions = {
    InstructionInfo{"nop", Opcode::nop, Kind::nop, v10, v14, 0, false},
    InstructionInfo{"mov", Opcode::mov, Kind::arithmetic, v10, v14, 1, false},
    InstructionInfo{"add", Opcode::add, Kind::arithmetic, v10, v14, 2, false},
    InstructionInfo{"sub", Opcode::sub, Kind::arithmetic, v10, v14, 2, false},
    InstructionInfo{"mul", Opcode::mul, Kind::arithmetic, v10, v14, 2, false},
    InstructionInfo{"mad", Opcode::mad, Kind::arithmetic, v10, v14, 3, false},
    InstructionInfo{"dp3", Opcode::dp3, Kind::arithmetic, v10, v14, 2, false},
    InstructionInfo{"dp4", Opcode::dp4, Kind::arithmetic, v12, v14, 2, false},
    InstructionInfo{"lrp", Opcode::lrp, Kind::arithmetic, v10, v14, 3, false},
    InstructionInfo{"cnd", Opcode::cnd, Kind::arithmetic, v10, v14, 3, false},
    InstructionInfo{"cmp", Opcode::cmp, Kind::arithmetic, v12, v14, 3, false},
    InstructionInfo{"bem", Opcode::bem, Kind::arithmetic, v14, v14, 2, false},
    InstructionInfo{"def", Opcode::def, Kind::define, v10, v14, 0, false},
    InstructionInfo{"phase", Opcode::phase, Kind::phase, v14, v14, 0, false},
    InstructionInfo{"texkill", Opcode::texkill, Kind::textureKill, v10, v14, 0, false},
    InstructionInfo{"tex", Opcode::tex, Kind::textureAddress, v10, v13, 0, false},
    InstructionInfo{"texcoord", Opcode::texcoord, Kind::textureAddress, v10, v13, 0, false},
    InstructionInfo{"texbem", Opcode::texbem, Kind::textureAddress, v10, v13, 1, false},
    InstructionInfo{"texbeml", Opcode::texbeml, Kind::textureAddress, v10, v13, 1, false},
    InstructionInfo{"texreg2ar", Opcode::texreg2ar, Kind::textureAddress, v10, v13, 1, false},
    InstructionInfo{"texreg2gb", Opcode::texreg2gb, Kind::textureAddress, v10, v13, 1, false},
    InstructionInfo{"texm3x2pad", Opcode::texm3x2pad, Kind::textureAddress, v10, v13, 1, false},
    InstructionInfo{"texm3x2tex", Opcode::texm3x2tex, Kind::textureAddress, v10, v13, 1, false},
    InstructionInfo{"texm3x3pad", Opcode::texm3x3pad, Kind::textureAddress, v10, v13, 1, false},
    InstructionInfo{"texm3x3tex", Opcode::texm3x3tex, Kind::textureAddress, v10, v13, 1, false},
    InstructionInfo{"texm3x3spec", Opcode::texm3x3spec, Kind::textureAddress, v10, v13, 2, true},
    InstructionInfo{"texm3x3vspec", Opcode::texm3x3vspec, Kind::textureAddress, v10, v13, 1, false},
    InstructionInfo{"texreg2rgb", Opcode::texreg2rgb, Kind::textureAddress, v12, v13, 1, false},
    InstructionInfo{"texdp3tex", Opcode::texdp3tex, Kind::textureAddress, v12, v13, 1, false},
    InstructionInfo{"texdp3", Opcode::texdp3, Kind::textureAddress, v12, v13, 1, false},
    InstructionInfo{"texm3x3", Opcode::texm3x3, Kind::textureAddress, v12, v13, 1, false},
    InstructionInfo{"texm3x2depth", Opcode::texm3x2depth, Kind::textureAddress, v13, v13, 1, false},
    InstructionInfo{"texld", Opcode::tex, Kind::textureLoad, v14, v14, 1, false},
    InstructionInfo{"texcrd", Opcode::texcoord, Kind::textureCoordinate, v14, v14, 1, false},
    InstructionInfo{"texdepth", Opcode::texdepth, Kind::textureDepth, v14, v14, 0, false},
};

}  // namespace

// The comparison is exact, so upper-case text finds nothing. The version is left to the caller,
// which can then tell "texld" in ps.1.1 from an unknown word. The pointer refers to the static
// table and stays valid for the whole run.
const InstructionInfo* findInstruction(std::string_view mnemonic) {
    for (const InstructionInfo& info : instructions) {
        if (info.mnemonic == mnemonic) return &info;
    }
    return nullptr;
}

}  // namespace fxc
