#pragma once
// How the compiler reports a failure: the line and the reason, in one format
// for the assembler and the effect front end.
#include <string>
#include <string_view>

namespace fxc {

// Thrown inside the compiler only; the public functions catch it and answer a message.
struct CompileError {
    int line;
    std::string reason;
};

// "(3): error: unknown instruction 'foo'" followed by a line feed.
std::string formatError(int line, std::string_view reason);

// The text between single quotes, shortened and with unprintable bytes escaped,
// so that a message stays one readable line whatever the input.
std::string quoted(std::string_view text);

}  // namespace fxc
