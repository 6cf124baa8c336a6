// The device calls of the tests, for either Direct3D version. A pixel shader is named
// by a number: the handle (Direct3D 8) or the object's address (Direct3D 9).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "tests/effect_objects/effect_api.h"

namespace effect_test {

using ShaderId = std::uintptr_t;

// A managed A8R8G8B8 texture with the given texels, rows top to bottom; null on failure.
Texture* makeTexture(Device* device, int width, int height, std::span<const std::uint32_t> argb);

// Pre-transformed textured vertices, point filtering, no lighting, culling, depth or blending.
void setQuadStates(Device* device);
// A quad whose texture coordinates 0..1 put texel centres on pixel centres for a
// texture of the quad's size.
void drawQuad(Device* device, int width, int height);

ShaderId createPixelShader(Device* device, std::span<const std::uint32_t> tokens);
void deletePixelShader(Device* device, ShaderId shader);
void setPixelShader(Device* device, ShaderId shader);
ShaderId currentPixelShader(Device* device);
// The tokens of the device's current pixel shader; empty when there is none.
std::vector<std::uint32_t> currentShaderTokens(Device* device);

// What the stage holds, only to compare (no reference is kept).
BaseTexture* textureOn(Device* device, DWORD stage);
void setTexture(Device* device, DWORD stage, BaseTexture* texture);

std::array<float, 4> pixelShaderConstant(Device* device, UINT constantRegister);
void setPixelShaderConstant(Device* device, UINT constantRegister, const std::array<float, 4>& value);

// The shader version the device reports to D3DXCreateEffect, changed through the rig.
void reportPixelShaderVersion(std::uint32_t major, std::uint32_t minor);

}  // namespace effect_test
