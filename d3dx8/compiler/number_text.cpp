/*
 * Checks a literal's shape before converting it, and answers nullopt unless the whole text is used
 * up. The float path needs its own grammar check because std::from_chars would also take "-1",
 * "inf" and "nan".
 */
#include "number_text.h"

#include <cctype>
#include <charconv>

namespace fxc {
namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Digits, at most one point, at least one digit, then an optional exponent.
bool isDecimalFloat(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        // At least one digit must follow the sign, so "2e3" passes while "2e" and "2e+" are
        // refused.
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i == exponentStart) return false;
    }
    return i == text.size();
}

}  // namespace

std::optional<float> parseFloatLiteral(std::string_view text) {
    // The suffix goes first because isDecimalFloat knows no 'f'. A lone "f" becomes empty and
    // fails for having no digit.
    if (!text.empty() && (text.back() == 'f' || text.back() == 'F')) text.remove_suffix(1);
    if (!isDecimalFloat(text)) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<std::uint32_t> parseIntegerLiteral(std::string_view text) {
    int base = 10;
    // A bare "0x" is too short for this branch, stays decimal and is refused when the conversion
    // stops at the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace fxc
