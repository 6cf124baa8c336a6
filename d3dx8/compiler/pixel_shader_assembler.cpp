/*
 * Assembles pixel-shader text in one pass over tokens that are lexed up front. The version is read
 * first because the checks on instructions, modifiers and register indices all depend on it. Each
 * instruction is then looked up, checked and appended to the output in stream order: instruction
 * token, destination, sources. The first error leaves as a CompileError carrying a line number.
 * One entry point lets that exception through, the other turns it into message text.
 */
#include "pixel_shader_assembler.h"

#include <bit>
#include <cctype>
#include <new>
#include <optional>

#include "asm_lexer.h"
#include "diagnostics.h"
#include "number_text.h"
#include "ps_instructions.h"
#include "ps_registers.h"
#include "shader_tokens.h"
#include "text_case.h"

namespace fxc {
namespace {

using tokens::RegisterType;
using tokens::SourceModifier;
using Kind = InstructionKind;

constexpr std::uint32_t version14 = 0x0104;

std::string describe(const AsmToken& token) {
    return token.kind == AsmToken::Kind::end ? std::string("the end of the shader") : quoted(token.text);
}

// "ps.1.4" or "ps_1_4" as the low word of the version token.
std::optional<std::uint32_t> versionOf(std::string_view word) {
    // Exactly six characters with two equal separators, so "ps.1_4" and "ps.1.10" are no versions.
    // The word must already be lower case.
    if (word.size() != 6 || word[0] != 'p' || word[1] != 's') return std::nullopt;
    const char separator = word[2];
    if ((separator != '.' && separator != '_') || word[4] != separator) return std::nullopt;
    if (!std::isdigit(static_cast<unsigned char>(word[3])) || !std::isdigit(static_cast<unsigned char>(word[5]))) {
        return std::nullopt;
    }
    // The major digit goes to the high byte: "ps.1.4" gives 1 << 8 | 4, which is 0x0104, so
    // versions compare as plain numbers.
    return static_cast<std::uint32_t>(word[3] - '0') << 8 | static_cast<std::uint32_t>(word[5] - '0');
}

// Looser than versionOf on purpose of the messages: "vs.1.1" or "ps.2.x" is reported as an
// unsupported version instead of an unexpected word. readInstruction also uses it to catch a
// second version line.
bool looksLikeVersion(std::string_view word) {
    return word.size() > 3 && (word[0] == 'p' || word[0] == 'v') && word[1] == 's' &&
           (word[2] == '.' || word[2] == '_');
}

// The shift is a power of two: 1 for "_x2", 3 for "_x8", -1 for "_d2", and 0 when none is given.
struct InstructionModifiers {
    bool saturate = false;
    int shift = 0;
};

// An object serves for one text: run() moves the output away, and the reading position only goes
// forward.
class ShaderAssembler {
public:
    ShaderAssembler(std::string_view text, const AssembleOptions& options)
        : tokens_(lexAssembly(text, options.firstLine)), maxVersion_(options.maxVersion) {}

    std::vector<std::uint32_t> run() {
        readVersion();
        while (peek().kind != AsmToken::Kind::end) readInstruction();
        out_.push_back(tokens::endToken);
        return std::move(out_);
    }

private:
    // There is no bounds check here. It relies on the token list closing with an end token, which
    // next() does not step past.
    const AsmToken& peek() const { return tokens_[position_]; }

    // At the end token the position stays put, so a truncated shader keeps yielding that token and
    // errors can name the end of the shader. The reference stays valid because tokens_ is not
    // changed after construction.
    const AsmToken& next() {
        const AsmToken& token = tokens_[position_];
        if (token.kind != AsmToken::Kind::end) ++position_;
        return token;
    }

    bool nextIs(char punctuation) const {
        return peek().kind == AsmToken::Kind::punctuation && peek().text[0] == punctuation;
    }

    void expectComma(const char* before) {
        if (!nextIs(',')) {
            throw CompileError{peek().line,
                               std::string("expected ',' before ") + before + " but found " + describe(peek())};
        }
        next();
    }

