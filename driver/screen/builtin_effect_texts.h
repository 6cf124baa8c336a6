// The texts of the two built-in effects: one texture, one pass of a version 1.0 pixel
// shader that keeps the texel's alpha.
#pragma once

#include <string_view>

namespace builtin_effects {

// Red, green and blue become the texel's luminance.
inline constexpr std::string_view kGrayscaleText =
    "\n"
    "texture Tex0;\n"
    "technique tech_main\n"
    "{\n"
    "    pass P0\n"
    "    {\n"
    "\t\tTexture[0] = <Tex0>;\n"
    "        PixelShader = asm {\n"
    "\t\t  ps.1.0\n"
    "\t\t  def c0,0.299f,0.587f,0.114f,0\n"
    "\t\t  tex t0\n"
    "\t\t  dp3 r0.rgb,c0,t0\n"
    "\t\t  mov r0.a,t0.a\n"
    "\t\t};\n"
    "    }\n"
    "}";

// Each colour channel becomes one minus itself.
inline constexpr std::string_view kInvertText =
    "\n"
    "texture Tex0;\n"
    "technique tech_main\n"
    "{\n"
    "    pass P0\n"
    "    {\n"
    "\t\tTexture[0] = <Tex0>;\n"
    "        PixelShader = asm {\n"
    "\t\t  ps.1.0\n"
    "\t\t  def c0,1,1,1,0\n"
    "\t\t  tex t0\n"
    "\t\t  sub r0,c0,t0\n"
    "\t\t  mov r0.a,t0.a\n"
    "\t\t}; \n"
    "    }\n"
    "}";

static_assert(kGrayscaleText.size() == 213);
static_assert(kInvertText.size() == 195);

}  // namespace builtin_effects
