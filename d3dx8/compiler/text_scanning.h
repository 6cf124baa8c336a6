#pragma once
// Letters, digits and comments as both the effect lexer and the assembler's lexer read
// them. Each step moves `position` on and counts in `line` the newlines it passes.
#include <cctype>
#include <cstddef>
#include <string_view>

namespace fxc {

inline bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}
inline bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// From the start of a comment that runs to the end of the line, up to that newline.
inline void skipLineComment(std::string_view text, std::size_t& position) {
    while (position < text.size() && text[position] != '\n') ++position;
}

// From "/*" to after "*/"; false when the text ends first.
inline bool skipBlockComment(std::string_view text, std::size_t& position, int& line) {
    position += 2;
    while (position < text.size() && !(text[position] == '*' && position + 1 < text.size() &&
                                       text[position + 1] == '/')) {
        if (text[position] == '\n') ++line;
        ++position;
    }
    if (position >= text.size()) return false;
    position += 2;
    return true;
}

}  // namespace fxc
