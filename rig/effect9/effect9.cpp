// Parameters are named by text and keep their values between runs. Begin (without
// D3DXFX_DONOTSAVESTATE) saves what the selected technique's passes change; BeginPass
// applies one pass as the parameters stand, CommitChanges applies it again after they
// changed; End puts the saved state back.
#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "d3dx8/com_ref.h"
#include "d3dx8/effect/effect_run.h"
#include "d3dx8/effect/parameter_values.h"
#include "d3dx8/effect/pass_progress.h"
#include "d3dx8/ref_counted.h"
#include "rig/effect9/effect_object9.h"
#include "rig/effect9/pass_shaders9.h"
#include "rig/effect9/saved_device_state9.h"

namespace effect9 {

namespace {

using d3dx8::ComRef;

// Turns the yes or no of the parameter and progress helpers into the one failure code this
// interface uses for a refused call.
HRESULT Answer(bool allowed)
{
    return allowed ? D3D_OK : D3DERR_INVALIDCALL;
}

// One compiled effect bound to one device. Setters only store values; nothing reaches the device
// until BeginPass or CommitChanges goes through Apply. The order of calls, from SetTechnique
// through Begin, BeginPass, EndPass and End, is judged by progress_, and a step it refuses answers
// D3DERR_INVALIDCALL.
class Effect final : public d3dx8::RefCounted<ID3DXEffect> {
public:
    // The later members are built from compiled_, not from the argument, which has been moved from
    // by then. textures_ gets one slot for each parameter of whatever type, so a parameter's index
    // serves for it directly.
    Effect(IDirect3DDevice9* device, fxc::Effect compiled)
        : device_(ComRef<IDirect3DDevice9>::share(device)), compiled_(std::move(compiled)),
          values_(compiled_.parameters), textures_(compiled_.parameters.size()),
          progress_(compiled_.techniques)
    {
    }

    // Apart from the constructor because it can fail and has an HRESULT to report. It reads
    // device_ and compiled_, so it can only run on a constructed object.
    HRESULT createShaders() { return shaders_.create(device_.get(), compiled_); }

    // ---- What the driver and its tests use -------------------------------------------

    HRESULT STDMETHODCALLTYPE SetFloat(D3DXHANDLE parameter, FLOAT value) override
    {
        return Answer(values_.setFloat(parameter, value));
    }
    HRESULT STDMETHODCALLTYPE GetFloat(D3DXHANDLE parameter, FLOAT* value) override
    {
        // An unknown parameter or a null pointer is refused, and on failure the caller's variable
        // is left as it was.
        const std::optional<float> found = values_.getFloat(parameter);
        if (!found || !value) return D3DERR_INVALIDCALL;
        *value = *found;
        return D3D_OK;
    }
    HRESULT STDMETHODCALLTYPE SetFloatArray(D3DXHANDLE parameter, const FLOAT* values, UINT count) override
    {
        // Checked even for a count of 0, before a span is made from the pointer.
        if (!values) return D3DERR_INVALIDCALL;
        return Answer(values_.setFloats(parameter, std::span(values, count)));
    }
    HRESULT STDMETHODCALLTYPE SetVector(D3DXHANDLE parameter, const D3DXVECTOR4* vector) override
    {
        if (!vector) return D3DERR_INVALIDCALL;
        // Stored as four floats in x, y, z, w order, by the same path as SetFloatArray with a
        // count of 4.
        const std::array<float, 4> components{vector->x, vector->y, vector->z, vector->w};
        return Answer(values_.setFloats(parameter, components));
    }
    HRESULT STDMETHODCALLTYPE SetInt(D3DXHANDLE parameter, INT value) override
    {
        // The cast keeps the bits: -1 is passed on as 0xFFFFFFFF.
        return Answer(values_.setInteger(parameter, static_cast<std::uint32_t>(value)));
    }
    HRESULT STDMETHODCALLTYPE SetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9* texture) override
    {
        // The lookup asks for the texture type, so the name of a float or integer parameter is
        // refused here.
        const std::optional<std::size_t> index = values_.find(parameter, fxc::ParameterType::texture);
        if (!index) return D3DERR_INVALIDCALL;
        // The effect holds its own reference, so the caller may release the texture after this.
        // The device sees it at the next Apply.
        textures_[*index] = ComRef<IDirect3DBaseTexture9>::share(texture);
        return D3D_OK;
    }
    HRESULT STDMETHODCALLTYPE SetTechnique(D3DXHANDLE technique) override
    {
        // A refused name is reported here; Apply later reads the chosen technique back from
        // progress_.
        return Answer(progress_.selectTechnique(technique));
    }
    HRESULT STDMETHODCALLTYPE Begin(UINT* passes, DWORD flags) override
    {
        // State is saved unless the caller sets D3DXFX_DONOTSAVESTATE; flags of 0 therefore save.
        // What is saved goes into saved_, which End is given in turn.
        return d3dx8::beginRun(progress_, saved_, device_.get(), (flags & D3DXFX_DONOTSAVESTATE) == 0,
                               passes, D3DERR_INVALIDCALL);
    }
    HRESULT STDMETHODCALLTYPE BeginPass(UINT pass) override
    {
        // Asked first, so a pass refused for its number or its order leaves the device untouched.
        if (!progress_.beginPass(pass)) return D3DERR_INVALIDCALL;
        return Apply(pass);
    }
    HRESULT STDMETHODCALLTYPE CommitChanges() override
    {
        // There is a pass to apply again only while one is active. The whole pass is applied,
        // textures, shader and constants alike, not just the parameters that changed.
        const std::optional<std::uint32_t> pass = progress_.activePass();
        if (!pass) return D3DERR_INVALIDCALL;
        return Apply(*pass);
    }
    // Moves the progress on without touching the device: what the pass set stays in force until
    // something else changes it or End restores the state.
    HRESULT STDMETHODCALLTYPE EndPass() override { return Answer(progress_.endPass()); }
    HRESULT STDMETHODCALLTYPE End() override
    {
        // Takes the same progress_ and saved_ as Begin, so the two must be paired on one object.
        return d3dx8::endRun(progress_, saved_, device_.get(), D3DERR_INVALIDCALL);
    }
    HRESULT STDMETHODCALLTYPE GetDevice(IDirect3DDevice9** device) override
    {
        // The detached reference belongs to the caller, who must release it.
        if (!device) return D3DERR_INVALIDCALL;
        *device = ComRef<IDirect3DDevice9>::share(device_.get()).detach();
        return D3D_OK;
    }
    // Nothing of the effect lives in the default pool.
    HRESULT STDMETHODCALLTYPE OnLostDevice() override { return D3D_OK; }
    // Parameter values, textures and shaders are all kept, so nothing has to be set again after a
    // Reset.
    HRESULT STDMETHODCALLTYPE OnResetDevice() override { return D3D_OK; }

