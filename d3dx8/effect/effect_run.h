// How our Direct3D 8 effect and the rig's Direct3D 9 one make themselves, begin and end a
// run and apply a pass; the device calls stay with each effect. The answer to a call out
// of order is Direct3D's, which this header cannot name, so the caller passes it in.
#pragma once

#include <unknwn.h>

#include <new>
#include <optional>
#include <utility>

#include "d3dx8/compiler/effect_model.h"
#include "d3dx8/effect/pass_progress.h"
#include "d3dx8/effect/touched_state.h"

namespace d3dx8 {

// Saves, unless `saveState` is false, what the selected technique's passes change.
template <class SavedState, class Device>
HRESULT beginRun(PassProgress& progress, std::optional<SavedState>& saved, Device* device,
                 bool saveState, UINT* passes, HRESULT refused)
{
    if (!progress.begin()) return refused;
    if (saveState) {
        try {
            saved.emplace(device, touchedBy(*progress.technique()));
        } catch (const std::bad_alloc&) {
            progress.end();
            return E_OUTOFMEMORY;
        }
    }
    if (passes) *passes = static_cast<UINT>(progress.technique()->passes.size());
    return S_OK;
}

template <class SavedState, class Device>
HRESULT endRun(PassProgress& progress, std::optional<SavedState>& saved, Device* device,
               HRESULT refused)
{
    if (!progress.end()) return refused;
    if (saved) saved->restore(device);
    saved.reset();
    return S_OK;
}

// Every state of the pass is set even when one fails; the first failure is answered.
// `setShader` answers nothing when the pass has no shader to set.
template <class SetTexture, class SetShader, class SetConstant>
HRESULT applyPass(const fxc::Pass& pass, SetTexture setTexture, SetShader setShader,
                  SetConstant setConstant)
{
    HRESULT result = S_OK;
    const auto keep = [&result](HRESULT step) {
        if (SUCCEEDED(result)) result = step;
    };
    for (const fxc::TextureBinding& binding : pass.textures) keep(setTexture(binding));
    if (const std::optional<HRESULT> step = setShader()) keep(*step);
    for (const fxc::ConstantBinding& binding : pass.constants) keep(setConstant(binding));
    return result;
}

// The effect is released again when its shaders cannot be made.
template <class Made, class Interface, class Device>
HRESULT makeEffect(Device* device, fxc::Effect compiled, Interface** effect) noexcept
{
    *effect = nullptr;
    Made* made = nullptr;
    try {
        made = new Made(device, std::move(compiled));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    HRESULT result = E_OUTOFMEMORY;
    try {
        result = made->createShaders();
    } catch (const std::bad_alloc&) {
    }
    if (FAILED(result)) {
        made->Release();
        return result;
    }
    *effect = made;
    return S_OK;
}

}  // namespace d3dx8