    // Accepts a version only if it is well formed, lies in 1.0 to 1.4 and does not exceed the
    // caller's limit, in that order, so that each failure gets its own message.
    void readVersion() {
        const AsmToken& token = next();
        const std::string word = lowerCase(token.text);
        const std::optional<std::uint32_t> version =
            token.kind == AsmToken::Kind::word ? versionOf(word) : std::nullopt;
        if (!version) {
            if (token.kind == AsmToken::Kind::word && looksLikeVersion(word)) {
                throw CompileError{token.line, "unsupported shader version " + quoted(token.text) +
                                                   ": only ps.1.0 to ps.1.4 are assembled"};
            }
            throw CompileError{token.line, "expected a shader version such as 'ps.1.1' but found " + describe(token)};
        }
        // versionOf takes any two digits, so the range is checked here: "ps.2.0" is 0x0200 and
        // "ps.0.9" is 0x0009, and both fall outside.
        if (*version < 0x0100 || *version > version14) {
            throw CompileError{token.line, "unsupported shader version " + quoted(token.text) +
                                               ": only ps.1.0 to ps.1.4 are assembled"};
        }
        // A limit below 0x0100 admits no version at all, so the message then says that there are
        // no pixel shaders rather than naming a highest one.
        if (*version > maxVersion_) {
            throw CompileError{token.line, versionName(*version) + " is above the highest supported version" +
                                               (maxVersion_ < 0x0100 ? std::string(": there are no pixel shaders")
                                                                     : " " + versionName(maxVersion_))};
        }
        version_ = *version;
        out_.push_back(tokens::versionToken(version_));
    }

    // Reads one instruction with its operands. Lines are not significant here: an instruction ends
    // when its table entry's operands have been read, and the next token must start another one.
    void readInstruction() {
        const int line = peek().line;
        const bool coissued = nextIs('+');
        if (coissued) next();
        const AsmToken& token = next();
        if (token.kind != AsmToken::Kind::word) {
            throw CompileError{token.line, "expected an instruction but found " + describe(token)};
        }
        const std::string word = lowerCase(token.text);
        if (looksLikeVersion(word)) throw CompileError{line, "the shader version may only be given once, first"};
        // Splits at the first underscore: "mul_x2_sat" becomes the mnemonic "mul" and the suffixes
        // "_x2_sat". No mnemonic in the table may therefore contain an underscore.
        const std::size_t underscore = word.find('_');
        const std::string mnemonic = word.substr(0, underscore);
        const InstructionInfo* info = findInstruction(mnemonic);
        if (info == nullptr) throw CompileError{line, "unknown instruction " + quoted(token.text)};
        if (version_ < info->firstVersion) {
            throw CompileError{line, quoted(mnemonic) + " needs " + versionName(info->firstVersion) + " or above"};
        }
        if (version_ > info->lastVersion) {
            throw CompileError{line, quoted(mnemonic) + " is not an instruction of " + versionName(version_)};
        }
        const InstructionModifiers modifiers = readInstructionModifiers(
            *info, underscore == std::string::npos ? std::string() : word.substr(underscore), line);
        // pairable_ still describes the preceding instruction at this point, so it must not be
        // updated before this check.
        if (coissued && (info->kind != Kind::arithmetic || !pairable_)) {
            throw CompileError{line,
                               "'+' co-issues an arithmetic instruction with the arithmetic instruction before it"};
        }

        switch (info->kind) {
            case Kind::define:
                // readDefine writes the instruction token itself, after it has checked the
                // register.
                readDefine();
                break;
            case Kind::phase:
                if (phaseSeen_) throw CompileError{line, "'phase' may only be given once"};
                phaseSeen_ = true;
                out_.push_back(tokens::instructionToken(info->opcode, false));
                break;
            case Kind::nop:
                out_.push_back(tokens::instructionToken(info->opcode, false));
                break;
            default:
                out_.push_back(tokens::instructionToken(info->opcode, coissued));
                readDestination(*info, modifiers);
                // The flag for the last source matters to instructions whose final operand comes
                // from a constant register; see sourceAllowed.
                for (int i = 0; i < info->sourceCount; ++i) {
                    expectComma("a source register");
                    readSource(*info, i == info->sourceCount - 1);
                }
                break;
        }
        // A comma left over here means an operand too many. Without this check it would be
        // reported as a bad start of the next instruction.
        if (nextIs(',')) throw CompileError{peek().line, "too many operands for " + quoted(info->mnemonic)};
        // A co-issued instruction cannot start a pair itself: in "mul", "+add", "+mov" the add is
        // accepted and leaves this false, so the mov is refused. A def, phase or nop in between
        // clears it too.
        pairable_ = info->kind == Kind::arithmetic && !coissued;
    }

