// The current values of an effect's parameters, set and read by name with their types
// checked. Shared by our Direct3D 8 effect and the Direct3D 9 one of the rig, so it
// knows no Direct3D type; a null name is a name that no parameter has.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "d3dx8/compiler/effect_model.h"

namespace d3dx8 {

class ParameterValues {
public:
    // Starts from the defaults of the declarations.
    explicit ParameterValues(std::vector<fxc::Parameter> parameters)
        : parameters_(std::move(parameters))
    {
    }

    std::optional<std::size_t> find(const char* name, fxc::ParameterType type) const
    {
        if (!name) return std::nullopt;
        for (std::size_t i = 0; i < parameters_.size(); ++i) {
            if (parameters_[i].name == std::string_view(name) && parameters_[i].type == type) return i;
        }
        return std::nullopt;
    }

    // A float parameter of one component only.
    bool setFloat(const char* name, float value)
    {
        const std::optional<std::size_t> index = scalarFloat(name);
        if (!index) return false;
        parameters_[*index].floats[0] = value;
        return true;
    }

    // Any float parameter: as many components as both the values and the parameter have.
    bool setFloats(const char* name, std::span<const float> values)
    {
        const std::optional<std::size_t> index = find(name, fxc::ParameterType::floats);
        if (!index || values.empty()) return false;
        fxc::Parameter& parameter = parameters_[*index];
        std::copy_n(values.begin(), std::min<std::size_t>(values.size(), parameter.components),
                    parameter.floats.begin());
        return true;
    }

    // An int or a dword parameter.
    bool setInteger(const char* name, std::uint32_t value)
    {
        std::optional<std::size_t> index = find(name, fxc::ParameterType::integer);
        if (!index) index = find(name, fxc::ParameterType::dword);
        if (!index) return false;
        parameters_[*index].integer = value;
        return true;
    }

    std::optional<float> getFloat(const char* name) const
    {
        const std::optional<std::size_t> index = scalarFloat(name);
        if (!index) return std::nullopt;
        return parameters_[*index].floats[0];
    }

    // What a constant register bound to the parameter receives: a float parameter's
    // components with zeros past them, an int or dword converted to a float in x.
    std::array<float, 4> constant(std::size_t index) const
    {
        const fxc::Parameter& parameter = parameters_[index];
        switch (parameter.type) {
        case fxc::ParameterType::integer:
            return {static_cast<float>(static_cast<std::int32_t>(parameter.integer)), 0, 0, 0};
        case fxc::ParameterType::dword:
            return {static_cast<float>(parameter.integer), 0, 0, 0};
        case fxc::ParameterType::floats:
        case fxc::ParameterType::texture:
            break;
        }
        return parameter.floats;
    }

private:
    std::optional<std::size_t> scalarFloat(const char* name) const
    {
        const std::optional<std::size_t> index = find(name, fxc::ParameterType::floats);
        if (!index || parameters_[*index].components != 1) return std::nullopt;
        return index;
    }

    std::vector<fxc::Parameter> parameters_;
};

}  // namespace d3dx8
