// The effect front end: the built-in texts, declarations, pass states and bad texts.
#include "effect_compiler.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "driver/screen/builtin_effect_texts.h"
#include "pixel_shader_assembler.h"
#include "reference_tokens.h"

namespace fxc {
namespace {

std::vector<std::uint32_t> tokensOf(std::string_view shader) {
    const AssembleResult result = assemblePixelShader(shader);
    EXPECT_TRUE(result.ok()) << result.messages;
    return result.tokens;
}

struct BuiltinCase {
    const char* name;
    std::string_view text;
    std::size_t length;
    std::array<std::uint32_t, 17> shader;
};

const BuiltinCase builtinCases[] = {
    {"grayscale", builtin_effects::kGrayscaleText, 213, test::grayscaleShaderTokens},
    {"invert", builtin_effects::kInvertText, 195, test::invertShaderTokens},
};

class BuiltinEffect : public testing::TestWithParam<BuiltinCase> {};

TEST_P(BuiltinEffect, CompilesToOneTexturedPassWithThePlatformShader) {
    const BuiltinCase& builtin = GetParam();
    ASSERT_EQ(builtin.text.size(), builtin.length);

    const CompileResult result = compileEffect(builtin.text);
    ASSERT_TRUE(result.effect) << result.messages;
    EXPECT_EQ(result.messages, "");
    const Effect& effect = *result.effect;

    ASSERT_EQ(effect.parameters.size(), 1u);
    EXPECT_EQ(effect.parameters[0].name, "Tex0");
    EXPECT_EQ(effect.parameters[0].type, ParameterType::texture);

    ASSERT_EQ(effect.techniques.size(), 1u);
    EXPECT_EQ(effect.techniques[0].name, "tech_main");
    ASSERT_EQ(effect.techniques[0].passes.size(), 1u);
    const Pass& pass = effect.techniques[0].passes[0];
    EXPECT_EQ(pass.name, "P0");
    ASSERT_EQ(pass.textures.size(), 1u);
    EXPECT_EQ(pass.textures[0].stage, 0u);
    EXPECT_EQ(pass.textures[0].parameter, 0u);
    EXPECT_TRUE(pass.constants.empty());
    EXPECT_EQ(pass.pixelShader, std::vector<std::uint32_t>(builtin.shader.begin(), builtin.shader.end()));
}

TEST_P(BuiltinEffect, RefusesItsPs10ShaderWhenThereAreNoPixelShaders) {
    const CompileResult result = compileEffect(GetParam().text, {0x0000});
    EXPECT_FALSE(result.effect);
    EXPECT_EQ(result.messages,
              "(9): error: ps.1.0 is above the highest supported version: there are no pixel shaders\n");
}

INSTANTIATE_TEST_SUITE_P(Texts, BuiltinEffect, testing::ValuesIn(builtinCases),
                         [](const testing::TestParamInfo<BuiltinCase>& named) {
                             return std::string(named.param.name);
                         });

constexpr std::string_view declarationsText = R"(
// Every kind of declaration.
float fPixelWidth;
float fScale = 0.5;
float4 vTint = {1, 0.5, -0.25, 1.0f};
float4 vOther = float4(-1, 2, 3.5f, 0);
float2 vPair = {1, 2};
float3 vTriple = {0.1, 0.2, 0.3};
vector vColour;
int iCount = -3;
int iHex = 0x10;
dword dwMask = 0xFF00FF00;
dword dwPlain = 7;
texture Tex0;
texture Tex1 < string name = "a.png"; int size = 4; >;
float fWithSemantic : PIXELWIDTH = 2;
float fSingle = {0.75};
)";

TEST(EffectDeclarations, GiveTypesComponentsAndDefaults) {
    const CompileResult result = compileEffect(declarationsText);
    ASSERT_TRUE(result.effect) << result.messages;
    const Effect& effect = *result.effect;

    struct Expected {
        std::string_view name;
        ParameterType type;
        std::uint32_t components;
        std::array<float, 4> floats;
        std::uint32_t integer;
    };
    const Expected expected[] = {
        {"fPixelWidth", ParameterType::floats, 1, {0, 0, 0, 0}, 0},
        {"fScale", ParameterType::floats, 1, {0.5f, 0, 0, 0}, 0},
        {"vTint", ParameterType::floats, 4, {1, 0.5f, -0.25f, 1}, 0},
        {"vOther", ParameterType::floats, 4, {-1, 2, 3.5f, 0}, 0},
        {"vPair", ParameterType::floats, 2, {1, 2, 0, 0}, 0},
        {"vTriple", ParameterType::floats, 3, {0.1f, 0.2f, 0.3f, 0}, 0},
        {"vColour", ParameterType::floats, 4, {0, 0, 0, 0}, 0},
        {"iCount", ParameterType::integer, 1, {0, 0, 0, 0}, static_cast<std::uint32_t>(-3)},
        {"iHex", ParameterType::integer, 1, {0, 0, 0, 0}, 16},
        {"dwMask", ParameterType::dword, 1, {0, 0, 0, 0}, 0xFF00FF00},
        {"dwPlain", ParameterType::dword, 1, {0, 0, 0, 0}, 7},
        {"Tex0", ParameterType::texture, 0, {0, 0, 0, 0}, 0},
        {"Tex1", ParameterType::texture, 0, {0, 0, 0, 0}, 0},
        {"fWithSemantic", ParameterType::floats, 1, {2, 0, 0, 0}, 0},
        {"fSingle", ParameterType::floats, 1, {0.75f, 0, 0, 0}, 0},
    };
    ASSERT_EQ(effect.parameters.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Parameter& parameter = effect.parameters[i];
        EXPECT_EQ(parameter.name, expected[i].name);
        EXPECT_EQ(parameter.type, expected[i].type) << parameter.name;
        EXPECT_EQ(parameter.components, expected[i].components) << parameter.name;
        EXPECT_EQ(parameter.floats, expected[i].floats) << parameter.name;
        EXPECT_EQ(parameter.integer, expected[i].integer) << parameter.name;
    }
    EXPECT_TRUE(effect.techniques.empty());
    EXPECT_EQ(effect.findParameter("vTint"), &effect.parameters[2]);
    EXPECT_EQ(effect.findParameter("vtint"), nullptr);
}

constexpr std::string_view bindingsText = R"(
texture Tex0;
texture Tex1;
float4 vTint = {1, 0, 0, 1};
float fScale = 0.5;
dword dwFlags;
/* Two techniques; the first has a pass without
   a pixel shader. */
technique tech_main
{
    pass P0
    {
        Texture[0] = <Tex0>;
        Texture[1] = (Tex1);
        PixelShaderConstant[1] = <vTint>;
        PixelShaderConstantF[2] = <fScale>;
        PixelShaderConstant[3] = <dwFlags>;
        VertexShader = null;
        PixelShader = asm
        {
            ps.1.1
            tex t0          ; a '}' in a comment does not close the block
            tex t1          // nor does this }
            mul r0, t0, c1
            mad r0, t1, c2, r0
        };
    }
    pass
    {
        Texture[2] = <Tex1>;
        Texture[2] = <Tex0>;
        PixelShader = null;
    }
}
technique Other { pass only { PixelShader = asm { ps.1.4 texld r0, t0 }; } }
)";

