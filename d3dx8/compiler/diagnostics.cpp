/*
 * Builds the text of error messages: one function sets a line number before a reason, the other
 * makes a piece of source fit to quote inside such a reason.
 */
#include "diagnostics.h"

#include <cstdio>

namespace fxc {

std::string formatError(int line, std::string_view reason) {
    std::string message = "(" + std::to_string(line) + "): error: ";
    message.append(reason);
    message.push_back('\n');
    return message;
}

std::string quoted(std::string_view text) {
    constexpr std::size_t longest = 40;
    std::string result = "'";
    for (std::size_t i = 0; i < text.size() && i < longest; ++i) {
        // Unsigned, so that a byte such as 0xE9 compares as 233 and prints as \xE9 rather than as
        // a sign-extended value.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            result.push_back(static_cast<char>(byte));
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            result.append(escaped);
        }
    }
    if (text.size() > longest) result.append("...");
    result.push_back('\'');
    return result;
}

}  // namespace fxc