    // ---- Not needed here -------------------------------------------------------------

    HRESULT STDMETHODCALLTYPE GetDesc(D3DXEFFECT_DESC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetParameterDesc(D3DXHANDLE, D3DXPARAMETER_DESC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTechniqueDesc(D3DXHANDLE, D3DXTECHNIQUE_DESC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPassDesc(D3DXHANDLE, D3DXPASS_DESC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetFunctionDesc(D3DXHANDLE, D3DXFUNCTION_DESC*) override { return E_NOTIMPL; }
    // Methods that answer a handle have no error code to give and answer null. Parameters and
    // techniques are therefore addressed by their names, not by handles fetched from the effect.
    D3DXHANDLE STDMETHODCALLTYPE GetParameter(D3DXHANDLE, UINT) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetParameterByName(D3DXHANDLE, const char*) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetParameterBySemantic(D3DXHANDLE, const char*) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetParameterElement(D3DXHANDLE, UINT) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetTechnique(UINT) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetTechniqueByName(const char*) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetPass(D3DXHANDLE, UINT) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetPassByName(D3DXHANDLE, const char*) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetFunction(UINT) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetFunctionByName(const char*) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetAnnotation(D3DXHANDLE, UINT) override { return nullptr; }
    D3DXHANDLE STDMETHODCALLTYPE GetAnnotationByName(D3DXHANDLE, const char*) override { return nullptr; }
    HRESULT STDMETHODCALLTYPE SetValue(D3DXHANDLE, const void*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetValue(D3DXHANDLE, void*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetBool(D3DXHANDLE, WINBOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetBool(D3DXHANDLE, WINBOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetBoolArray(D3DXHANDLE, const WINBOOL*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetBoolArray(D3DXHANDLE, WINBOOL*, UINT) override { return E_NOTIMPL; }
    // Only SetInt has a working counterpart for integers; a stored integer can't be read back
    // through this interface.
    HRESULT STDMETHODCALLTYPE GetInt(D3DXHANDLE, INT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetIntArray(D3DXHANDLE, const INT*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIntArray(D3DXHANDLE, INT*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetFloatArray(D3DXHANDLE, FLOAT*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVector(D3DXHANDLE, D3DXVECTOR4*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetVectorArray(D3DXHANDLE, const D3DXVECTOR4*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVectorArray(D3DXHANDLE, D3DXVECTOR4*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMatrix(D3DXHANDLE, const D3DXMATRIX*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMatrix(D3DXHANDLE, D3DXMATRIX*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMatrixArray(D3DXHANDLE, const D3DXMATRIX*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMatrixArray(D3DXHANDLE, D3DXMATRIX*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMatrixPointerArray(D3DXHANDLE, const D3DXMATRIX**, UINT) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetMatrixPointerArray(D3DXHANDLE, D3DXMATRIX**, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMatrixTranspose(D3DXHANDLE, const D3DXMATRIX*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMatrixTranspose(D3DXHANDLE, D3DXMATRIX*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMatrixTransposeArray(D3DXHANDLE, const D3DXMATRIX*, UINT) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetMatrixTransposeArray(D3DXHANDLE, D3DXMATRIX*, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMatrixTransposePointerArray(D3DXHANDLE, const D3DXMATRIX**, UINT) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetMatrixTransposePointerArray(D3DXHANDLE, D3DXMATRIX**, UINT) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetString(D3DXHANDLE, const char*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetString(D3DXHANDLE, const char**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTexture(D3DXHANDLE, IDirect3DBaseTexture9**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPixelShader(D3DXHANDLE, IDirect3DPixelShader9**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVertexShader(D3DXHANDLE, IDirect3DVertexShader9**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetArrayRange(D3DXHANDLE, UINT, UINT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPool(ID3DXEffectPool**) override { return E_NOTIMPL; }
    // Null even after SetTechnique has succeeded, so it can't be used to test whether a technique
    // is selected.
    D3DXHANDLE STDMETHODCALLTYPE GetCurrentTechnique() override { return nullptr; }
    HRESULT STDMETHODCALLTYPE ValidateTechnique(D3DXHANDLE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE FindNextValidTechnique(D3DXHANDLE, D3DXHANDLE*) override { return E_NOTIMPL; }
    // FALSE is a fixed answer here and says nothing about the parameter.
    WINBOOL STDMETHODCALLTYPE IsParameterUsed(D3DXHANDLE, D3DXHANDLE) override { return FALSE; }
    // With no state manager accepted, Apply makes its calls on device_ directly.
    HRESULT STDMETHODCALLTYPE SetStateManager(ID3DXEffectStateManager*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetStateManager(ID3DXEffectStateManager**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE BeginParameterBlock() override { return E_NOTIMPL; }
    D3DXHANDLE STDMETHODCALLTYPE EndParameterBlock() override { return nullptr; }
    HRESULT STDMETHODCALLTYPE ApplyParameterBlock(D3DXHANDLE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DeleteParameterBlock(D3DXHANDLE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CloneEffect(IDirect3DDevice9*, ID3DXEffect**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetRawValue(D3DXHANDLE, const void*, UINT, UINT) override { return E_NOTIMPL; }

private:
    // Puts one pass on the device by handing applyPass the pass and three callbacks, for textures,
    // the shader and constants. The index must be one progress_ has accepted for the selected
    // technique, since it is used unchecked; BeginPass and CommitChanges both see to that.
    HRESULT Apply(UINT index)
    {
        return d3dx8::applyPass(
            progress_.technique()->passes[index],
            [this](const fxc::TextureBinding& binding) {
                // A texture parameter that was never set gives null, which unbinds the stage
                // instead of leaving an earlier texture there.
                return device_->SetTexture(binding.stage, textures_[binding.parameter].get());
            },
            [this, index]() -> std::optional<HRESULT> {
                // Looked up by technique as well as pass, because pass numbers start again in each
                // technique.
                IDirect3DPixelShader9* shader = shaders_.shader(progress_.techniqueIndex(), index);
                // An empty answer is distinct from any HRESULT: this pass has no shader of its
                // own, and none is set here.
                if (!shader) return std::nullopt;
                return device_->SetPixelShader(shader);
            },
            [this](const fxc::ConstantBinding& binding) {
                // Read at the time of applying, which is how a value set after BeginPass reaches
                // the device through CommitChanges. The count of 1 means one register, four
                // floats.
                const std::array<float, 4> value = values_.constant(binding.parameter);
                return device_->SetPixelShaderConstantF(binding.constantRegister, value.data(), 1);
            });
    }

    ComRef<IDirect3DDevice9> device_;  // first in, last out: the shaders and textures go before it
    // Must stay declared ahead of values_, textures_ and progress_: members are initialised in the
    // order of declaration, and those three are built from it.
    fxc::Effect compiled_;
    // Empty until createShaders has run; Apply finds its shaders here by technique and pass index.
    PassShaders shaders_;
    d3dx8::ParameterValues values_;
    std::vector<ComRef<IDirect3DBaseTexture9>> textures_;  // by parameter; null but for textures set
    d3dx8::PassProgress progress_;
    // Filled through Begin and used up through End; it has no value when nothing was saved.
    std::optional<SavedDeviceState> saved_;
};

}  // namespace

// Takes the compiled effect by value, so the caller moves it in and gives it up even if creation
// fails. Being noexcept, it must report failures as an HRESULT; an exception that got this far
// would end the process.
HRESULT CreateEffectObject(IDirect3DDevice9* device, fxc::Effect compiled, ID3DXEffect** effect) noexcept
{
    return d3dx8::makeEffect<Effect>(device, std::move(compiled), effect);
}

}  // namespace effect9
