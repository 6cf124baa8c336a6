// The parameters an effect record carries: their names, packed one after another, and
// their values as the effect library takes them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "driver/api/d3d_api.h"
#include "host/effect_record.h"

// The index-th of the record's zero-terminated names.
const char* EffectParameterName(const EffectRecord& record, int index);

// Byte 0 first, each byte times 1/255 in single precision.
std::array<float, 4> ColourComponents(std::uint32_t value);

// Sets one parameter by its name and answers the setter's result; an image parameter
// sets nothing (its image is bound when a draw runs the effect).
std::optional<HRESULT> SetEffectParameterValue(api::Effect* effect, const char* name,
                                               const EffectParameter& parameter);
