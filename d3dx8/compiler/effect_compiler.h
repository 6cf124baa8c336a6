#pragma once
// Effect text front end: parameter declarations, techniques and passes whose
// pixel shaders are written in assembly, compiled to an Effect.
//
// The text:
//   declaration:  type name [: semantic] [<annotations>] [= initialiser];
//                 type is texture, float, float1 to float4, vector, int or dword;
//                 initialiser is a number, {n, ...} or floatN(n, ...)
//   technique:    technique [name] [<annotations>] { pass... }
//   pass:         pass [name] [<annotations>] { state... }
//   states:       Texture[n] = <name>;                  texture parameter on stage n (0 to 7)
//                 PixelShader = asm { ... };            ps.1.0 to ps.1.4
//                 PixelShader = null;  VertexShader = null;
//                 PixelShaderConstant[n] = <name>;      also PixelShaderConstantF[n]: c0 to c7
// Keywords and state names are case-insensitive, parameter names are not. A state
// given twice in a pass takes the later value.
// Any other state (render states, sampler states, HLSL shaders) is an error
// rather than silently ignored, since nothing would apply it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "effect_model.h"

namespace fxc {

struct CompileOptions {
    // Highest pixel-shader version accepted, as the low word of the version token.
    std::uint32_t maxPixelShaderVersion = 0x0104;
};

struct CompileResult {
    std::optional<Effect> effect;  // none when the text does not compile
    std::string messages;          // "(line): error: reason\n" when it does not
};

// Stops at the first error. Never throws.
CompileResult compileEffect(std::string_view text, const CompileOptions& options = {}) noexcept;

}  // namespace fxc
