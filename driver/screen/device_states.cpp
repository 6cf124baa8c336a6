// The fixed drawing state a device gets after every good creation or reset, and the
// state cache that describes it.
#include <array>

#include "driver/screen/screen_surface.h"

namespace {

struct StateSetting {
    std::uint32_t state;
    std::uint32_t value;
};

constexpr std::uint32_t kZEnable = 7;
constexpr std::uint32_t kZWriteEnable = 14;
constexpr std::uint32_t kCompareGreaterEqual = 7;
constexpr std::uint32_t kCompareAlways = 8;

// Render states in the order they are set. The alpha test drops fully transparent
// pixels when the device can compare greater-or-equal.
constexpr std::array<StateSetting, 25> RenderStates(bool alphaTest)
{
    return {{
        {27, 1},                                             // alpha blending on
        {19, 5},                                             // source alpha
        {20, 6},                                             // inverse source alpha
        {206, 0},                                            // no separate alpha blending
        {171, 1},                                            // blend operation add
        {24, alphaTest ? 1u : 0u},                           // alpha reference
        {15, alphaTest ? 1u : 0u},                           // alpha test
        {25, alphaTest ? kCompareGreaterEqual : kCompareAlways},  // alpha compare
        {136, 1},                                            // clipping
        {152, 0},                                            // no clip planes
        {168, 0xF},                                          // all four channels written
        {22, 1},                                             // no culling
        {145, 1},                                            // diffuse from the vertex colour
        {184, 0},                                            // no adaptive tessellation
        {8, 3},                                              // solid fill
        {28, 0},                                             // no fog
        {167, 0},                                            // no indexed vertex blending
        {137, 0},                                            // no lighting
        {48, 0},                                             // no range fog
        {9, 2},                                              // Gouraud shading
        {29, 0},                                             // no specular
        {194, 0},                                            // no sRGB writes
        {52, 0},                                             // no stencil
        {151, 0},                                            // no vertex blending
        {128, 0},                                            // no texture wrapping
    }};
}

struct StageSetting {
    std::uint32_t stage;
    std::uint32_t state;
    std::uint32_t value;
};

// Stage 0 modulates texture and vertex colour; stage 1 and above are off.
constexpr std::array<StageSetting, 10> kStageStates{{
    {0, 4, 4},   // alpha: modulate
    {0, 5, 2},   // alpha argument 1: texture
    {0, 6, 0},   // alpha argument 2: diffuse
    {0, 2, 2},   // colour argument 1: texture
    {0, 3, 0},   // colour argument 2: diffuse
    {0, 1, 4},   // colour: modulate
    {0, 11, 0},  // texture coordinates of set 0
    {0, 24, 0},  // no texture transform
    {1, 4, 1},   // stage 1 alpha off
    {1, 1, 1},   // stage 1 colour off
}};

}  // namespace

void ScreenSurface::ApplyDrawingStates(const api::Caps& caps)
{
    textureFilter = D3DTEXF_LINEAR;
    filterState = D3DTEXF_LINEAR;
    srcBlendState = D3DBLEND_SRCALPHA;
    destBlendState = D3DBLEND_INVSRCALPHA;
    alphaBlendState = true;

    const bool alphaTest = (caps.AlphaCmpCaps & D3DPCMPCAPS_GREATEREQUAL) != 0;
    for (const StateSetting& setting : RenderStates(alphaTest))
        if (api::HasRenderState(setting.state))
            api::SetRenderState(device, setting.state, setting.value);
    for (const StageSetting& setting : kStageStates)
        api::SetStageState(device, setting.stage, setting.state, setting.value);

    if ((caps.TextureFilterCaps & D3DPTFILTERCAPS_MAGFANISOTROPIC) != 0)
        textureFilter = D3DTEXF_ANISOTROPIC;
    filterState = textureFilter;
    api::SamplerSettings sampler;
    sampler.magFilter = textureFilter;
    sampler.minFilter = filterState;
    sampler.mipFilter =
        (caps.TextureFilterCaps & D3DPTFILTERCAPS_MIPFLINEAR) != 0 ? D3DTEXF_LINEAR : D3DTEXF_POINT;
    sampler.maxAnisotropy = caps.MaxAnisotropy;
    api::SetSamplerStates(device, sampler);

    api::SetRenderState(device, kZEnable, depthBufferEnabled ? 1 : 0);
    api::SetRenderState(device, kZWriteEnable, depthBufferEnabled ? 1 : 0);
}
