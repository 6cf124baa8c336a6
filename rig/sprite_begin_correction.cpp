// This Wine's sprite Begin sets its own render, stage and sampler states and pixel shader
// even when asked not to modify them; the correction puts back what it found. The
// vertex declaration and shader stay the sprite's: it draws with them at Flush and End.
#include "rig/wine_corrections.h"

#include <array>
#include <vector>

#include "rig/com_ref.h"
#include "rig/d3d_version.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

// Saves device state before a sprite's Begin and writes it back afterwards when the caller asked
// for render states to be left alone. The three tables name the states involved; DeviceStates
// reads them when constructed and Restore writes them. The saved values carry no keys, so both
// must walk the tables in the same order.
constexpr std::array kRenderStates = {
    D3DRS_ALPHABLENDENABLE, D3DRS_SRCBLEND,         D3DRS_DESTBLEND,      D3DRS_BLENDOP,
    D3DRS_ALPHATESTENABLE,  D3DRS_ALPHAREF,         D3DRS_ALPHAFUNC,      D3DRS_CULLMODE,
    D3DRS_LIGHTING,         D3DRS_FILLMODE,         D3DRS_SHADEMODE,      D3DRS_ZENABLE,
    D3DRS_ZWRITEENABLE,     D3DRS_FOGENABLE,        D3DRS_STENCILENABLE,  D3DRS_CLIPPING,
    D3DRS_CLIPPLANEENABLE,  D3DRS_COLORWRITEENABLE, D3DRS_SPECULARENABLE, D3DRS_RANGEFOGENABLE,
    D3DRS_VERTEXBLEND,      D3DRS_WRAP0,            D3DRS_SEPARATEALPHABLENDENABLE,
    D3DRS_SRGBWRITEENABLE,  D3DRS_DIFFUSEMATERIALSOURCE, D3DRS_INDEXEDVERTEXBLENDENABLE,
    D3DRS_ENABLEADAPTIVETESSELLATION,
};
constexpr std::array kStageStates = {
    D3DTSS_COLOROP,       D3DTSS_COLORARG1, D3DTSS_COLORARG2,           D3DTSS_ALPHAOP,
    D3DTSS_ALPHAARG1,     D3DTSS_ALPHAARG2, D3DTSS_TEXCOORDINDEX,       D3DTSS_TEXTURETRANSFORMFLAGS,
};
constexpr std::array kSamplerStates = {
    D3DSAMP_MAGFILTER,     D3DSAMP_MINFILTER,     D3DSAMP_MIPFILTER,   D3DSAMP_ADDRESSU,
    D3DSAMP_ADDRESSV,      D3DSAMP_MAXMIPLEVEL,   D3DSAMP_MAXANISOTROPY, D3DSAMP_MIPMAPLODBIAS,
    D3DSAMP_SRGBTEXTURE,
};
constexpr DWORD kStages = 2;

// Holds 52 values: 27 render states, then 8 for stage 0, 8 for stage 1 and 9 for sampler 0. The
// first value of stage 1 is thus at index 35.
class DeviceStates {
public:
    explicit DeviceStates(Device* device)
    {
        for (auto state : kRenderStates) device->GetRenderState(state, &Next());
        for (DWORD stage = 0; stage < kStages; ++stage)
            for (auto state : kStageStates) device->GetTextureStageState(stage, state, &Next());
        for (auto state : kSamplerStates) device->GetSamplerState(0, state, &Next());
        device->GetPixelShader(pixelShader_.put());
    }

    void Restore(Device* device) const
    {
        auto value = values_.begin();
        for (auto state : kRenderStates) device->SetRenderState(state, *value++);
        for (DWORD stage = 0; stage < kStages; ++stage)
            for (auto state : kStageStates) device->SetTextureStageState(stage, state, *value++);
        for (auto state : kSamplerStates) device->SetSamplerState(0, state, *value++);
        // Null is a valid shader here: setting it returns the device to fixed-function pixel
        // processing.
        device->SetPixelShader(pixelShader_.get());
    }

private:
    // The reference lasts only until the next append, which may move the storage; each Get call
    // fills its value before that.
    DWORD& Next() { return values_.emplace_back(); }

    std::vector<DWORD> values_;
    ComRef<IDirect3DPixelShader9> pixelShader_;
};

}  // namespace

void InstallSpriteBeginCorrection()
{
    AddCorrection(Api::Sprite, "Begin", [](Invocation& call) {
        if ((call.arg<DWORD>(0) & D3DXSPRITE_DONOTMODIFY_RENDERSTATE) == 0) return call.CallReal();
        ComRef<Device> device;
        // Asking the real sprite gives the real device, so the state calls bypass the proxies and
        // stay out of the record. Without a device, Begin still runs, uncorrected.
        if (FAILED(static_cast<ID3DXSprite*>(call.real())->GetDevice(device.put()))) return call.CallReal();
        // Must come before CallReal, which may change these states.
        const DeviceStates found(device.get());
        const std::uint32_t result = call.CallReal();
        if (static_cast<HRESULT>(result) >= 0) found.Restore(device.get());
        return result;
    });
}

}  // namespace rig

