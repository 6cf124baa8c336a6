#pragma once
// Keywords, mnemonics and registers are compared without regard to case.
#include <cctype>
#include <string>
#include <string_view>

namespace fxc {

inline std::string lowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace fxc
