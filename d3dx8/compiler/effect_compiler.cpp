/*
 * Compiles effect text to an Effect by recursive descent with one token of lookahead. The parser
 * holds the current token and pulls the next from the lexer; each read method starts on the first
 * token of its construct and leaves the current token just after it. Parameters are collected as
 * they are declared, and passes refer to them by index, so a parameter must be declared before the
 * technique that uses it. The first error is thrown as a CompileError from wherever it is found,
 * and the entry point turns it into a message.
 */
#include "effect_compiler.h"

#include <new>

#include "diagnostics.h"
#include "effect_lexer.h"
#include "number_text.h"
#include "pixel_shader_assembler.h"
#include "text_case.h"

namespace fxc {
namespace {

using Kind = EffectToken::Kind;

constexpr std::uint32_t textureStageCount = 8;
constexpr std::uint32_t constantRegisterCount = 8;

// The end token has empty text, which would be quoted as '', and a string token has lost its
// quotes, so both are described in words.
std::string describe(const EffectToken& token) {
    switch (token.kind) {
        case Kind::end:
            return "the end of the text";
        case Kind::string:
            return "a string";
        default:
            return quoted(token.text);
    }
}

// The keyword is in lower case because lookups pass lowered text. The component count is how many
// values an initialiser must give; a texture takes none.
struct TypeName {
    std::string_view keyword;
    ParameterType type;
    std::uint32_t components;
};

constexpr TypeName typeNames[] = {
    {"texture", ParameterType::texture, 0}, {"float", ParameterType::floats, 1},  {"float1", ParameterType::floats, 1},
    {"float2", ParameterType::floats, 2},   {"float3", ParameterType::floats, 3}, {"float4", ParameterType::floats, 4},
    {"vector", ParameterType::floats, 4},   {"int", ParameterType::integer, 1},   {"dword", ParameterType::dword, 1},
};

const TypeName* findTypeName(std::string_view lowerKeyword) {
    for (const TypeName& name : typeNames) {
        if (name.keyword == lowerKeyword) return &name;
    }
    return nullptr;
}

class EffectParser {
public:
    // Loads the first token, so lexer_ must be declared before current_: members are initialised
    // in declaration order. The lexer can already throw here, for example on an unterminated
    // comment at the start of the text.
    EffectParser(std::string_view text, const CompileOptions& options)
        : lexer_(text), options_(options), current_(lexer_.next()) {}

    // Text without declarations or techniques is accepted and gives an empty Effect.
    Effect run() {
        while (current_.kind != Kind::end) {
            if (isKeyword("technique")) {
                readTechnique();
            } else if (current_.kind == Kind::identifier && findTypeName(lowerCase(current_.text)) != nullptr) {
                readDeclaration();
            } else {
                fail("expected a parameter declaration or a technique but found " + describe(current_));
            }
        }
        // A member is not moved implicitly on return. The parser's effect is spent afterwards, so
        // run() is good for one call.
        return std::move(effect_);
    }

private:
    // Reports the line of the current token. Code that has already moved past the faulty token
    // throws CompileError itself with a line it saved earlier.
    [[noreturn]] void fail(std::string reason) const { throw CompileError{current_.line, std::move(reason)}; }

    void advance() { current_ = lexer_.next(); }

    bool isKeyword(std::string_view lowerKeyword) const {
        return current_.kind == Kind::identifier && lowerCase(current_.text) == lowerKeyword;
    }

    // The kind is tested first because the end token has no character to index.
    bool isPunctuation(char c) const { return current_.kind == Kind::punctuation && current_.text[0] == c; }

    void expect(char c, std::string_view where) {
        if (!isPunctuation(c)) {
            fail("expected '" + std::string(1, c) + "' " + std::string(where) + " but found " + describe(current_));
        }
        advance();
    }

    std::string readName(std::string_view what) {
        if (current_.kind != Kind::identifier) {
            fail("expected " + std::string(what) + " but found " + describe(current_));
        }
        std::string name(current_.text);
        advance();
        return name;
    }

    // Annotations are checked for a closing '>' and otherwise dropped. A '>' inside a quoted
    // string does not end them, since the lexer delivers the string as one token. If the text runs
    // out, the error names the line of the opening '<'.
    void skipAnnotations() {
        if (!isPunctuation('<')) return;
        const int line = current_.line;
        advance();
        while (!isPunctuation('>')) {
            if (current_.kind == Kind::end) throw CompileError{line, "the annotations have no closing '>'"};
            advance();
        }
        advance();
    }

    void readDeclaration() {
        // The dereference relies on run() having found the type name already. The entry lives in
        // the static table, so the reference stays good after the token moves on.
        const TypeName& type = *findTypeName(lowerCase(current_.text));
        advance();
        const int line = current_.line;
        Parameter parameter{readName("a parameter name"), type.type, type.components, {}, 0};
        if (effect_.findParameter(parameter.name) != nullptr) {
            throw CompileError{line, "parameter " + quoted(parameter.name) + " is declared twice"};
        }
        if (isPunctuation(':')) {
            advance();
            // The semantic must be a name, but it is not kept.
            readName("a semantic after ':'");
        }
        skipAnnotations();
        if (isPunctuation('=')) {
            advance();
            readInitialiser(parameter, type);
        }
        expect(';', "after the declaration of " + quoted(parameter.name));
        // Added after the ';', once the whole declaration has been read. The list only grows, so
        // indices already stored in passes stay valid even when it reallocates.
        effect_.parameters.push_back(std::move(parameter));
    }

