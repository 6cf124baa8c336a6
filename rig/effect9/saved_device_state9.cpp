/*
 * Reads from the device what the passes will change and writes the same slots back on restore,
 * holding references to the shader and textures in between.
 */
#include "rig/effect9/saved_device_state9.h"

namespace effect9 {

SavedDeviceState::SavedDeviceState(IDirect3DDevice9* device, const d3dx8::TouchedState& touched)
    : pixelShaderSaved_(touched.pixelShader)
{
    if (pixelShaderSaved_) device->GetPixelShader(pixelShader_.put());
    textures_.reserve(touched.stages.size());
    for (const std::uint32_t stage : touched.stages) {
        d3dx8::ComRef<IDirect3DBaseTexture9> texture;
        device->GetTexture(stage, texture.put());
        textures_.emplace_back(stage, std::move(texture));
    }
    constants_.reserve(touched.registers.size());
    for (const std::uint32_t constantRegister : touched.registers) {
        std::array<float, 4> value{};
        // A failed read may have written some of the four floats, so all are set to zero again.
        if (FAILED(device->GetPixelShaderConstantF(constantRegister, value.data(), 1))) value = {};
        constants_.emplace_back(constantRegister, value);
    }
}

void SavedDeviceState::restore(IDirect3DDevice9* device) const
{
    // A saved null is put back too; the flag tells it from a shader the passes do not touch.
    if (pixelShaderSaved_) device->SetPixelShader(pixelShader_.get());
    for (const auto& [stage, texture] : textures_) device->SetTexture(stage, texture.get());
    for (const auto& [constantRegister, value] : constants_)
        device->SetPixelShaderConstantF(constantRegister, value.data(), 1);
}

}  // namespace effect9
