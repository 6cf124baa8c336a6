// Which technique an effect runs and how far Begin, its passes and End have come.
// Shared by our Direct3D 8 effect (Pass) and the rig's Direct3D 9 one (BeginPass and
// EndPass); each call answers whether it was allowed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "d3dx8/compiler/effect_model.h"

namespace d3dx8 {

class PassProgress {
public:
    // The first technique is selected until another one is.
    explicit PassProgress(const std::vector<fxc::Technique>& techniques)
        : techniques_(techniques),
          technique_(techniques.empty() ? std::nullopt : std::optional<std::size_t>(0))
    {
    }

    // Not while begun: the passes of a run come from one technique.
    bool selectTechnique(const char* name)
    {
        if (!name || begun_) return false;
        for (std::size_t i = 0; i < techniques_.size(); ++i) {
            if (techniques_[i].name == std::string_view(name)) {
                technique_ = i;
                return true;
            }
        }
        return false;
    }

    const fxc::Technique* technique() const
    {
        return technique_ ? &techniques_[*technique_] : nullptr;
    }
    std::size_t techniqueIndex() const { return technique_.value_or(0); }

    bool begin()
    {
        if (begun_ || !technique_) return false;
        begun_ = true;
        return true;
    }

    // A pass of the begun technique, whether or not another one is applied.
    bool switchToPass(std::uint32_t pass)
    {
        if (!begun_ || pass >= technique()->passes.size()) return false;
        pass_ = pass;
        return true;
    }

    // Only between passes.
    bool beginPass(std::uint32_t pass) { return !pass_ && switchToPass(pass); }

    bool endPass()
    {
        if (!pass_) return false;
        pass_.reset();
        return true;
    }

    std::optional<std::uint32_t> activePass() const { return pass_; }

    bool end()
    {
        if (!begun_) return false;
        begun_ = false;
        pass_.reset();
        return true;
    }

private:
    const std::vector<fxc::Technique>& techniques_;
    std::optional<std::size_t> technique_;
    bool begun_ = false;
    std::optional<std::uint32_t> pass_;
};

}  // namespace d3dx8
