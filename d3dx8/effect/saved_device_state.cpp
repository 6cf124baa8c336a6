/*
 * Reads from the device the state a run is about to change, limited to what the touched lists
 * name, and writes the same entries back on restore.
 */
#include "d3dx8/effect/saved_device_state.h"

namespace d3dx8 {

SavedDeviceState::SavedDeviceState(IDirect3DDevice8* device, const TouchedState& touched)
    : pixelShaderSaved_(touched.pixelShader)
{
    // A failed read leaves 0, so restore then sets no pixel shader.
    if (pixelShaderSaved_ && FAILED(device->GetPixelShader(&pixelShader_))) pixelShader_ = 0;
    textures_.reserve(touched.stages.size());
    for (const std::uint32_t stage : touched.stages) {
        ComRef<IDirect3DBaseTexture8> texture;
        // GetTexture adds a reference, so the texture survives a pass unbinding it.
        device->GetTexture(stage, texture.put());
        textures_.emplace_back(stage, std::move(texture));
    }
    constants_.reserve(touched.registers.size());
    for (const std::uint32_t constantRegister : touched.registers) {
        std::array<float, 4> value{};
        // Clears anything a failed read may have written; restore then writes zeros.
        if (FAILED(device->GetPixelShaderConstant(constantRegister, value.data(), 1))) value = {};
        constants_.emplace_back(constantRegister, value);
    }
}

void SavedDeviceState::restore(IDirect3DDevice8* device) const
{
    if (pixelShaderSaved_) device->SetPixelShader(pixelShader_);
    for (const auto& [stage, texture] : textures_) device->SetTexture(stage, texture.get());
    for (const auto& [constantRegister, value] : constants_)
        device->SetPixelShaderConstant(constantRegister, value.data(), 1);
}

}  // namespace d3dx8
