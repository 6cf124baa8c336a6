// Damaged texts: every one gives either a result or a well-formed message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <string_view>

#include "driver/screen/builtin_effect_texts.h"
#include "effect_compiler.h"
#include "pixel_shader_assembler.h"

namespace fxc {
namespace {

// "(line): error: reason" and a line feed, the reason on one line.
bool isWellFormedMessage(const std::string& message) {
    std::size_t i = 0;
    if (message.empty() || message[i++] != '(') return false;
    const std::size_t digits = i;
    while (i < message.size() && std::isdigit(static_cast<unsigned char>(message[i]))) ++i;
    constexpr std::string_view separator = "): error: ";
    // i is at most the message's size here, which compare accepts as a position; a message that
    // ends too soon just fails to match.
    if (i == digits || message.compare(i, separator.size(), separator) != 0) return false;
    const std::size_t reason = i + separator.size();
    // Needs at least one character of reason before the line feed, and the first line feed must be
    // the last character: for "(3): error: x" and a line feed, reason is 12, the size 14 and the
    // line feed at 13.
    return message.size() > reason + 1 && message.find('\n') == message.size() - 1;
}

// A text that ends in a line feed counts the empty line after it, so a message about the end of
// the text may name that line.
int lineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int messageLine(const std::string& message) {
    // Skips the opening bracket and stops at the closing one. stoi throws without digits, so
    // callers check the message's form first.
    return std::stoi(message.substr(1));
}

// Exactly one of an effect and a message, and the message points into the text.
void expectEffectOrMessage(std::string_view text) {
    const CompileResult result = compileEffect(text);
    if (result.effect) {
        EXPECT_EQ(result.messages, "") << testing::PrintToString(std::string(text));
        return;
    }
    // ASSERT leaves only this helper, so messageLine never sees a malformed message and the
    // caller's loop goes on to its next text.
    ASSERT_TRUE(isWellFormedMessage(result.messages))
        << result.messages << " for " << testing::PrintToString(std::string(text));
    const int line = messageLine(result.messages);
    EXPECT_GE(line, 1);
    EXPECT_LE(line, lineCount(text));
}

void expectTokensOrMessage(std::string_view text) {
    const AssembleResult result = assemblePixelShader(text);
    if (result.ok()) {
        EXPECT_EQ(result.messages, "");
        EXPECT_EQ(result.tokens.back(), 0x0000FFFFu);
        return;
    }
    ASSERT_TRUE(isWellFormedMessage(result.messages))
        << result.messages << " for " << testing::PrintToString(std::string(text));
    EXPECT_LE(messageLine(result.messages), lineCount(text));
}

class DamagedBuiltin : public testing::TestWithParam<std::string_view> {};

TEST_P(DamagedBuiltin, EveryPrefixGivesAnEffectOrAMessage) {
    const std::string_view text = GetParam();
    // The bound is inclusive: the empty text and the undamaged one are both tried.
    for (std::size_t length = 0; length <= text.size(); ++length) expectEffectOrMessage(text.substr(0, length));
}

TEST_P(DamagedBuiltin, EveryCharacterReplacedGivesAnEffectOrAMessage) {
    const std::string_view text = GetParam();
    // The length is given because the set contains a NUL, at which a view built from the literal
    // alone would stop, losing the last seven of the 18 characters. Adding a character means
    // raising the number.
    constexpr std::string_view replacements{
        "{}<>;=[]/*\n\0\x7F"
        "x1-+.",
        18};
    for (std::size_t position = 0; position < text.size(); ++position) {
        for (char replacement : replacements) {
            std::string damaged(text);
            damaged[position] = replacement;
            expectEffectOrMessage(damaged);
        }
    }
}

TEST_P(DamagedBuiltin, EveryCharacterRemovedGivesAnEffectOrAMessage) {
    const std::string_view text = GetParam();
    for (std::size_t position = 0; position < text.size(); ++position) {
        std::string damaged(text);
        damaged.erase(position, 1);
        expectEffectOrMessage(damaged);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, DamagedBuiltin, testing::Values(builtin_effects::kGrayscaleText, builtin_effects::kInvertText),
                         [](const testing::TestParamInfo<std::string_view>& named) {
                             return named.index == 0 ? std::string("grayscale") : std::string("invert");
                         });

TEST(DamagedShader, EveryPrefixOfARichShaderGivesTokensOrAMessage) {
    constexpr std::string_view shader =
        "ps.1.4\n"
        "def c0, 1, -0.5f, .25, 0 // constants\n"
        "texld r0, t0_dz.xyz\n"
        "texcrd r1.rgb, t1\n"
        "phase\n"
        "mad_x2_sat r0.rgb, 1-r0, -c0_bx2, r1_bias.a\n"
        "+mov r0.a, v0.b ; alpha\n";
    // Cuts fall inside numbers, modifiers, swizzles, comments of both styles and the co-issued
    // pair.
    for (std::size_t length = 0; length <= shader.size(); ++length) expectTokensOrMessage(shader.substr(0, length));
}

// Random texts over the characters that matter to the grammars; the seed is fixed.
TEST(RandomText, GivesAResultOrAMessage) {
    constexpr std::string_view alphabet = "ps.14_xrtcv0123 ,+-{}<>;=[]/*\n\tabdfgmoqlz\"():";
    const std::string_view words[] = {"technique ",   "pass ",      "texture ", "float4 ",  "asm ",
                                      "PixelShader ", "Texture[0]", "ps.1.1\n", "ps.1.4\n", "def ",
                                      "mov ",         "texld ",     "phase\n"};
    // mt19937 gives the same sequence for a seed on every platform, and the values are reduced
    // with % rather than a library distribution, whose results may differ, so a failing text comes
    // back on each run.
    std::mt19937 random(20240101);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int pieces = static_cast<int>(random() % 40);
        for (int i = 0; i < pieces; ++i) {
            // About one piece in four is a whole word, which single characters would rarely spell;
            // this takes some texts further into the grammars.
            if (random() % 4 == 0) {
                text += words[random() % std::size(words)];
            } else {
                text += alphabet[random() % alphabet.size()];
            }
        }
        expectEffectOrMessage(text);
        expectTokensOrMessage(text);
    }
}

}  // namespace
}  // namespace fxc
