#pragma once
// What an effect text compiles to: plain data for the effect objects built on it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fxc {

enum class ParameterType {
    texture,
    floats,   // float, float2, float3, float4, vector
    integer,  // int
    dword,
};

struct Parameter {
    std::string name;
    ParameterType type;
    std::uint32_t components;       // 1 to 4 for floats, 1 for int and dword, 0 for a texture
    std::array<float, 4> floats{};  // default of a float parameter; zeros past `components` or without initialiser
    std::uint32_t integer = 0;      // default of an int (two's complement) or dword
};

// Indices refer to Effect::parameters.
struct TextureBinding {
    std::uint32_t stage;
    std::size_t parameter;
};

struct ConstantBinding {
    std::uint32_t constantRegister;  // c#
    std::size_t parameter;
};

struct Pass {
    std::string name;                        // empty when the text names none
    std::vector<TextureBinding> textures;    // in the order of the text, one per stage
    std::vector<std::uint32_t> pixelShader;  // assembled tokens; empty: no pixel shader
    std::vector<ConstantBinding> constants;  // in the order of the text, one per register
};

struct Technique {
    std::string name;  // empty when the text names none
    std::vector<Pass> passes;
};

struct Effect {
    std::vector<Parameter> parameters;  // in the order of declaration
    std::vector<Technique> techniques;  // in the order of the text

    // Null when there is none of that name (names are case-sensitive).
    const Parameter* findParameter(std::string_view name) const {
        for (const Parameter& parameter : parameters) {
            if (parameter.name == name) return &parameter;
        }
        return nullptr;
    }

    // The first technique of that name, or null.
    const Technique* findTechnique(std::string_view name) const {
        for (const Technique& technique : techniques) {
            if (technique.name == name) return &technique;
        }
        return nullptr;
    }
};

}  // namespace fxc
