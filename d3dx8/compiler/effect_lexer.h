#pragma once
// Tokens of effect text, read one at a time so that the parser can take the
// body of an "asm { ... }" block as raw text for the assembler.
#include <string_view>

namespace fxc {

struct EffectToken {
    enum class Kind { identifier, number, string, punctuation, end };
    Kind kind;
    std::string_view text;  // a string's text without its quotes
    int line;
};

struct RawBlock {
    std::string_view text;  // between the braces
    int firstLine;          // line of the character after '{'
};

class EffectLexer {
public:
    explicit EffectLexer(std::string_view text) : text_(text) {}

    // Comments are "//" to the end of the line and "/* ... */". Throws CompileError
    // for an unterminated comment or string.
    EffectToken next();

    // After "asm": skips to '{' and answers what lies before the matching '}',
    // leaving the lexer after it. Inside, "//" and ";" comment to the end of the
    // line and "/* */" comments, as in the assembler, so a '}' there does not close.
    RawBlock rawBlock();

private:
    char at(std::size_t position) const { return position < text_.size() ? text_[position] : '\0'; }
    void skipSpaceAndComments();

    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
    int lastTokenLine_ = 1;
};

}  // namespace fxc