    // The suffixes are empty or begin with '_'. Each round drops that underscore and takes the
    // name up to the next one: "_x2_sat" yields "x2", then "sat". A trailing or doubled underscore
    // yields an empty name, which is refused as unknown.
    InstructionModifiers readInstructionModifiers(const InstructionInfo& info, std::string_view suffixes,
                                                  int line) const {
        InstructionModifiers modifiers;
        bool shifted = false;
        while (!suffixes.empty()) {
            suffixes.remove_prefix(1);
            const std::string_view name = suffixes.substr(0, suffixes.find('_'));
            suffixes.remove_prefix(name.size());
            if (info.kind != Kind::arithmetic) {
                throw CompileError{line, quoted(info.mnemonic) + " takes no instruction modifier"};
            }
            const std::string modifier = "_" + std::string(name);
            if (name == "sat") {
                if (modifiers.saturate) throw CompileError{line, "'_sat' is given twice"};
                modifiers.saturate = true;
                continue;
            }
            struct Shift {
                std::string_view name;
                int shift;
                std::uint32_t firstVersion;
            };
            // The larger scales exist only from ps.1.4 on, so "_x4" is accepted in ps.1.1 while
            // "_x8" is refused there.
            constexpr Shift shifts[] = {{"x2", 1, 0x0100},    {"x4", 2, 0x0100},     {"d2", -1, 0x0100},
                                        {"x8", 3, version14}, {"d4", -2, version14}, {"d8", -3, version14}};
            const Shift* found = nullptr;
            for (const Shift& shift : shifts) {
                if (shift.name == name) found = &shift;
            }
            if (found == nullptr) throw CompileError{line, "unknown instruction modifier " + quoted(modifier)};
            if (version_ < found->firstVersion) {
                throw CompileError{line, quoted(modifier) + " needs " + versionName(found->firstVersion)};
            }
            // One flag covers all six scales, so "_x2_x2" is refused as well as "_x2_d2". "_sat"
            // may stand before or after the scale.
            if (shifted) throw CompileError{line, "only one of '_x2', '_x4', '_x8', '_d2', '_d4', '_d8' may be given"};
            shifted = true;
            modifiers.shift = found->shift;
        }
        return modifiers;
    }

    // The default covers texld, texcrd and texdepth, which write temporaries. Define, phase and
    // nop do not come here because readInstruction handles them without a destination.
    bool destinationAllowed(const InstructionInfo& info, RegisterType type) const {
        switch (info.kind) {
            case Kind::arithmetic:
                return type == RegisterType::temporary || (type == RegisterType::texture && version_ < version14);
            case Kind::textureAddress:
                return type == RegisterType::texture;
            case Kind::textureKill:
                return type == RegisterType::texture || (type == RegisterType::temporary && version_ >= version14);
            default:
                return type == RegisterType::temporary;
        }
    }

    // Saturation and shift are passed in because the token stream keeps them in the destination
    // token, not in the instruction token written just before.
    void readDestination(const InstructionInfo& info, const InstructionModifiers& modifiers) {
        const AsmToken& token = next();
        if (token.kind != AsmToken::Kind::word) {
            throw CompileError{token.line, "expected a destination register but found " + describe(token)};
        }
        const RegisterOperand operand = parseRegisterOperand(token.text, version_, token.line);
        if (!operand.modifier.empty()) {
            throw CompileError{token.line, "a destination register takes no modifier: " + quoted(token.text)};
        }
        if (!destinationAllowed(info, operand.type)) {
            throw CompileError{token.line, "register " + quoted(registerName(operand.type, operand.index)) +
                                               " cannot be written by " + quoted(info.mnemonic)};
        }
        // An operand without a selector writes all four components.
        const std::uint32_t mask = parseWriteMask(operand.selector, token.line);
        out_.push_back(
            tokens::destinationToken(operand.type, operand.index, mask, modifiers.saturate, modifiers.shift));
    }

