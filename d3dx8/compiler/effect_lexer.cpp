/*
 * Produces the tokens of effect text one at a time, on demand, and can hand over a braced assembly
 * block uncut. Both ways of reading share one position and line count, so the parser can switch
 * between them from one call to the next. The raw path exists beside the tokens because the two
 * languages differ: ';' is punctuation in effect text but starts a comment in assembly. Tokens and
 * blocks are views into the source text, which must outlive them.
 */
#include "effect_lexer.h"

#include <cctype>

#include "diagnostics.h"
#include "text_scanning.h"

namespace fxc {
void EffectLexer::skipSpaceAndComments() {
    while (position_ < text_.size()) {
        const char c = text_[position_];
        if (c == '\n') {
            ++line_;
            ++position_;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++position_;
        } else if (c == '/' && at(position_ + 1) == '/') {
            skipLineComment(text_, position_);
        } else if (c == '/' && at(position_ + 1) == '*') {
            const int startLine = line_;
            if (!skipBlockComment(text_, position_, line_)) throw CompileError{startLine, "unterminated comment"};
        } else {
            return;
        }
    }
}

// At the end of the text, repeated calls keep returning the end token.
EffectToken EffectLexer::next() {
    skipSpaceAndComments();
    const std::size_t start = position_;
    // The end takes the line of the last token, where something is missing.
    if (start >= text_.size()) return {EffectToken::Kind::end, {}, lastTokenLine_};
    lastTokenLine_ = line_;
    const char c = text_[start];
    if (isLetter(c)) {
        while (isLetter(at(position_)) || isDigit(at(position_))) ++position_;
        return {EffectToken::Kind::identifier, text_.substr(start, position_ - start), line_};
    }
    if (isDigit(c) || (c == '.' && isDigit(at(start + 1)))) {
        while (isLetter(at(position_)) || isDigit(at(position_)) || at(position_) == '.') {
            const char here = at(position_);
            // 1e-3 stays one number. The prefix test excludes hexadecimal, where 'e' is a digit:
            // 0x1E+2 gives 0x1E, '+' and 2.
            const bool exponentSign =
                (here == 'e' || here == 'E') && (at(position_ + 1) == '-' || at(position_ + 1) == '+') &&
                isDigit(at(position_ + 2)) && text_.substr(start, 2) != "0x" && text_.substr(start, 2) != "0X";
            position_ += exponentSign ? 2 : 1;
        }
        return {EffectToken::Kind::number, text_.substr(start, position_ - start), line_};
    }
    if (c == '"') {
        const int startLine = line_;
        ++position_;
        while (position_ < text_.size() && text_[position_] != '"' && text_[position_] != '\n') ++position_;
        // A line feed or the end of the text before the closing quote lands here. A backslash has
        // no special meaning, so a quote after one still closes the string.
        if (at(position_) != '"') throw CompileError{startLine, "unterminated string"};
        ++position_;
        // Leaves out both quotes: for "ab" at 0 the position is now 4, so the view starts at 1 and
        // has length 2.
        return {EffectToken::Kind::string, text_.substr(start + 1, position_ - start - 2), startLine};
    }
    ++position_;
    return {EffectToken::Kind::punctuation, text_.substr(start, 1), line_};
}

// Must be called while the position is right after 'asm'. The first '}' outside a comment closes
// the block, as braces do not nest; comments are skipped so that a '}' within one does not count,
// but they stay in the returned text.
RawBlock EffectLexer::rawBlock() {
    skipSpaceAndComments();
    if (at(position_) != '{') throw CompileError{line_, "expected '{' after 'asm'"};
    const int openLine = line_;
    ++position_;
    const std::size_t start = position_;
    const int firstLine = line_;
    while (position_ < text_.size() && text_[position_] != '}') {
        const char c = text_[position_];
        if (c == '\n') {
            ++line_;
            ++position_;
        } else if (c == ';' || (c == '/' && at(position_ + 1) == '/')) {
            skipLineComment(text_, position_);
        } else if (c == '/' && at(position_ + 1) == '*') {
            if (!skipBlockComment(text_, position_, line_)) break;
        } else {
            ++position_;
        }
    }
    if (position_ >= text_.size()) throw CompileError{openLine, "the 'asm' block has no closing '}'"};
    const RawBlock block{text_.substr(start, position_ - start), firstLine};
    ++position_;
    // The block counts as the last token, so an end token that follows it reports the line of the
    // '}'.
    lastTokenLine_ = line_;
    return block;
}

}  // namespace fxc
