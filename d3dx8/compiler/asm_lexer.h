#pragma once
// Splits shader assembly into words, numbers and punctuation with their lines.
// Words keep '.' and '_' so that "ps.1.4", "mad_x2" and "t0_bx2.a" stay whole.
#include <string_view>
#include <vector>

namespace fxc {

struct AsmToken {
    enum class Kind { word, number, punctuation, end };
    Kind kind;
    std::string_view text;
    int line;
};

// Comments are "//" and ";" to the end of the line and "/* ... */".
// Throws CompileError for an unterminated block comment. The last token is `end`,
// on the line of the token before it.
std::vector<AsmToken> lexAssembly(std::string_view text, int firstLine);

}  // namespace fxc
