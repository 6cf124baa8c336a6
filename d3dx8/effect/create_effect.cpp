// D3DXCreateEffect of the Direct3D 8 build: our effect compiler, with the device's
// pixel-shader version as the highest one a text may use.
#include <string_view>
#include <utility>

#include "d3dx8/compiler/effect_compiler.h"
#include "d3dx8/d3dx8.h"
#include "d3dx8/effect/effect_object.h"
#include "d3dx8/effect/text_buffer.h"

HRESULT WINAPI D3DXCreateEffect(IDirect3DDevice8* device, const void* text, UINT length,
                                ID3DXEffect** effect, ID3DXBuffer** errors)
{
    if (effect) *effect = nullptr;
    if (errors) *errors = nullptr;
    if (!device || !text || !effect) return D3DERR_INVALIDCALL;
    D3DCAPS8 caps{};
    if (const HRESULT result = device->GetDeviceCaps(&caps); FAILED(result)) return result;
    fxc::CompileResult compiled =
        fxc::compileEffect(std::string_view(static_cast<const char*>(text), length),
                           {.maxPixelShaderVersion = caps.PixelShaderVersion & 0xFFFF});
    if (!compiled.effect) {
        if (errors) *errors = d3dx8::makeTextBuffer(compiled.messages);
        return D3DXERR_INVALIDDATA;
    }
    return d3dx8::createEffectObject(device, std::move(*compiled.effect), effect);
}