    // Integers and single floats take a bare number. Other float types need exactly as many values
    // as they have components: float3 v = {1, 2} fails at the '}', where a ',' is expected.
    void readInitialiser(Parameter& parameter, const TypeName& type) {
        switch (parameter.type) {
            case ParameterType::texture:
                fail("texture " + quoted(parameter.name) + " takes no initial value");
            case ParameterType::integer:
                parameter.integer = readInteger(true);
                return;
            case ParameterType::dword:
                parameter.integer = readInteger(false);
                return;
            case ParameterType::floats:
                break;
        }
        // float f = 1.5 is read here, while float f = {1.5} goes on to the list below.
        if (parameter.components == 1 && !isPunctuation('{')) {
            parameter.floats[0] = readFloat();
            return;
        }
        char closing = '}';
        if (isPunctuation('{')) {
            // The constructor must repeat the declared type: float3 v = float3(1, 2, 3) passes,
            // float3 v = float4(...) does not. A parameter declared as vector accepts just the
            // braces.
            advance();
        } else if (current_.kind == Kind::identifier && lowerCase(current_.text) == type.keyword &&
                   type.keyword != "vector") {
            advance();
            expect('(', "after " + quoted(type.keyword));
            closing = ')';
        } else {
            fail("expected '{' with " + std::to_string(parameter.components) + " values for " + quoted(parameter.name) +
                 " but found " + describe(current_));
        }
        for (std::uint32_t i = 0; i < parameter.components; ++i) {
            if (i > 0) expect(',', "between the values of " + quoted(parameter.name));
            parameter.floats[i] = readFloat();
        }
        expect(closing, "after the " + std::to_string(parameter.components) + " values of " + quoted(parameter.name));
    }

    // The lexer hands over a sign as separate punctuation, so it is taken here, at most one. The
    // value is checked before advancing so that a failure describes the offending token.
    float readFloat() {
        const bool negative = isPunctuation('-');
        if (negative || isPunctuation('+')) advance();
        const std::optional<float> value =
            current_.kind == Kind::number ? parseFloatLiteral(current_.text) : std::nullopt;
        if (!value) fail("expected a number but found " + describe(current_));
        advance();
        return negative ? -*value : *value;
    }

    // A '-' is accepted for int but not for dword, and a '+' for neither.
    std::uint32_t readInteger(bool signedValue) {
        const bool negative = signedValue && isPunctuation('-');
        if (negative) advance();
        const std::optional<std::uint32_t> value =
            current_.kind == Kind::number ? parseIntegerLiteral(current_.text) : std::nullopt;
        if (!value) fail("expected an integer but found " + describe(current_));
        advance();
        // Unsigned subtraction wraps to the two's complement pattern: -1 is stored as 0xFFFFFFFF.
        return negative ? 0u - *value : *value;
    }

    void readTechnique() {
        advance();
        Technique technique;
        if (current_.kind == Kind::identifier) technique.name = readName("a technique name");
        skipAnnotations();
        expect('{', "to open the technique");
        while (!isPunctuation('}')) {
            if (!isKeyword("pass")) fail("expected 'pass' or '}' in the technique but found " + describe(current_));
            technique.passes.push_back(readPass());
        }
        advance();
        effect_.techniques.push_back(std::move(technique));
    }

    // Each turn of the loop reads one state. Text that ends inside the pass still stops it,
    // because readState fails on the end token.
    Pass readPass() {
        advance();
        Pass pass;
        if (current_.kind == Kind::identifier) pass.name = readName("a pass name");
        skipAnnotations();
        expect('{', "to open the pass");
        while (!isPunctuation('}')) readState(pass);
        advance();
        return pass;
    }

    // Answers nothing when there is no '[', and leaves it to the caller to decide whether an index
    // is needed and in range. [-1] fails here, since '-' is not a number token.
    std::optional<std::uint32_t> readIndex() {
        if (!isPunctuation('[')) return std::nullopt;
        advance();
        const std::optional<std::uint32_t> index =
            current_.kind == Kind::number ? parseIntegerLiteral(current_.text) : std::nullopt;
        if (!index) fail("expected an index but found " + describe(current_));
        advance();
        expect(']', "after the index");
        return index;
    }

    // "<name>" or "(name)": the index of a declared parameter.
    std::size_t readParameterReference(const std::string& state) {
        // The closing mark must match the opening one, so <name) is refused.
        const char closing = isPunctuation('<') ? '>' : isPunctuation('(') ? ')' : '\0';
        if (closing == '\0') {
            fail("expected '<' and a parameter name for " + state + " but found " + describe(current_));
        }
        advance();
        const int line = current_.line;
        const std::string name = readName("a parameter name");
        expect(closing, "after the parameter name");
        for (std::size_t i = 0; i < effect_.parameters.size(); ++i) {
            if (effect_.parameters[i].name == name) return i;
        }
        throw CompileError{line, "unknown parameter " + quoted(name)};
    }