TEST(EffectBindings, GiveStagesRegistersAndShadersPerPass) {
    const CompileResult result = compileEffect(bindingsText);
    ASSERT_TRUE(result.effect) << result.messages;
    const Effect& effect = *result.effect;
    ASSERT_EQ(effect.techniques.size(), 2u);

    const Technique& main = effect.techniques[0];
    ASSERT_EQ(main.passes.size(), 2u);
    const Pass& first = main.passes[0];
    EXPECT_EQ(first.name, "P0");
    ASSERT_EQ(first.textures.size(), 2u);
    EXPECT_EQ(first.textures[0].stage, 0u);
    EXPECT_EQ(first.textures[0].parameter, 0u);
    EXPECT_EQ(first.textures[1].stage, 1u);
    EXPECT_EQ(first.textures[1].parameter, 1u);
    ASSERT_EQ(first.constants.size(), 3u);
    EXPECT_EQ(first.constants[0].constantRegister, 1u);
    EXPECT_EQ(first.constants[0].parameter, 2u);
    EXPECT_EQ(first.constants[1].constantRegister, 2u);
    EXPECT_EQ(first.constants[1].parameter, 3u);
    EXPECT_EQ(first.constants[2].constantRegister, 3u);
    EXPECT_EQ(first.constants[2].parameter, 4u);
    EXPECT_EQ(first.pixelShader, tokensOf("ps.1.1\ntex t0\ntex t1\nmul r0, t0, c1\nmad r0, t1, c2, r0\n"));

    const Pass& second = main.passes[1];
    EXPECT_EQ(second.name, "");
    ASSERT_EQ(second.textures.size(), 1u);  // a stage set again keeps its place and takes the later parameter
    EXPECT_EQ(second.textures[0].stage, 2u);
    EXPECT_EQ(second.textures[0].parameter, 0u);
    EXPECT_TRUE(second.pixelShader.empty());

    const Technique* other = effect.findTechnique("Other");
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->passes.size(), 1u);
    EXPECT_EQ(other->passes[0].name, "only");
    EXPECT_EQ(other->passes[0].pixelShader, tokensOf("ps.1.4\ntexld r0, t0\n"));
    EXPECT_EQ(effect.findTechnique("other"), nullptr);
}

TEST(EffectBindings, ReadKeywordsAndStatesInAnyCase) {
    const CompileResult result = compileEffect(
        "TEXTURE Tex0; DWORD dwValue = 1; VECTOR vColour;\n"
        "Technique T { Pass P { texture[0] = <Tex0>; PIXELSHADERCONSTANT[0] = <vColour>;\n"
        "pixelshader = ASM { ps.1.1 tex t0 mul r0, t0, c0 }; vertexshader = NULL; } }");
    ASSERT_TRUE(result.effect) << result.messages;
    const Pass& pass = result.effect->techniques.at(0).passes.at(0);
    EXPECT_EQ(pass.textures.size(), 1u);
    EXPECT_EQ(pass.constants.size(), 1u);
    EXPECT_EQ(pass.pixelShader, tokensOf("ps.1.1\ntex t0\nmul r0, t0, c0\n"));
}