    // Example: "texm3x3spec t2, t0, c0" has two sources. The first is not the last and must be a
    // texture register; the second is the last, and its table entry demands a constant. The
    // default leaves texcrd with texture registers only.
    bool sourceAllowed(const InstructionInfo& info, RegisterType type, bool last) const {
        switch (info.kind) {
            case Kind::arithmetic:
                return type != RegisterType::texture || version_ < version14;
            case Kind::textureAddress:
                return type == (last && info.lastSourceConstant ? RegisterType::constant : RegisterType::texture);
            case Kind::textureLoad:
                return type == RegisterType::texture || type == RegisterType::temporary;
            default:
                return type == RegisterType::texture;
        }
    }

    // Reads an optional '-' or "1-" prefix, then the register. The prefix and the register's
    // suffix combine into a single modifier, because a source token holds just one.
    void readSource(const InstructionInfo& info, bool last) {
        const int line = peek().line;
        bool negate = false;
        bool complement = false;
        if (nextIs('-')) {
            next();
            negate = true;
        } else if (peek().kind == AsmToken::Kind::number && peek().text == "1" &&
                   tokens_[position_ + 1].kind == AsmToken::Kind::punctuation && tokens_[position_ + 1].text == "-") {
            next();
            next();
            complement = true;
        }
        const AsmToken& token = next();
        if (token.kind != AsmToken::Kind::word) {
            throw CompileError{token.line, "expected a source register but found " + describe(token)};
        }
        const RegisterOperand operand = parseRegisterOperand(token.text, version_, token.line);
        if (!sourceAllowed(info, operand.type, last)) {
            const std::string name = quoted(registerName(operand.type, operand.index));
            if (info.kind == Kind::arithmetic) {
                throw CompileError{line, name + ": " + versionName(version_) +
                                             " reads texture coordinates only with 'texld' and 'texcrd'"};
            }
            throw CompileError{line, "register " + name + " cannot be read by " + quoted(info.mnemonic)};
        }
        const SourceModifier modifier = sourceModifier(info, operand.modifier, negate, complement, line);
        const std::uint32_t swizzle = parseSwizzle(operand.selector, token.line);
        out_.push_back(tokens::sourceToken(operand.type, operand.index, swizzle, modifier));
    }

    // Chooses the one modifier code for prefix and suffix together, by instruction kind: texld and
    // texcrd take only the divisions, other texture instructions take nothing, and arithmetic
    // takes the rest. The name comes without its underscore and in lower case.
    SourceModifier sourceModifier(const InstructionInfo& info, std::string_view name, bool negate, bool complement,
                                  int line) const {
        const std::string modifier = "_" + std::string(name);
        const bool projects = name == "dz" || name == "db" || name == "dw" || name == "da";
        if (info.kind == Kind::textureLoad || info.kind == Kind::textureCoordinate) {
            if (negate || complement) throw CompileError{line, quoted(info.mnemonic) + " takes no '-' or '1-' source"};
            if (name.empty()) return SourceModifier::none;
            if (!projects) {
                throw CompileError{line, quoted(info.mnemonic) + " takes no " + quoted(modifier) + " source"};
            }
            // The two spellings follow the two component sets: z and b are the same component, as
            // are w and a.
            return name == "dz" || name == "db" ? SourceModifier::divideByZ : SourceModifier::divideByW;
        }
        if (info.kind != Kind::arithmetic) {
            if (negate || complement || !name.empty()) {
                throw CompileError{line, quoted(info.mnemonic) + " takes no source modifier"};
            }
            return SourceModifier::none;
        }
        if (projects) throw CompileError{line, quoted(modifier) + " only applies to the source of 'texld' or 'texcrd'"};
        // The complement stands alone, so "1-r0_bias" is refused, whereas '-' has a combined code
        // for each suffix: "-r0_bx2" becomes signedScaleNegate.
        if (complement) {
            if (!name.empty()) throw CompileError{line, "'1-' cannot be combined with " + quoted(modifier)};
            return SourceModifier::complement;
        }
        if (name.empty()) return negate ? SourceModifier::negate : SourceModifier::none;
        if (name == "bias") return negate ? SourceModifier::biasNegate : SourceModifier::bias;
        if (name == "bx2") return negate ? SourceModifier::signedScaleNegate : SourceModifier::signedScale;
        if (name == "x2") {
            if (version_ < version14) throw CompileError{line, "'_x2' on a source needs ps.1.4"};
            return negate ? SourceModifier::times2Negate : SourceModifier::times2;
        }
        throw CompileError{line, "unknown source modifier " + quoted(modifier)};
    }

