// Texts the assembler refuses: one message with the line and the reason, no tokens.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "pixel_shader_assembler.h"

namespace fxc {
namespace {

// Runs small shader texts through assemblePixelShader and compares the outcome exactly. Each row
// of the table pairs a text and a version limit with the whole message expected, and the
// parameterised test expects every row to be refused without tokens. The plain tests after it
// cover line numbering from a given start, letter case, the version limit at and just below a
// text's version, and exponents in def values. Messages are compared character for character, so
// rewording a reason in the assembler means changing its rows here as well.
struct ErrorCase {
    const char* name;
    std::string_view text;
    // Highest version the assembler may accept, major in the high byte and minor in the low one:
    // 0x0103 refuses a ps.1.4 text. Zero stands for no pixel shaders at all and has a message of
    // its own.
    std::uint32_t maxVersion;
    std::string_view message;
};

// The limit for rows whose reason is not the limit itself; it lets ps.1.0 to ps.1.4 through, so
// the text's own version decides which instructions and registers exist.
constexpr std::uint32_t ps14 = 0x0104;

const ErrorCase errorCases[] = {
    {"unknown_instruction", "ps.1.1\ntex t0\nfoo r0, t0\n", ps14, "(3): error: unknown instruction 'foo'\n"},
    {"unknown_register", "ps.1.1\nmov r0, x0\n", ps14, "(2): error: unknown register 'x0'\n"},
    {"register_without_index", "ps.1.1\nmov r0, c\n", ps14, "(2): error: missing register index in 'c'\n"},
    {"temporary_beyond_ps11", "ps.1.1\nmov r2, c0\n", ps14,
     "(2): error: bad register index 'r2': ps.1.1 has r0 to r1\n"},
    {"constant_beyond_c7", "ps.1.4\ndef c8, 0, 0, 0, 0\n", ps14,
     "(2): error: bad register index 'c8': ps.1.4 has c0 to c7\n"},
    {"texture_beyond_ps13", "ps.1.3\ntex t4\n", ps14, "(2): error: bad register index 't4': ps.1.3 has t0 to t3\n"},
    {"version_above_maximum", "ps.1.4\ntexld r0, t0\n", 0x0103,
     "(1): error: ps.1.4 is above the highest supported version ps.1.3\n"},
    {"no_pixel_shaders", "ps.1.0\ntex t0\n", 0x0000,
     "(1): error: ps.1.0 is above the highest supported version: there are no pixel shaders\n"},
    {"version_2", "ps.2.0\nmov r0, c0\n", ps14,
     "(1): error: unsupported shader version 'ps.2.0': only ps.1.0 to ps.1.4 are assembled\n"},
    {"vertex_shader", "vs.1.1\nmov oPos, v0\n", ps14,
     "(1): error: unsupported shader version 'vs.1.1': only ps.1.0 to ps.1.4 are assembled\n"},
    {"missing_version", "tex t0\n", ps14, "(1): error: expected a shader version such as 'ps.1.1' but found 'tex'\n"},
    {"empty_text", "", ps14,
     "(1): error: expected a shader version such as 'ps.1.1' but found the end of the shader\n"},
    {"version_twice", "ps.1.1\nps.1.1\n", ps14, "(2): error: the shader version may only be given once, first\n"},
    {"missing_comma", "ps.1.1\nmov r0 c0\n", ps14,
     "(2): error: expected ',' before a source register but found 'c0'\n"},
    {"missing_source", "ps.1.1\nadd r0, c0\n", ps14,
     "(2): error: expected ',' before a source register but found the end of the shader\n"},
    {"too_many_operands", "ps.1.1\nmov r0, c0, c1\n", ps14, "(2): error: too many operands for 'mov'\n"},
    {"stray_character", "ps.1.1\nmov r0, c0 @\n", ps14, "(2): error: expected an instruction but found '@'\n"},
    {"unprintable_byte", "ps.1.1\n\x01\n", ps14, "(2): error: expected an instruction but found '\\x01'\n"},
    {"dp4_before_ps12", "ps.1.1\ndp4 r0, c0, c1\n", ps14, "(2): error: 'dp4' needs ps.1.2 or above\n"},
    {"cmp_before_ps12", "ps.1.0\ncmp r0, c0, c1, c2\n", ps14, "(2): error: 'cmp' needs ps.1.2 or above\n"},
    {"tex_in_ps14", "ps.1.4\ntex t0\n", ps14, "(2): error: 'tex' is not an instruction of ps.1.4\n"},
    {"texld_before_ps14", "ps.1.3\ntexld r0, t0\n", ps14, "(2): error: 'texld' needs ps.1.4 or above\n"},
    {"phase_before_ps14", "ps.1.3\nmov r0, c0\nphase\n", ps14, "(3): error: 'phase' needs ps.1.4 or above\n"},
    {"phase_twice", "ps.1.4\nphase\nphase\n", ps14, "(3): error: 'phase' may only be given once\n"},
    {"x8_before_ps14", "ps.1.3\nmov_x8 r0, c0\n", ps14, "(2): error: '_x8' needs ps.1.4\n"},
    {"two_shifts", "ps.1.4\nmov_x2_d2 r0, c0\n", ps14,
     "(2): error: only one of '_x2', '_x4', '_x8', '_d2', '_d4', '_d8' may be given\n"},
    {"unknown_instruction_modifier", "ps.1.1\nmov_pp r0, c0\n", ps14,
     "(2): error: unknown instruction modifier '_pp'\n"},
    {"modifier_on_texture_op", "ps.1.1\ntex_sat t0\n", ps14, "(2): error: 'tex' takes no instruction modifier\n"},
    {"source_x2_before_ps14", "ps.1.3\nmov r0, c0_x2\n", ps14, "(2): error: '_x2' on a source needs ps.1.4\n"},
    {"unknown_source_modifier", "ps.1.1\nmov r0, c0_foo\n", ps14, "(2): error: unknown source modifier '_foo'\n"},
    {"complement_and_bias", "ps.1.1\nmov r0, 1-c0_bias\n", ps14, "(2): error: '1-' cannot be combined with '_bias'\n"},
    {"projection_on_arithmetic", "ps.1.4\nmov r0, r1_dz\n", ps14,
     "(2): error: '_dz' only applies to the source of 'texld' or 'texcrd'\n"},
    {"constant_destination", "ps.1.1\nmov c0, r0\n", ps14, "(2): error: register 'c0' cannot be written by 'mov'\n"},
    {"texture_arithmetic_in_ps14", "ps.1.4\nmov r0, t0\n", ps14,
     "(2): error: 't0': ps.1.4 reads texture coordinates only with 'texld' and 'texcrd'\n"},
    {"colour_in_texld", "ps.1.4\ntexld r0, v0\n", ps14, "(2): error: register 'v0' cannot be read by 'texld'\n"},
    {"destination_modifier", "ps.1.1\nmov r0_bx2, c0\n", ps14,
     "(2): error: a destination register takes no modifier: 'r0_bx2'\n"},
    {"coissue_first", "ps.1.1\n+mov r0, c0\n", ps14,
     "(2): error: '+' co-issues an arithmetic instruction with the arithmetic instruction before it\n"},
    {"coissue_after_texture_op", "ps.1.1\ntex t0\n+mov r0.a, t0\n", ps14,
     "(3): error: '+' co-issues an arithmetic instruction with the arithmetic instruction before it\n"},
    {"write_mask_out_of_order", "ps.1.1\nmov r0.ar, c0\n", ps14, "(2): error: invalid write mask 'ar'\n"},
    {"swizzle_mixing_names", "ps.1.1\nmov r0, c0.rx\n", ps14, "(2): error: invalid swizzle 'rx'\n"},
    {"def_without_four_values", "ps.1.1\ndef c0, 1, 2, 3\n", ps14,
     "(2): error: expected ',' before a value of 'def' but found the end of the shader\n"},
    {"def_with_five_values", "ps.1.1\ndef c0, 1, 2, 3, 4, 5\n", ps14, "(2): error: too many operands for 'def'\n"},
    {"def_bad_number", "ps.1.1\ndef c0, 1, 2, x, 4\n", ps14, "(2): error: expected a number but found 'x'\n"},
    {"def_of_temporary", "ps.1.1\ndef r0, 1, 2, 3, 4\n", ps14,
     "(2): error: 'def' defines a constant register such as 'c0', not 'r0'\n"},
    {"unterminated_comment", "ps.1.1\n/* tex t0\nmov r0, t0\n", ps14, "(2): error: unterminated comment\n"},
};

class AssemblerError : public testing::TestWithParam<ErrorCase> {};

TEST_P(AssemblerError, GivesTheLineAndReasonAndNoTokens) {
    const ErrorCase& error = GetParam();
    // The second option is the number of the text's first line; 1 makes the message count the
    // text's own lines.
    const AssembleResult result = assemblePixelShader(error.text, {error.maxVersion, 1});
    EXPECT_FALSE(result.ok());
    // A refused text must leave nothing of what was assembled before the error, as in
    // unknown_instruction, where the version and tex t0 are valid.
    EXPECT_TRUE(result.tokens.empty());
    EXPECT_EQ(result.messages, error.message);
}

INSTANTIATE_TEST_SUITE_P(Texts, AssemblerError, testing::ValuesIn(errorCases),
                         [](const testing::TestParamInfo<ErrorCase>& named) { return std::string(named.param.name); });

TEST(Assembler, CountsLinesFromTheGivenFirstLine) {
    // The text opens with an empty line, which takes the number 8; the version is then on 9, tex
    // on 10 and foo on 11.
    const AssembleResult result = assemblePixelShader("\n  ps.1.0\n  tex t0\n  foo r0\n", {0x0104, 8});
    EXPECT_EQ(result.messages, "(11): error: unknown instruction 'foo'\n");
}

TEST(Assembler, ReadsMnemonicsAndRegistersInAnyCase) {
    const AssembleResult upper = assemblePixelShader("PS.1.1\nTEX T0\nMUL_SAT R0.RGB, T0_BX2, C0.A\n");
    const AssembleResult lower = assemblePixelShader("ps.1.1\ntex t0\nmul_sat r0.rgb, t0_bx2, c0.a\n");
    // Two refused texts would both give empty tokens and compare equal, so one of them has to
    // succeed first; a refusal of the other then shows as a difference.
    ASSERT_TRUE(lower.ok()) << lower.messages;
    EXPECT_EQ(upper.tokens, lower.tokens);
}

TEST(Assembler, AcceptsEveryVersionUpToTheMaximum) {
    for (std::uint32_t minor = 0; minor <= 4; ++minor) {
        const std::string text = "ps.1." + std::to_string(minor) + "\nmov r0, c0\n";
        const AssembleResult atMaximum = assemblePixelShader(text, {0x0100 + minor, 1});
        // The version token repeats the version in its low half, so ps.1.3 starts with 0xFFFF0103.
        EXPECT_EQ(atMaximum.tokens.front(), 0xFFFF0100 + minor) << text;
        // ps.1.0 has no lower minor version: 0x0100 - 1 is 0x00FF, outside the 1.x range.
        if (minor > 0) {
            EXPECT_FALSE(assemblePixelShader(text, {0x0100 + minor - 1, 1}).ok()) << text;
        }
    }
}

TEST(Assembler, ReadsExponentsInDefinitions) {
    const AssembleResult result = assemblePixelShader("ps.1.1\ndef c0, 1e2, 2.5e-1, 1E+1f, 0\n");
    ASSERT_TRUE(result.ok()) << result.messages;
    // Tokens 0 to 2 are the version, the def opcode and the register c0, so the values begin at 3.
    EXPECT_EQ(result.tokens[3], 0x42C80000u);  // 100
    EXPECT_EQ(result.tokens[4], 0x3E800000u);  // 0.25
    EXPECT_EQ(result.tokens[5], 0x41200000u);  // 10
}

}  // namespace
}  // namespace fxc
