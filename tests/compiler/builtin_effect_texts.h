#pragma once
// The driver's two built-in effect texts, character for character (a leading
// line feed, tabs, and the blank after the invert text's "};").
#include <string_view>

namespace fxc::test {

inline constexpr std::string_view grayscaleEffectText =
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

inline constexpr std::string_view invertEffectText =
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

}  // namespace fxc::test
