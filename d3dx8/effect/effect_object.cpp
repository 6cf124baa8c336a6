// Parameters are named by text and keep their values between runs. Begin (without
// D3DXFX_DONOTSAVESTATE) saves what the selected technique's passes change; Pass
// applies one pass as the parameters stand; End puts the saved state back.
#include "d3dx8/effect/effect_object.h"

#include <array>
#include <optional>
#include <utility>

#include "d3dx8/com_ref.h"
#include "d3dx8/effect/effect_run.h"
#include "d3dx8/effect/parameter_values.h"
#include "d3dx8/effect/pass_progress.h"
#include "d3dx8/effect/pass_shaders.h"
#include "d3dx8/effect/saved_device_state.h"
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
        return beginRun(progress_, saved_, device_.get(), (flags & D3DXFX_DONOTSAVESTATE) == 0,
                        passes, D3DERR_INVALIDCALL);
    }

    HRESULT STDMETHODCALLTYPE Pass(UINT pass) override
    {
        if (!progress_.switchToPass(pass)) return D3DERR_INVALIDCALL;
        return apply(pass);
    }

    HRESULT STDMETHODCALLTYPE End() override
    {
        return endRun(progress_, saved_, device_.get(), D3DERR_INVALIDCALL);
    }

private:
    HRESULT apply(UINT index)
    {
        // This effect takes no textures for its parameters: a bound stage is cleared, and
        // the caller binds what it draws after the pass has begun.
        return applyPass(
            progress_.technique()->passes[index],
            [this](const fxc::TextureBinding& binding) { return device_->SetTexture(binding.stage, nullptr); },
            [this, index]() -> std::optional<HRESULT> {
                const DWORD shader = shaders_.shader(progress_.techniqueIndex(), index);
                if (shader == 0) return std::nullopt;
                return device_->SetPixelShader(shader);
            },
            [this](const fxc::ConstantBinding& binding) {
                const std::array<float, 4> value = values_.constant(binding.parameter);
                return device_->SetPixelShaderConstant(binding.constantRegister, value.data(), 1);
            });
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
    return makeEffect<Effect>(device, std::move(compiled), effect);
}

}  // namespace d3dx8
