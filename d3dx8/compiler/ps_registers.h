#pragma once
// Register operands of pixel-shader 1.x assembly: "r0", "t1_bx2.a", "r0.rgb".
#include <cstdint>
#include <string>
#include <string_view>

#include "shader_tokens.h"

namespace fxc {

struct RegisterOperand {
    tokens::RegisterType type;
    std::uint32_t index;
    std::string modifier;  // lower-case text after '_', empty when none
    std::string selector;  // lower-case text after '.', empty when none
};

// Splits a register word and checks the register against the version's register
// file. Throws CompileError with `line` for an unknown register or a bad index.
RegisterOperand parseRegisterOperand(std::string_view word, std::uint32_t version, int line);

// ".rgb", ".a", ".xyzw": components in order, each at most once; empty is all four.
std::uint32_t parseWriteMask(std::string_view selector, int line);

// ".a", ".xyz", ".bgra": one to four components, the last one repeated to fill
// four; empty is the identity.
std::uint32_t parseSwizzle(std::string_view selector, int line);

// "r0" for the messages.
std::string registerName(tokens::RegisterType type, std::uint32_t index);

// "ps.1.4" for the messages.
std::string versionName(std::uint32_t version);

}  // namespace fxc
