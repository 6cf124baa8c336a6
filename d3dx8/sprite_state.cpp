/*
 * Sets the device up for quads from small constant tables of states and values. applySpriteState
 * builds on applyQuadStageState and adds blending, culling, sampling and shader state, while text
 * drawing uses the smaller function alone.
 */
#include "sprite_state.h"

#include "sprite_vertex.h"

namespace d3dx8 {

namespace {

// The state is a plain DWORD so that render states and texture stage states can share the type;
// each loop casts it to the enum its call needs.
struct StateValue {
    DWORD state;
    DWORD value;
};

constexpr StateValue kRenderStates[] = {
    {D3DRS_ALPHABLENDENABLE, TRUE},
    {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA},
    {D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA},
    {D3DRS_CULLMODE, D3DCULL_NONE},
};

// Texture times diffuse, for colour and alpha alike: a white texel takes the vertex colour, and a
// half-covered one halves its alpha.
constexpr StateValue kStageZeroModulation[] = {
    {D3DTSS_COLOROP, D3DTOP_MODULATE},   {D3DTSS_COLORARG1, D3DTA_TEXTURE},
    {D3DTSS_COLORARG2, D3DTA_DIFFUSE},   {D3DTSS_ALPHAOP, D3DTOP_MODULATE},
    {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},   {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
    {D3DTSS_TEXCOORDINDEX, 0},           {D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE},
};

constexpr StateValue kStageZeroSampling[] = {
    {D3DTSS_MAGFILTER, D3DTEXF_LINEAR},
    {D3DTSS_MINFILTER, D3DTEXF_LINEAR},
    {D3DTSS_ADDRESSU, D3DTADDRESS_CLAMP},
    {D3DTSS_ADDRESSV, D3DTADDRESS_CLAMP},
};

// Disabling stage 1 ends the texture cascade, so stages the caller left on cannot alter the quad.
constexpr StateValue kStageOneOff[] = {
    {D3DTSS_COLOROP, D3DTOP_DISABLE},
    {D3DTSS_ALPHAOP, D3DTOP_DISABLE},
};

template <std::size_t N>
void setStageStates(IDirect3DDevice8* device, DWORD stage, const StateValue (&states)[N])
{
    for (const StateValue& s : states)
        device->SetTextureStageState(stage, static_cast<D3DTEXTURESTAGESTATETYPE>(s.state), s.value);
}

}  // namespace

void applyQuadStageState(IDirect3DDevice8* device)
{
    setStageStates(device, 0, kStageZeroModulation);
    device->SetVertexShader(kSpriteVertexFormat);
}

void applySpriteState(IDirect3DDevice8* device)
{
    for (const StateValue& s : kRenderStates)
        device->SetRenderState(static_cast<D3DRENDERSTATETYPE>(s.state), s.value);
    applyQuadStageState(device);
    setStageStates(device, 0, kStageZeroSampling);
    setStageStates(device, 1, kStageOneOff);
    // A bound pixel shader would replace the stage operations set above.
    device->SetPixelShader(0);
}

}  // namespace d3dx8
