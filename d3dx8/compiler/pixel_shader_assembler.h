#pragma once
// Assembler for pixel-shader versions 1.0 to 1.4: shader text to the Direct3D
// token stream (version token, instructions, end token; no comment tokens).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fxc {

struct AssembleOptions {
    // Highest version accepted, as the low word of the version token (0x0104 is ps.1.4).
    std::uint32_t maxVersion = 0x0104;
    // Line number of the text's first line, so that shaders embedded in another
    // text report the lines of that text.
    int firstLine = 1;
};

struct AssembleResult {
    std::vector<std::uint32_t> tokens;  // empty when the text does not assemble
    std::string messages;               // "(line): error: reason\n" when it does not
    bool ok() const { return !tokens.empty(); }
};

// Stops at the first error. Never throws.
AssembleResult assemblePixelShader(std::string_view text, const AssembleOptions& options = {}) noexcept;

// The same for callers that embed shaders in a language of their own: throws CompileError.
std::vector<std::uint32_t> assemblePixelShaderOrThrow(std::string_view text, const AssembleOptions& options);

}  // namespace fxc
