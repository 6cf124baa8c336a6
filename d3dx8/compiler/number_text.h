#pragma once
// Numeric literals of effect and shader texts.
#include <cstdint>
#include <optional>
#include <string_view>

namespace fxc {

// Unsigned decimal literal with an optional fraction, exponent and 'f' suffix
// ("0.299f", ".5", "1.", "2e3"). The text is read as a double and then rounded
// to single precision, as the platform assembler does; a literal beyond the
// range of a double is refused.
std::optional<float> parseFloatLiteral(std::string_view text);

// Unsigned decimal or 0x hexadecimal integer that fits in 32 bits.
std::optional<std::uint32_t> parseIntegerLiteral(std::string_view text);

}  // namespace fxc
