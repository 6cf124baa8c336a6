// Assembled tokens against those of the platform's D3DXAssembleShader (D3DX9
// under Wine), obtained once for each text below and written here as expected values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "pixel_shader_assembler.h"
#include "reference_tokens.h"

namespace fxc {
namespace {

// Assembles each text with the default options and compares the whole token stream with the one
// the platform gives for the same text. Text and expected tokens sit side by side in one table,
// apart from the two built-in shaders, whose tokens are copied from the arrays in
// reference_tokens.h. The parameterised test at the end runs once per row and expects no message
// and identical tokens. Because the streams are compared whole, a change in one encoding shows up
// in every row that uses it.
struct ReferenceCase {
    const char* name;
    // Layout is part of what is checked, so tabs, line feeds and blanks matter. layout_comments
    // puts the version and tex on one line, lets a block comment span two, and writes 1 - c0 with
    // blanks; ps13_texture_addressing spells the version ps_1_3, which gives the same 0xFFFF0103
    // as ps.1.3.
    std::string_view text;
    // A version token, the instructions, then 0x0000FFFF. In swizzles_masks, mov r0, c1.bgra is
    // the opcode 0x00000001, the destination 0x800F0000 and the source 0xA0C60001: F is the full
    // write mask, the last digits are the register index, and C6 holds two bits per component from
    // the lowest up, 2, 1, 0, 3 for b, g, r, a. In ps11_modifiers, +mul_sat gives 0x40000005,
    // opcode 5 with the co-issue bit, and the destination 0x80180000, where 1 is the saturation
    // and 8 the alpha mask.
    std::vector<std::uint32_t> tokens;
};

// Each text exercises a part of the instruction set; the platform accepted all of them.
const ReferenceCase referenceCases[] = {
    {"grayscale_builtin",
     "\n"
     "\t\t  ps.1.0\n"
     "\t\t  def c0,0.299f,0.587f,0.114f,0\n"
     "\t\t  tex t0\n"
     "\t\t  dp3 r0.rgb,c0,t0\n"
     "\t\t  mov r0.a,t0.a\n"
     "\t\t",
     {test::grayscaleShaderTokens.begin(), test::grayscaleShaderTokens.end()}},
    {"invert_builtin",
     "\n"
     "\t\t  ps.1.0\n"
     "\t\t  def c0,1,1,1,0\n"
     "\t\t  tex t0\n"
     "\t\t  sub r0,c0,t0\n"
     "\t\t  mov r0.a,t0.a\n"
     "\t\t",
     {test::invertShaderTokens.begin(), test::invertShaderTokens.end()}},
    // The platform reads a def value as a double and rounds that to single precision:
    // texts just past a float halfway point land on the halfway double and round to even,
    // "-0" keeps its sign and a value past the largest float becomes infinity.
    {"def_rounding",
     "ps.1.1\n"
     "def c0, 0.299f, 0.587, 0.114f, -0\n"
     "def c1, 1.0, 0.333333333333, "
     "340282356779733661637539395458142568447.0, 1.\n"
     "def c2, 123456789, -0.1, 16777217, 0.00000001\n"
     "def c3, -.5, .25f, -1, 1.0f\n"
     "def c4, 0.1000000000000000055511151231257827, 2.0000001192092895507812500000001, "
     "1.00000005960464477539062500001, 1.000000059604644775390625\n"
     "mov r0, c0\n",
     {0xFFFF0101, 0x00000051, 0xA00F0000, 0x3E991687, 0x3F1645A2, 0x3DE978D5, 0x80000000, 0x00000051, 0xA00F0001,
      0x3F800000, 0x3EAAAAAB, 0x7F800000, 0x3F800000, 0x00000051, 0xA00F0002, 0x4CEB79A3, 0xBDCCCCCD, 0x4B800000,
      0x322BCC77, 0x00000051, 0xA00F0003, 0xBF000000, 0x3E800000, 0xBF800000, 0x3F800000, 0x00000051, 0xA00F0004,
      0x3DCCCCCD, 0x40000000, 0x3F800000, 0x3F800000, 0x00000001, 0x800F0000, 0xA0E40000, 0x0000FFFF}},
    {"layout_comments",
     "ps.1.1 tex t0 /* block\n"
     "comment */ mov r0, t0 // line comment\n"
     "; semicolon comment\n"
     "mul r0.rgb, r0, 1 - c0   +mov r0.a, -t0.a\n",
     {0xFFFF0101, 0x00000042, 0xB00F0000, 0x00000001, 0x800F0000, 0xB0E40000, 0x00000005, 0x80070000, 0x80E40000,
      0xA6E40000, 0x40000001, 0x80080000, 0xB1FF0000, 0x0000FFFF}},
    {"ps11_modifiers",
     "ps.1.1\n"
     "tex t0\n"
     "tex t1\n"
     "texcoord t2\n"
     "texkill t3\n"
     "mov r1, -t1_bias\n"
     "add_x2 r0.rgb, t0_bx2, -t1_bx2\n"
     "+mul_sat r0.a, 1-t0.a, v0.b\n"
     "mad_d2 r1, r0, c1, v1\n"
     "lrp_x4 r0, c2, r1, t2\n"
     "mul_x2_sat r1, r1, c0_bias\n"
     "cnd r0, r0.a, r1, t0\n",
     {0xFFFF0101, 0x00000042, 0xB00F0000, 0x00000042, 0xB00F0001, 0x00000040, 0xB00F0002, 0x00000041,
      0xB00F0003, 0x00000001, 0x800F0001, 0xB3E40001, 0x00000002, 0x81070000, 0xB4E40000, 0xB5E40001,
      0x40000005, 0x80180000, 0xB6FF0000, 0x90AA0000, 0x00000004, 0x8F0F0001, 0x80E40000, 0xA0E40001,
      0x90E40001, 0x00000012, 0x820F0000, 0xA0E40002, 0x80E40001, 0xB0E40002, 0x00000005, 0x811F0001,
      0x80E40001, 0xA2E40000, 0x00000050, 0x800F0000, 0x80FF0000, 0x80E40001, 0xB0E40000, 0x0000FFFF}},
    {"ps12_dp4_cmp",
     "ps.1.2\n"
     "def c7, -1.5, 0.25f, 100, .5\n"
     "tex t0\n"
     "dp4 r0, t0, c7\n"
     "cmp r1, r0, t0, -r0\n"
     "sub_sat r0, r1, r0\n"
     "nop\n"
     "mov r0.a, r1.b\n",
     {0xFFFF0102, 0x00000051, 0xA00F0007, 0xBFC00000, 0x3E800000, 0x42C80000, 0x3F000000, 0x00000042, 0xB00F0000,
      0x00000009, 0x800F0000, 0xB0E40000, 0xA0E40007, 0x00000058, 0x800F0001, 0x80E40000, 0xB0E40000, 0x81E40000,
      0x00000003, 0x801F0000, 0x80E40001, 0x80E40000, 0x00000000, 0x00000001, 0x80080000, 0x80AA0001, 0x0000FFFF}},
    {"ps13_dependent_reads",
     "ps.1.3\n"
     "tex t0\n"
     "texbem t1, t0\n"
     "texreg2ar t2, t0\n"
     "texdp3tex t3, t0\n"
     "add r0, t1, t2\n"
     "mul r0, r0, t3\n",
     {0xFFFF0103, 0x00000042, 0xB00F0000, 0x00000043, 0xB00F0001, 0xB0E40000, 0x00000045,
      0xB00F0002, 0xB0E40000, 0x00000053, 0xB00F0003, 0xB0E40000, 0x00000002, 0x800F0000,
      0xB0E40001, 0xB0E40002, 0x00000005, 0x800F0000, 0x80E40000, 0xB0E40003, 0x0000FFFF}},
    {"ps13_texture_addressing",
     "ps_1_3\n"
     "tex t0\n"
     "texm3x3pad t1, t0\n"
     "texm3x3pad t2, t0\n"
     "texm3x3spec t3, t0, c0\n"
     "mul r0, t3, c1\n",
     {0xFFFF0103, 0x00000042, 0xB00F0000, 0x00000049, 0xB00F0001, 0xB0E40000, 0x00000049, 0xB00F0002, 0xB0E40000,
      0x0000004C, 0xB00F0003, 0xB0E40000, 0xA0E40000, 0x00000005, 0x800F0000, 0xB0E40003, 0xA0E40001, 0x0000FFFF}},
    {"ps14_phases",
     "ps.1.4\n"
     "def c0, 1, 0, 0, 1\n"
     "texld r0, t0\n"
     "texcrd r1.rgb, t1\n"
     "texld r2, t2_dz\n"
     "texld r3, t3.xyz\n"
     "texcrd r4.rgb, t4_dw.xyw\n"
     "bem r1.rg, c0, r0\n"
     "phase\n"
     "texld r5, r0\n"
     "mad_x8 r0, r0_x2, c0, -r1_x2\n"
     "mul_d4 r1.rg, r1, r2\n"
     "add_d8 r0.b, r0, r1\n"
     "cmp r0, r1, r2, r3\n"
     "mov_sat r0.rgb, r0.g\n"
     "+mov r0.a, v0.a\n"
     "texkill r1\n",
     {0xFFFF0104, 0x00000051, 0xA00F0000, 0x3F800000, 0x00000000, 0x00000000, 0x3F800000, 0x00000042, 0x800F0000,
      0xB0E40000, 0x00000040, 0x80070001, 0xB0E40001, 0x00000042, 0x800F0002, 0xB9E40002, 0x00000042, 0x800F0003,
      0xB0A40003, 0x00000040, 0x80070004, 0xBAF40004, 0x00000059, 0x80030001, 0xA0E40000, 0x80E40000, 0x0000FFFD,
      0x00000042, 0x800F0005, 0x80E40000, 0x00000004, 0x830F0000, 0x87E40000, 0xA0E40000, 0x88E40001, 0x00000005,
      0x8E030001, 0x80E40001, 0x80E40002, 0x00000002, 0x8D040000, 0x80E40000, 0x80E40001, 0x00000058, 0x800F0000,
      0x80E40001, 0x80E40002, 0x80E40003, 0x00000001, 0x80170000, 0x80550000, 0x40000001, 0x80080000, 0x90FF0000,
      0x00000041, 0x800F0001, 0x0000FFFF}},
    {"swizzles_masks",
     "ps.1.1\n"
     "mov r0.xyzw, c0.rgba\n"
     "mov r0.w, c0.w\n"
     "mov r0.rgb, c0.a\n"
     "mov r0.xyz, r1.x\n"
     "mov r1.a, c3.z\n"
     "mov r0, c1.bgra\n",
     {0xFFFF0101, 0x00000001, 0x800F0000, 0xA0E40000, 0x00000001, 0x80080000, 0xA0FF0000,
      0x00000001, 0x80070000, 0xA0FF0000, 0x00000001, 0x80070000, 0x80000001, 0x00000001,
      0x80080001, 0xA0AA0003, 0x00000001, 0x800F0000, 0xA0C60001, 0x0000FFFF}},
};

class AssemblerReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(AssemblerReference, GivesThePlatformTokens) {
    // Without options the defaults must let ps.1.4 through, as ps14_phases needs it. One opcode
    // can take different operands by version: 0x00000042 is followed by a destination alone for
    // tex t0 under ps.1.1, and by a destination and a source for texld r0, t0 under ps.1.4.
    const AssembleResult result = assemblePixelShader(GetParam().text);
    // EXPECT rather than ASSERT, so a refused text shows its reason next to the token difference.
    EXPECT_EQ(result.messages, "");
    // The index of the first differing token leads to the instruction. A shift is a signed
    // four-bit number in the destination's top byte: _x2 gives 0x81 for 1, _d2 gives 0x8F for -1
    // and _d8 gives 0x8D for -3.
    EXPECT_EQ(result.tokens, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(Texts, AssemblerReference, testing::ValuesIn(referenceCases),
                         [](const testing::TestParamInfo<ReferenceCase>& named) {
                             // The name has to be unique and of letters, digits and underscores
                             // only, as the test framework builds the test's name from it.
                             return std::string(named.param.name);
                         });

}  // namespace
}  // namespace fxc
