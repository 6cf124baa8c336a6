/*
 * Compiles effect text for the pixel shader version the device reports and wraps the result in an
 * effect object; text that fails to compile yields only messages.
 */
#include <string_view>
#include <utility>

#include "d3dx8/compiler/effect_compiler.h"
#include "rig/effect9/effect9.h"
#include "rig/effect9/effect_object9.h"
#include "rig/effect9/message_buffer9.h"

namespace effect9 {

HRESULT CreateEffect(IDirect3DDevice9* device, const void* text, UINT length, ID3DXEffect** effect,
                     ID3DXBuffer** errors)
{
    if (effect) *effect = nullptr;
    if (errors) *errors = nullptr;
    if (!device || !text || !effect) return D3DERR_INVALIDCALL;
    D3DCAPS9 caps{};
    if (const HRESULT result = device->GetDeviceCaps(&caps); FAILED(result)) return result;
    // The low word holds the version alone: 0xFFFF0104, for 1.4, becomes 0x0104.
    fxc::CompileResult compiled = fxc::compileEffect(std::string_view(static_cast<const char*>(text), length),
                                                     {.maxPixelShaderVersion = caps.PixelShaderVersion & 0xFFFF});
    // Messages are handed out on this path only.
    if (!compiled.effect) {
        if (errors) *errors = MakeMessageBuffer(compiled.messages);
        return D3DXERR_INVALIDDATA;
    }
    return CreateEffectObject(device, std::move(*compiled.effect), effect);
}

}  // namespace effect9
