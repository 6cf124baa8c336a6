// Follows the pixel shaders created on the device through the rig from now on, to tell
// whether each one has been deleted (Direct3D 8) or finally released (Direct3D 9).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tests/effect_objects/device_api.h"

namespace effect_test {

class ShaderWatch {
public:
    ShaderWatch();
    ~ShaderWatch();
    ShaderWatch(const ShaderWatch&) = delete;
    ShaderWatch& operator=(const ShaderWatch&) = delete;

    std::size_t created() const { return created_->size(); }
    // The shaders created since that are still alive.
    std::size_t alive() const;

private:
    // Direct3D 9: each shader with one reference of the watch's own, so that its count
    // can still be read; Direct3D 8: the handles.
    std::shared_ptr<std::vector<ShaderId>> created_ = std::make_shared<std::vector<ShaderId>>();
    rig::Mark since_;
};

}  // namespace effect_test
