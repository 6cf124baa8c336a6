/*
 * Assembles shader text with D3DX and copies the tokens into a vector, so that both buffers can be
 * released before returning.
 */
#include "tests/effect_objects/platform_assembler.h"

#include <d3dx9.h>

#include <cstring>

namespace effect_test {

std::vector<std::uint32_t> assembleWithPlatform(std::string_view shaderText)
{
    ID3DXBuffer* shader = nullptr;
    ID3DXBuffer* errors = nullptr;
    const HRESULT result = D3DXAssembleShader(shaderText.data(), static_cast<UINT>(shaderText.size()), nullptr,
                                              nullptr, 0, &shader, &errors);
    // The messages are dropped; callers learn of a failure from the empty result.
    if (errors) errors->Release();
    std::vector<std::uint32_t> tokens;
    if (SUCCEEDED(result) && shader) {
        // The buffer's size is in bytes: 20 bytes make 5 tokens.
        tokens.resize(shader->GetBufferSize() / sizeof(std::uint32_t));
        std::memcpy(tokens.data(), shader->GetBufferPointer(), tokens.size() * sizeof(std::uint32_t));
    }
    if (shader) shader->Release();
    return tokens;
}

}  // namespace effect_test
