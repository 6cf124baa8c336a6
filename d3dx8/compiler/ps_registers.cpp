/*
 * Takes register operands such as "r0_bias.rgb" apart and encodes their component selectors.
 * parseRegisterOperand checks the register against the version's limits but returns modifier and
 * selector as plain text, because their meaning depends on whether the operand is read or written.
 * The caller then passes the selector to parseWriteMask for a destination or to parseSwizzle for a
 * source.
 */
#include "ps_registers.h"

#include "diagnostics.h"
#include "text_case.h"

namespace fxc {
namespace {

using tokens::RegisterType;

struct RegisterFile {
    char letter;
    RegisterType type;
    std::uint32_t countBefore14;
    std::uint32_t count14;
};

// The counts are one past the highest index: before 1.4 the temporaries are r0 and r1, from 1.4 on
// r0 to r5.
constexpr RegisterFile registerFiles[] = {
    {'r', RegisterType::temporary, 2, 6},
    {'t', RegisterType::texture, 4, 6},
    {'c', RegisterType::constant, 8, 8},
    {'v', RegisterType::input, 2, 2},
};

const RegisterFile* findRegisterFile(char letter) {
    for (const RegisterFile& file : registerFiles) {
        if (file.letter == letter) return &file;
    }
    return nullptr;
}

const RegisterFile& registerFileOf(RegisterType type) {
    for (const RegisterFile& file : registerFiles) {
        if (file.type == type) return file;
    }
    // Reached only for a type without a row; the function has to return some reference.
    return registerFiles[0];
}

// Index of a component letter in "xyzw" or "rgba", or -1.
int componentIndex(char c, std::string_view set) {
    const std::size_t position = set.find(c);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

// Which of the two naming sets the selector uses; empty when it mixes them or has other letters.
std::string_view componentSet(std::string_view selector) {
    // An empty selector would match the first set, so both callers deal with it beforehand.
    for (std::string_view set : {std::string_view("xyzw"), std::string_view("rgba")}) {
        if (selector.find_first_not_of(set) == std::string_view::npos) return set;
    }
    return {};
}

}  // namespace

std::string registerName(RegisterType type, std::uint32_t index) {
    return registerFileOf(type).letter + std::to_string(index);
}

std::string versionName(std::uint32_t version) {
    return "ps." + std::to_string(version >> 8 & 0xFF) + "." + std::to_string(version & 0xFF);
}

RegisterOperand parseRegisterOperand(std::string_view word, std::uint32_t version, int line) {
    const std::string text = lowerCase(word);
    const std::size_t dot = text.find('.');
    const std::string head = text.substr(0, dot);
    // The underscore is sought before the dot only, so a modifier must precede the components: in
    // "r0.a_x2" the selector becomes "a_x2", which is refused later.
    const std::size_t underscore = head.find('_');
    const std::string name = head.substr(0, underscore);

    const RegisterFile* file = name.empty() ? nullptr : findRegisterFile(name[0]);
    const std::string digits = name.empty() ? std::string() : name.substr(1);
    if (file == nullptr || digits.find_first_not_of("0123456789") != std::string::npos) {
        throw CompileError{line, "unknown register " + quoted(name)};
    }
    if (digits.empty()) throw CompileError{line, "missing register index in " + quoted(name)};

    const std::uint32_t count = version >= 0x0104 ? file->count14 : file->countBefore14;
    // With at most four digits std::stoul cannot overflow. Longer indices are set to the count, so
    // the range check below refuses them.
    const std::uint32_t index = digits.size() > 4 ? count : static_cast<std::uint32_t>(std::stoul(digits));
    if (index >= count) {
        throw CompileError{line, "bad register index " + quoted(name) + ": " + versionName(version) + " has " +
                                     file->letter + "0 to " + file->letter + std::to_string(count - 1)};
    }

    RegisterOperand operand{file->type, index, {}, {}};
    if (underscore != std::string::npos) {
        operand.modifier = head.substr(underscore + 1);
        if (operand.modifier.empty()) throw CompileError{line, "missing modifier after '_' in " + quoted(word)};
    }
    if (dot != std::string::npos) {
        operand.selector = text.substr(dot + 1);
        if (operand.selector.empty()) throw CompileError{line, "missing components after '.' in " + quoted(word)};
    }
    return operand;
}

std::uint32_t parseWriteMask(std::string_view selector, int line) {
    if (selector.empty()) return tokens::fullWriteMask;
    const std::string_view set = componentSet(selector);
    std::uint32_t mask = 0;
    int previous = -1;
    for (char c : selector) {
        const int component = set.empty() ? -1 : componentIndex(c, set);
        // Components must strictly ascend, which excludes repeats and reordering: "rgb" gives 1 |
        // 2 | 4 = 7, "gr" and "rr" are refused. An invalid selector yields -1, which fails on the
        // first letter and so never reaches the shift.
        if (component <= previous) throw CompileError{line, "invalid write mask " + quoted(selector)};
        mask |= 1u << component;
        previous = component;
    }
    return mask;
}

std::uint32_t parseSwizzle(std::string_view selector, int line) {
    if (selector.empty()) return tokens::identitySwizzle;
    const std::string_view set = componentSet(selector);
    if (set.empty() || selector.size() > 4) throw CompileError{line, "invalid swizzle " + quoted(selector)};
    std::uint32_t swizzle = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // The last letter fills the remaining places, two bits each from the lowest up: "a" gives
        // 0xFF, and "xy" is read as x, y, y, y and gives 0x54.
        const char c = selector[i < selector.size() ? i : selector.size() - 1];
        swizzle |= static_cast<std::uint32_t>(componentIndex(c, set)) << (2 * i);
    }
    return swizzle;
}

}  // namespace fxc