    // Writes six tokens: the instruction, the destination with a full write mask, and four values.
    // The register may carry neither modifier nor components, since a definition sets the whole
    // constant.
    void readDefine() {
        const AsmToken& token = next();
        if (token.kind != AsmToken::Kind::word) {
            throw CompileError{token.line, "expected a constant register after 'def' but found " + describe(token)};
        }
        const RegisterOperand operand = parseRegisterOperand(token.text, version_, token.line);
        if (operand.type != RegisterType::constant || !operand.modifier.empty() || !operand.selector.empty()) {
            throw CompileError{token.line, "'def' defines a constant register such as 'c0', not " + quoted(token.text)};
        }
        out_.push_back(tokens::instructionToken(tokens::Opcode::def, false));
        out_.push_back(tokens::destinationToken(operand.type, operand.index, tokens::fullWriteMask, false, 0));
        for (int i = 0; i < 4; ++i) {
            expectComma("a value of 'def'");
            // The stream holds the float's bit pattern, not a converted integer: 1.0 is stored as
            // 0x3F800000.
            out_.push_back(std::bit_cast<std::uint32_t>(readDefineValue()));
        }
    }

    // The sign is a token of its own and is applied after parsing, because parseFloatLiteral takes
    // unsigned text only. "-0" thus keeps its sign bit.
    float readDefineValue() {
        const bool negative = nextIs('-');
        if (negative) next();
        const AsmToken& token = next();
        const std::optional<float> value =
            token.kind == AsmToken::Kind::number ? parseFloatLiteral(token.text) : std::nullopt;
        if (!value) throw CompileError{token.line, "expected a number but found " + describe(token)};
        return negative ? -*value : *value;
    }

    std::vector<AsmToken> tokens_;
    std::size_t position_ = 0;
    std::uint32_t maxVersion_;
    // Zero until readVersion has accepted the version line; the version checks below it in the
    // call order need the real value.
    std::uint32_t version_ = 0;
    // True only directly after an arithmetic instruction that was not co-issued. It starts false,
    // so a '+' on the first instruction is refused.
    bool pairable_ = false;
    bool phaseSeen_ = false;
    std::vector<std::uint32_t> out_;
};

}  // namespace

std::vector<std::uint32_t> assemblePixelShaderOrThrow(std::string_view text, const AssembleOptions& options) {
    return ShaderAssembler(text, options).run();
}

// A successful run holds at least the version and end tokens, so an empty vector is enough to
// signal failure. Since the function is noexcept, a new exception type thrown during assembly
// would need a handler here, or it would end the program.
AssembleResult assemblePixelShader(std::string_view text, const AssembleOptions& options) noexcept {
    AssembleResult result;
    try {
        result.tokens = assemblePixelShaderOrThrow(text, options);
    } catch (const CompileError& error) {
        result.tokens.clear();
        result.messages = formatError(error.line, error.reason);
    } catch (const std::bad_alloc&) {
        result.tokens.clear();
        result.messages = "out of memory\n";  // short enough to need no allocation
    }
    return result;
}

}  // namespace fxc
