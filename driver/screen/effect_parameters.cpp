/*
 * Turns the packed names and raw 32-bit values of an effect record into calls on a compiled
 * effect. Callers find a name by index, then pass it on with the parameter, whose type picks the
 * setter.
 */
#include "driver/screen/effect_parameters.h"

#include <bit>
#include <cstring>

#include "driver/api/drawing_api.h"

const char* EffectParameterName(const EffectRecord& record, int index)
{
    const char* name = record.parameterNames;
    // Each step skips one name and its terminator: in "a\0bc\0" index 1 lands on "bc". The caller
    // keeps index below parameterCount.
    for (int i = 0; i < index; ++i) name += std::strlen(name) + 1;
    return name;
}

std::array<float, 4> ColourComponents(std::uint32_t value)
{
    constexpr float kByteScale = 1.0f / 255.0f;
    std::array<float, 4> components{};
    for (int i = 0; i < 4; ++i)
        components[i] = static_cast<float>((value >> (8 * i)) & 0xFF) * kByteScale;
    return components;
}

std::optional<HRESULT> SetEffectParameterValue(api::Effect* effect, const char* name,
                                               const EffectParameter& parameter)
{
    switch (parameter.type) {
    case kEffectParameterFloat:
        // The value holds the float's bits, so 0x3F800000 is set as 1.0.
        return effect->SetFloat(name, std::bit_cast<float>(parameter.value));
    case kEffectParameterColour:
        return api::SetEffectColour(effect, name, ColourComponents(parameter.value));
    case kEffectParameterImage:
        // Empty rather than a failure code, so SetEffectParameter can answer D3D_OK.
        return std::nullopt;
    default:
        return api::SetEffectInteger(effect, name, parameter.value);
    }
}
