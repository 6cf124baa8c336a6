// Effect texts of the tests' shader records.
#pragma once

namespace drawing_test {

// The texel times the colour parameter, then the red of the image on stage 1 times the
// float parameter added.
inline constexpr const char* kParameterEffect = R"(
texture Tex0;
float fAmount;
float4 cTint;
int iUnused;
technique tech_main
{
    pass P0
    {
        Texture[0] = <Tex0>;
        PixelShaderConstant[0] = <cTint>;
        PixelShaderConstant[1] = <fAmount>;
        PixelShader = asm {
            ps.1.1
            tex t0
            tex t1
            mul r0, t0, c0
            mad r0.rgb, t1, c1, r0
        };
    }
}
)";

// The texel as it is.
inline constexpr const char* kCopyEffect = R"(
texture Tex0;
technique tech_main
{
    pass P0
    {
        Texture[0] = <Tex0>;
        PixelShader = asm {
            ps.1.1
            tex t0
            mov r0, t0
        };
    }
}
)";

// Two passes that each draw the texel.
inline constexpr const char* kTwoPassEffect = R"(
texture Tex0;
technique tech_main
{
    pass P0
    {
        Texture[0] = <Tex0>;
        PixelShader = asm { ps.1.1 tex t0 mov r0, t0 };
    }
    pass P1
    {
        Texture[0] = <Tex0>;
        PixelShader = asm { ps.1.1 tex t0 mov r0, t0 };
    }
}
)";

// The texel, then in a second pass its colour inverted with its alpha kept.
inline constexpr const char* kCopyThenInvertEffect = R"(
texture Tex0;
technique tech_main
{
    pass P0
    {
        Texture[0] = <Tex0>;
        PixelShader = asm { ps.1.1 tex t0 mov r0, t0 };
    }
    pass P1
    {
        Texture[0] = <Tex0>;
        PixelShader = asm {
            ps.1.1
            def c0, 1, 1, 1, 0
            tex t0
            sub r0, c0, t0
            mov r0.a, t0.a
        };
    }
}
)";

// Declares only the pixel height.
inline constexpr const char* kPixelHeightEffect = R"(
texture Tex0;
float fPixelHeight;
technique tech_main
{
    pass P0
    {
        Texture[0] = <Tex0>;
        PixelShader = asm { ps.1.1 tex t0 mov r0, t0 };
    }
}
)";

// Both pixel sizes.
inline constexpr const char* kPixelSizeEffect = R"(
texture Tex0;
float fPixelWidth;
float fPixelHeight;
technique tech_main
{
    pass P0
    {
        Texture[0] = <Tex0>;
        PixelShader = asm { ps.1.1 tex t0 mov r0, t0 };
    }
}
)";

inline constexpr const char* kBadEffect = "technique tech_main { pass P0 { PixelShader = asm { ps.1.1 nonsense }; } }";

}  // namespace drawing_test
