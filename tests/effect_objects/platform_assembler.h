// The platform's D3DXAssembleShader (D3DX9), as the oracle for the tokens of our
// assembler. Its own file: the D3DX9 headers cannot meet the Direct3D 8 ones.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace effect_test {

// Empty when the text does not assemble.
std::vector<std::uint32_t> assembleWithPlatform(std::string_view shaderText);

}  // namespace effect_test
