// The pixel shaders of an effect's passes, created on its device and deleted with
// the holder.
#pragma once

#include <d3d8.h>

#include <cstddef>
#include <vector>

#include "d3dx8/compiler/effect_model.h"

namespace d3dx8 {

class PassShaders {
public:
    // The device must outlive the holder.
    explicit PassShaders(IDirect3DDevice8* device) : device_(device) {}
    ~PassShaders();
    PassShaders(const PassShaders&) = delete;
    PassShaders& operator=(const PassShaders&) = delete;

    // One shader per pass that has one. On a failure the shaders made so far stay with
    // the holder (and go with it) and the device's answer is returned.
    HRESULT create(const fxc::Effect& effect);

    // 0 when the pass sets no pixel shader.
    DWORD shader(std::size_t technique, std::size_t pass) const { return handles_[technique][pass]; }

private:
    IDirect3DDevice8* device_;
    std::vector<std::vector<DWORD>> handles_;  // [technique][pass]
};

}  // namespace d3dx8
