/*
 * Hides the differences between the two Direct3D interfaces behind one set of functions, chosen at
 * compile time. Shaders travel as plain numbers, with 0 for none, so callers need no version
 * checks. Getters give back at once the references that the device hands out, while makeTexture
 * and createPixelShader leave theirs to the caller. For a drawn quad, setQuadStates comes first,
 * because drawQuad relies on the vertex format set there.
 */
#include "tests/effect_objects/device_api.h"

#include <cstring>

namespace effect_test {

namespace {

// The field order must match kQuadFormat: the transformed position with rhw, then one pair of
// texture coordinates. The device reads the vertices by that layout.
struct QuadVertex {
    float x, y, z, rhw, u, v;
};
constexpr DWORD kQuadFormat = D3DFVF_XYZRHW | D3DFVF_TEX1;

}  // namespace

Texture* makeTexture(Device* device, int width, int height, std::span<const std::uint32_t> argb)
{
    Texture* texture = nullptr;
#if ZOV_D3D_VERSION == 9
    if (FAILED(device->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr)))
        return nullptr;
#else
    if (FAILED(device->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture)))
        return nullptr;
#endif
    D3DLOCKED_RECT locked;
    if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) {
        texture->Release();
        return nullptr;
    }
    // Copies row by row because Pitch, the distance between rows in bytes, may exceed width * 4.
    // The span must hold at least width * height texels.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<char*>(locked.pBits) + y * locked.Pitch, &argb[y * width], width * 4);
    texture->UnlockRect(0);
    return texture;
}

void setQuadStates(Device* device)
{
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    // A test that wants blending has to enable it after this call.
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
#if ZOV_D3D_VERSION == 9
    device->SetFVF(kQuadFormat);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    device->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
#else
    // In Direct3D 8 a vertex format code is set through SetVertexShader, in place of a shader
    // handle.
    device->SetVertexShader(kQuadFormat);
    device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
    device->SetTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);
#endif
}

void drawQuad(Device* device, int width, int height)
{
    // These Direct3D versions put pixel centres on whole coordinates, so the quad starts half a
    // pixel earlier. At width 4 it spans -0.5 to 3.5, and pixel 1 gets u = 1.5 / 4 = 0.375, the
    // centre of texel 1.
    const float left = -0.5f, top = -0.5f;
    const float right = static_cast<float>(width) - 0.5f, bottom = static_cast<float>(height) - 0.5f;
    const QuadVertex quad[] = {
        {left, top, 0, 1, 0, 0},
        {right, top, 0, 1, 1, 0},
        {left, bottom, 0, 1, 0, 1},
        {right, bottom, 0, 1, 1, 1},
    };
    device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(QuadVertex));
}

// No length is passed on: the device reads up to the end token, which the span must therefore
// include. The result starts at 0, the value deletePixelShader skips, and the caller owns any
// shader created.
ShaderId createPixelShader(Device* device, std::span<const std::uint32_t> tokens)
{
    const auto* function = reinterpret_cast<const DWORD*>(tokens.data());
#if ZOV_D3D_VERSION == 9
    IDirect3DPixelShader9* shader = nullptr;
    device->CreatePixelShader(function, &shader);
    return reinterpret_cast<ShaderId>(shader);
#else
    DWORD handle = 0;
    device->CreatePixelShader(function, &handle);
    return handle;
#endif
}

void deletePixelShader([[maybe_unused]] Device* device, ShaderId shader)
{
#if ZOV_D3D_VERSION == 9
    if (shader != 0) reinterpret_cast<IDirect3DPixelShader9*>(shader)->Release();
#else
    if (shader != 0) device->DeletePixelShader(static_cast<DWORD>(shader));
#endif
}

// Passing 0 unbinds the pixel shader.
void setPixelShader(Device* device, ShaderId shader)
{
#if ZOV_D3D_VERSION == 9
    device->SetPixelShader(reinterpret_cast<IDirect3DPixelShader9*>(shader));
#else
    device->SetPixelShader(static_cast<DWORD>(shader));
#endif
}

ShaderId currentPixelShader(Device* device)
{
#if ZOV_D3D_VERSION == 9
    IDirect3DPixelShader9* shader = nullptr;
    device->GetPixelShader(&shader);
    // GetPixelShader added a reference. After this release the number serves for comparison and
    // must not go to deletePixelShader, which would drop a reference the caller doesn't own.
    if (shader) shader->Release();
    return reinterpret_cast<ShaderId>(shader);
#else
    DWORD handle = 0;
    device->GetPixelShader(&handle);
    return handle;
#endif
}

std::vector<std::uint32_t> currentShaderTokens(Device* device)
{
    std::vector<std::uint32_t> tokens;
#if ZOV_D3D_VERSION == 9
    IDirect3DPixelShader9* shader = nullptr;
    if (FAILED(device->GetPixelShader(&shader)) || !shader) return tokens;
    UINT size = 0;
    // Asks twice: first with no buffer for the size in bytes, then for the data. A size of 28
    // bytes makes room for 7 tokens.
    if (SUCCEEDED(shader->GetFunction(nullptr, &size))) {
        tokens.resize(size / sizeof(std::uint32_t));
        shader->GetFunction(tokens.data(), &size);
    }
    shader->Release();
#else
    DWORD handle = 0;
    if (FAILED(device->GetPixelShader(&handle)) || handle == 0) return tokens;
    DWORD size = 0;
    if (SUCCEEDED(device->GetPixelShaderFunction(handle, nullptr, &size))) {
        tokens.resize(size / sizeof(std::uint32_t));
        device->GetPixelShaderFunction(handle, tokens.data(), &size);
    }
#endif
    return tokens;
}

BaseTexture* textureOn(Device* device, DWORD stage)
{
    BaseTexture* texture = nullptr;
    device->GetTexture(stage, &texture);
    if (texture) texture->Release();
    return texture;
}

void setTexture(Device* device, DWORD stage, BaseTexture* texture)
{
    device->SetTexture(stage, texture);
}

std::array<float, 4> pixelShaderConstant(Device* device, UINT constantRegister)
{
    // Starts as zeros, so a failed read doesn't return uninitialised floats. The count of 1 below
    // means one register, which is four floats.
    std::array<float, 4> value{};
#if ZOV_D3D_VERSION == 9
    device->GetPixelShaderConstantF(constantRegister, value.data(), 1);
#else
    device->GetPixelShaderConstant(constantRegister, value.data(), 1);
#endif
    return value;
}

void setPixelShaderConstant(Device* device, UINT constantRegister, const std::array<float, 4>& value)
{
#if ZOV_D3D_VERSION == 9
    device->SetPixelShaderConstantF(constantRegister, value.data(), 1);
#else
    device->SetPixelShaderConstant(constantRegister, value.data(), 1);
#endif
}

void reportPixelShaderVersion(std::uint32_t major, std::uint32_t minor)
{
    // Captures the two numbers by value, so the edit doesn't depend on this call's parameters if
    // the rig runs it later.
    rig::EditCaps([=](rig::Caps& caps) { caps.PixelShaderVersion = D3DPS_VERSION(major, minor); });
}

}  // namespace effect_test
