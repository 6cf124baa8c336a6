// Parameters are named by text and keep their values between runs. Begin (without
// D3DXFX_DONOTSAVESTATE) saves what the selected technique's passes change; Pass
// applies one pass as the parameters stand; End puts the saved state back.
#include "d3dx8/effect/effect_object.h"

#include <array>
#include <new>
#include <optional>
#include <utility>

#include "d3dx8/com_ref.h"
#include "d3dx8/effect/parameter_values.h"
#include "d3dx8/effect/pass_progress.h"
#include "d3dx8/effect/pass_shaders.h"
#include "d3dx8/effect/saved_device_state.h"
#include "d3dx8/effect/touched_state.h"
#include "d3dx8/ref_counted.h"

namespace d3dx8 {

namespace {

HRESULT answer(bool allowed)
{
    return allowed ? D3D_OK : D3DERR_INVALIDCALL;
}

class Effect final : public RefCounted<ID3DXEffect> {
public:
    Effect(IDirect3DDevice8* device, fxc::Effect compiled)
        : device_(ComRef<IDirect3DDevice8>::share(device)), compiled_(std::move(compiled)),
          shaders_(device), values_(compiled_.parameters), progress_(compiled_.techniques)
    {
    }

    HRESULT createShaders() { return shaders_.create(compiled_); }

    HRESULT STDMETHODCALLTYPE SetTechnique(LPCSTR technique) override
    {
        return answer(progress_.selectTechnique(technique));
    }

    HRESULT STDMETHODCALLTYPE SetFloat(LPCSTR parameter, FLOAT value) override
    {
        return answer(values_.setFloat(parameter, value));
    }

    HRESULT STDMETHODCALLTYPE SetVector(LPCSTR parameter, const D3DXVECTOR4* value) override
    {
        if (!value) return D3DERR_INVALIDCALL;
        const std::array<float, 4> components{value->x, value->y, value->z, value->w};
        return answer(values_.setFloats(parameter, components));
    }

    HRESULT STDMETHODCALLTYPE SetDword(LPCSTR parameter, DWORD value) override
    {
        return answer(values_.setInteger(parameter, value));
    }

    HRESULT STDMETHODCALLTYPE GetFloat(LPCSTR parameter, FLOAT* value) override
    {
        const std::optional<float> found = values_.getFloat(parameter);
        if (!found || !value) return D3DERR_INVALIDCALL;
        *value = *found;
        return D3D_OK;
    }

    HRESULT STDMETHODCALLTYPE Begin(UINT* passes, DWORD flags) override
    {
        if (!progress_.begin()) return D3DERR_INVALIDCALL;
        if ((flags & D3DXFX_DONOTSAVESTATE) == 0) {
            try {
                saved_.emplace(device_.get(), touchedBy(*progress_.technique()));
            } catch (const std::bad_alloc&) {
                progress_.end();
                return E_OUTOFMEMORY;
            }
        }
        if (passes) *passes = static_cast<UINT>(progress_.technique()->passes.size());
        return D3D_OK;
    }

    HRESULT STDMETHODCALLTYPE Pass(UINT pass) override
    {
        if (!progress_.switchToPass(pass)) return D3DERR_INVALIDCALL;
        return apply(pass);
    }

    HRESULT STDMETHODCALLTYPE End() override
    {
        if (!progress_.end()) return D3DERR_INVALIDCALL;
        if (saved_) saved_->restore(device_.get());
        saved_.reset();
        return D3D_OK;
    }

private:
    // Every state of the pass is set even when one fails; the first failure is answered.
    HRESULT apply(UINT index)
    {
        const fxc::Pass& pass = progress_.technique()->passes[index];
        HRESULT result = D3D_OK;
        const auto keep = [&result](HRESULT step) {
            if (SUCCEEDED(result)) result = step;
        };
        // This effect takes no textures for its parameters: a bound stage is cleared, and
        // the caller binds what it draws after the pass has begun.
        for (const fxc::TextureBinding& binding : pass.textures)
            keep(device_->SetTexture(binding.stage, nullptr));
        if (const DWORD shader = shaders_.shader(progress_.techniqueIndex(), index); shader != 0)
            keep(device_->SetPixelShader(shader));
        for (const fxc::ConstantBinding& binding : pass.constants) {
            const std::array<float, 4> value = values_.constant(binding.parameter);
            keep(device_->SetPixelShaderConstant(binding.constantRegister, value.data(), 1));
        }
        return result;
    }

    ComRef<IDirect3DDevice8> device_;  // first in, last out: the shaders go before it
    fxc::Effect compiled_;
    PassShaders shaders_;
    ParameterValues values_;
    PassProgress progress_;
    std::optional<SavedDeviceState> saved_;
};

}  // namespace

HRESULT createEffectObject(IDirect3DDevice8* device, fxc::Effect compiled,
                           ID3DXEffect** effect) noexcept
{
    *effect = nullptr;
    Effect* made = nullptr;
    try {
        made = new Effect(device, std::move(compiled));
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
    return D3D_OK;
}

}  // namespace d3dx8
