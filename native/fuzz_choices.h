// The pixel fuzzer's choices: taken from the input while it lasts, then from a
// generator seeded by the input, so that a short input still makes a whole case
// (large images included) instead of one of zeros and empty rectangles.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace pixel_fuzz {

class Choices {
public:
    Choices(const std::uint8_t* data, std::size_t size) : input_(data, size)
    {
        for (std::size_t i = 0; i < size; ++i) state_ = (state_ ^ data[i]) * 0x01000193u;
        state_ |= 1;
    }

    template <typename T>
    T Range(T least, T most)
    {
        if (input_.remaining_bytes() > 0) return input_.ConsumeIntegralInRange(least, most);
        const std::uint64_t span = static_cast<std::uint64_t>(most) - static_cast<std::uint64_t>(least) + 1;
        const std::uint64_t draw = (std::uint64_t{Next()} << 32 | Next());
        return static_cast<T>(static_cast<std::uint64_t>(least) + (span == 0 ? draw : draw % span));
    }

    template <typename T>
    T Any()
    {
        return Range(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }

    bool Bool() { return Range(0, 1) == 1; }

    // Up to `count` bytes of the input itself; none once it is used up.
    std::vector<std::uint8_t> Bytes(std::size_t count) { return input_.ConsumeBytes<std::uint8_t>(count); }

    std::uint32_t Next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

private:
    FuzzedDataProvider input_;
    std::uint32_t state_ = 0x811C9DC5u;
};

}  // namespace pixel_fuzz