    void readState(Pass& pass) {
        // Saved before the tokens are consumed, so that the errors thrown below name the line of
        // the state even when its value is on a later one.
        const int line = current_.line;
        if (current_.kind != Kind::identifier) fail("expected a pass state or '}' but found " + describe(current_));
        // The spelling in the source is kept for messages; the lowered copy is the one compared.
        const std::string written(current_.text);
        const std::string state = lowerCase(current_.text);
        advance();
        const std::optional<std::uint32_t> index = readIndex();
        expect('=', "after " + quoted(written));

        // The index and '=' are read before the state is identified, so CullMode 1 is reported for
        // its missing '=' and CullMode = 1 as unsupported.
        const bool indexed = state == "texture" || state == "pixelshaderconstant" || state == "pixelshaderconstantf";
        const bool shader = state == "pixelshader" || state == "vertexshader";
        if (!indexed && !shader) throw CompileError{line, "unsupported pass state " + quoted(written)};
        if (indexed && !index) throw CompileError{line, quoted(written) + " needs an index such as [0]"};
        if (shader && index) throw CompileError{line, quoted(written) + " takes no index"};

        if (state == "texture") {
            if (*index >= textureStageCount) {
                throw CompileError{line, "texture stage " + std::to_string(*index) + " is out of range 0 to 7"};
            }
            const std::size_t parameter = readParameterReference(quoted(written));
            if (effect_.parameters[parameter].type != ParameterType::texture) {
                throw CompileError{line, quoted(effect_.parameters[parameter].name) + " is not a texture"};
            }
            bindTexture(pass, *index, parameter);
        } else if (indexed) {
            if (*index >= constantRegisterCount) {
                throw CompileError{line, "constant register c" + std::to_string(*index) + " is out of range c0 to c7"};
            }
            const std::size_t parameter = readParameterReference(quoted(written));
            // A texture is the one type refused; int and dword parameters can be bound to a
            // constant register as well as floats.
            if (effect_.parameters[parameter].type == ParameterType::texture) {
                throw CompileError{line,
                                   "texture " + quoted(effect_.parameters[parameter].name) + " cannot set a constant"};
            }
            bindConstant(pass, *index, parameter);
        } else if (isKeyword("null")) {
            advance();
            // Drops a shader given earlier in the same pass. VertexShader = null changes nothing
            // in the pass.
            if (state == "pixelshader") pass.pixelShader.clear();
        } else if (state == "vertexshader") {
            throw CompileError{line, "vertex shaders are not supported: only 'VertexShader = null;'"};
        } else if (isKeyword("asm")) {
            // The current token is still 'asm', so the lexer stands just before the '{'. Advancing
            // first would consume the brace and cut the assembly into effect tokens.
            const RawBlock block = lexer_.rawBlock();
            pass.pixelShader =
                assemblePixelShaderOrThrow(block.text, {options_.maxPixelShaderVersion, block.firstLine});
            // The block was read past current_, so this replaces 'asm' with the token after the
            // '}'.
            advance();
        } else {
            fail("expected 'asm { ... }' or 'null' for " + quoted(written) + " but found " + describe(current_));
        }
        expect(';', "after the state " + quoted(written));
    }

    // Keeps one entry per stage. Texture[0] = <a>; Texture[1] = <b>; Texture[0] = <c>; leaves
    // stage 0 with c, still first in the list, and stage 1 with b.
    static void bindTexture(Pass& pass, std::uint32_t stage, std::size_t parameter) {
        for (TextureBinding& binding : pass.textures) {
            if (binding.stage == stage) {
                binding.parameter = parameter;
                return;
            }
        }
        pass.textures.push_back({stage, parameter});
    }

    static void bindConstant(Pass& pass, std::uint32_t constantRegister, std::size_t parameter) {
        for (ConstantBinding& binding : pass.constants) {
            if (binding.constantRegister == constantRegister) {
                binding.parameter = parameter;
                return;
            }
        }
        pass.constants.push_back({constantRegister, parameter});
    }

    EffectLexer lexer_;
    CompileOptions options_;
    EffectToken current_;
    Effect effect_;
};

}  // namespace

// The parser is built inside the try block because its constructor reads a token and may throw. An
// exception of a type not caught here would end the program, as the function is noexcept.
CompileResult compileEffect(std::string_view text, const CompileOptions& options) noexcept {
    CompileResult result;
    try {
        result.effect = EffectParser(text, options).run();
    } catch (const CompileError& error) {
        result.effect.reset();
        result.messages = formatError(error.line, error.reason);
    } catch (const std::bad_alloc&) {
        result.effect.reset();
        result.messages = "out of memory\n";  // short enough to need no allocation
    }
    return result;
}

}  // namespace fxc
