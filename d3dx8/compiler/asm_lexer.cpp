/*
 * Cuts shader assembly into tokens in one pass from left to right, dropping white space and
 * comments and counting lines as it goes. Each token's text is a view into the input, so the input
 * must outlive the tokens. The closing end token is appended even for empty input, which lets a
 * reader stop on it without checking the size.
 */
#include "asm_lexer.h"

#include <cctype>

#include "diagnostics.h"
#include "text_scanning.h"

namespace fxc {
namespace {

bool isWordChar(char c) {
    return isLetter(c) || isDigit(c) || c == '.';
}

}  // namespace

std::vector<AsmToken> lexAssembly(std::string_view text, int firstLine) {
    std::vector<AsmToken> tokens;
    int line = firstLine;
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == ';' || (c == '/' && at(i + 1) == '/')) {
            skipLineComment(text, i);
        } else if (c == '/' && at(i + 1) == '*') {
            const int startLine = line;
            if (!skipBlockComment(text, i, line)) throw CompileError{startLine, "unterminated comment"};
        } else if (isLetter(c) || isDigit(c) || (c == '.' && isDigit(at(i + 1)))) {
            // A leading digit or '.' makes a number. A sign is a token of its own: -.5 gives '-'
            // and '.5'.
            const bool number = !isLetter(c);
            const std::size_t start = i;
            while (i < text.size() && isWordChar(text[i])) {
                // In 1.5e-3 the 'e' and '-' are taken together, so the exponent stays in the
                // number; in a word such as c1e-3 the '-' ends the token.
                const bool exponentSign = number && (text[i] == 'e' || text[i] == 'E') &&
                                          (at(i + 1) == '-' || at(i + 1) == '+') && isDigit(at(i + 2));
                i += exponentSign ? 2 : 1;
            }
            tokens.push_back(
                {number ? AsmToken::Kind::number : AsmToken::Kind::word, text.substr(start, i - start), line});
        } else {
            tokens.push_back({AsmToken::Kind::punctuation, text.substr(i, 1), line});
            ++i;
        }
    }
    // The end takes the line of the last token, where something is missing.
    tokens.push_back({AsmToken::Kind::end, {}, tokens.empty() ? firstLine : tokens.back().line});
    return tokens;
}

}  // namespace fxc
