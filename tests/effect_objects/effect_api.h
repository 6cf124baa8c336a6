// The Direct3D version under test behind one set of names, so that each test is written
// once and built as effect_objects_d3d9 and effect_objects_d3d8. Effects are made
// through the version's D3DXCreateEffect: in the Direct3D 9 program the interposed
// import, served on Wine by our effect; in the Direct3D 8 program our D3DX8 layer.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "rig/rig.h"

#if ZOV_D3D_VERSION == 9
#include <d3dx9.h>
#else
#include "d3dx8/d3dx8.h"
#endif

namespace effect_test {

#if ZOV_D3D_VERSION == 9
using Direct3D = IDirect3D9;
using Device = IDirect3DDevice9;
using Texture = IDirect3DTexture9;
using BaseTexture = IDirect3DBaseTexture9;
#else
using Direct3D = IDirect3D8;
using Device = IDirect3DDevice8;
using Texture = IDirect3DTexture8;
using BaseTexture = IDirect3DBaseTexture8;
#endif
using Effect = ID3DXEffect;
using Buffer = ID3DXBuffer;

inline HRESULT createEffect(Device* device, std::string_view text, Effect** effect, Buffer** errors)
{
#if ZOV_D3D_VERSION == 9
    return D3DXCreateEffect(device, text.data(), static_cast<UINT>(text.size()), nullptr, nullptr, 0, nullptr,
                            effect, errors);
#else
    return D3DXCreateEffect(device, text.data(), static_cast<UINT>(text.size()), effect, errors);
#endif
}

// The driver's colour setter: SetFloatArray(name, values, 4), or SetVector.
inline HRESULT setFloat4(Effect* effect, const char* name, const std::array<float, 4>& values)
{
#if ZOV_D3D_VERSION == 9
    return effect->SetFloatArray(name, values.data(), 4);
#else
    const D3DXVECTOR4 vector{values[0], values[1], values[2], values[3]};
    return effect->SetVector(name, &vector);
#endif
}

// The driver's integer setter: SetInt, or SetDword.
inline HRESULT setInteger(Effect* effect, const char* name, std::uint32_t value)
{
#if ZOV_D3D_VERSION == 9
    return effect->SetInt(name, static_cast<INT>(value));
#else
    return effect->SetDword(name, value);
#endif
}

// Begin(&passes, flags); every pass begun (BeginPass, or Pass), drawn, ended (EndPass,
// or nothing); End. Answers Begin's result; nothing more runs when it fails.
inline HRESULT runPasses(Effect* effect, DWORD flags, const std::function<void(UINT pass)>& draw)
{
    UINT passes = 0;
    const HRESULT begun = effect->Begin(&passes, flags);
    if (FAILED(begun)) return begun;
    for (UINT pass = 0; pass < passes; ++pass) {
#if ZOV_D3D_VERSION == 9
        EXPECT_EQ(effect->BeginPass(pass), D3D_OK);
        draw(pass);
        EXPECT_EQ(effect->EndPass(), D3D_OK);
#else
        EXPECT_EQ(effect->Pass(pass), D3D_OK);
        draw(pass);
#endif
    }
    EXPECT_EQ(effect->End(), D3D_OK);
    return begun;
}

}  // namespace effect_test