struct BadEffect {
    const char* name;
    std::string_view text;
    std::string_view message;
};

const BadEffect badEffects[] = {
    {"missing_semicolon", "texture Tex0\ntechnique t { }\n",
     "(2): error: expected ';' after the declaration of 'Tex0' but found 'technique'\n"},
    {"unknown_top_level", "\nsampler s;\n",
     "(2): error: expected a parameter declaration or a technique but found 'sampler'\n"},
    {"unknown_instruction",
     "texture Tex0;\ntechnique t { pass p {\nPixelShader = asm {\n  ps.1.1\n  foo r0, t0\n}; } }",
     "(5): error: unknown instruction 'foo'\n"},
    {"unknown_register", "technique t { pass p { PixelShader = asm {\nps.1.1\nmov r0, q0\n}; } }",
     "(3): error: unknown register 'q0'\n"},
    {"unknown_state", "technique t {\n pass p {\n  AlphaBlendEnable = true;\n } }",
     "(3): error: unsupported pass state 'AlphaBlendEnable'\n"},
    {"vertex_shader_code", "technique t { pass p {\nVertexShader = asm { vs.1.1 };\n} }",
     "(2): error: vertex shaders are not supported: only 'VertexShader = null;'\n"},
    {"hlsl_shader", "technique t { pass p {\nPixelShader = compile ps_2_0 main();\n} }",
     "(2): error: expected 'asm { ... }' or 'null' for 'PixelShader' but found 'compile'\n"},
    {"unknown_parameter", "technique t { pass p {\nTexture[0] = <Tex0>;\n} }",
     "(2): error: unknown parameter 'Tex0'\n"},
    {"texture_from_float", "float f;\ntechnique t { pass p {\nTexture[0] = <f>;\n} }",
     "(3): error: 'f' is not a texture\n"},
    {"constant_from_texture", "texture Tex0;\ntechnique t { pass p {\nPixelShaderConstant[0] = <Tex0>;\n} }",
     "(3): error: texture 'Tex0' cannot set a constant\n"},
    {"texture_stage_out_of_range", "texture Tex0;\ntechnique t { pass p {\nTexture[8] = <Tex0>;\n} }",
     "(3): error: texture stage 8 is out of range 0 to 7\n"},
    {"constant_out_of_range", "float f;\ntechnique t { pass p {\nPixelShaderConstantF[8] = <f>;\n} }",
     "(3): error: constant register c8 is out of range c0 to c7\n"},
    {"texture_without_stage", "texture Tex0;\ntechnique t { pass p {\nTexture = <Tex0>;\n} }",
     "(3): error: 'Texture' needs an index such as [0]\n"},
    {"duplicate_parameter", "float f;\nfloat f;\n", "(2): error: parameter 'f' is declared twice\n"},
    {"texture_initialiser", "texture Tex0 = 1;\n", "(1): error: texture 'Tex0' takes no initial value\n"},
    {"too_few_values", "float4 v = {1, 2, 3};\n", "(1): error: expected ',' between the values of 'v' but found '}'\n"},
    {"float_for_int", "int i = 1.5;\n", "(1): error: expected an integer but found '1.5'\n"},
    {"unterminated_asm", "technique t { pass p {\nPixelShader = asm {\nps.1.1\nmov r0, c0\n",
     "(2): error: the 'asm' block has no closing '}'\n"},
    {"unterminated_technique", "technique t {\npass p {\n}\n",
     "(3): error: expected 'pass' or '}' in the technique but found the end of the text\n"},
    {"unterminated_comment", "float f;\n/* comment\n", "(2): error: unterminated comment\n"},
    {"unterminated_annotation", "texture Tex0 <\nstring s = \"x\";\n",
     "(1): error: the annotations have no closing '>'\n"},
};

class EffectError : public testing::TestWithParam<BadEffect> {};

TEST_P(EffectError, GivesTheLineAndReasonAndNoEffect) {
    const CompileResult result = compileEffect(GetParam().text);
    EXPECT_FALSE(result.effect);
    EXPECT_EQ(result.messages, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Texts, EffectError, testing::ValuesIn(badEffects),
                         [](const testing::TestParamInfo<BadEffect>& named) { return std::string(named.param.name); });

TEST(EffectShaderVersion, FollowsTheMaximumGiven) {
    constexpr std::string_view text = "technique t { pass p {\nPixelShader = asm { ps.1.4 texld r0, t0 };\n} }";
    EXPECT_TRUE(compileEffect(text, {0x0104}).effect);
    const CompileResult refused = compileEffect(text, {0x0103});
    EXPECT_FALSE(refused.effect);
    EXPECT_EQ(refused.messages, "(2): error: ps.1.4 is above the highest supported version ps.1.3\n");
}

}  // namespace
}  // namespace fxc
