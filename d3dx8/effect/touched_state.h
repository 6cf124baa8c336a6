// The device state that the passes of a technique change, which Begin saves and End
// puts back: the pixel shader, the textures of the bound stages, the bound constants.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "d3dx8/compiler/effect_model.h"

namespace d3dx8 {

struct TouchedState {
    bool pixelShader = false;
    std::vector<std::uint32_t> stages;     // ascending, each once
    std::vector<std::uint32_t> registers;  // c#, ascending, each once
};

inline TouchedState touchedBy(const fxc::Technique& technique)
{
    TouchedState touched;
    for (const fxc::Pass& pass : technique.passes) {
        touched.pixelShader = touched.pixelShader || !pass.pixelShader.empty();
        for (const fxc::TextureBinding& binding : pass.textures) touched.stages.push_back(binding.stage);
        for (const fxc::ConstantBinding& binding : pass.constants)
            touched.registers.push_back(binding.constantRegister);
    }
    for (std::vector<std::uint32_t>* list : {&touched.stages, &touched.registers}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    return touched;
}

}  // namespace d3dx8
