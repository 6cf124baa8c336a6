// Block copies of rows whose source and destination layouts agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pixels {

// Copies rows of rowBytes each; rows packed on both sides go as one block.
inline void CopyRows(const std::uint8_t* source, std::ptrdiff_t sourcePitch, std::uint8_t* target,
                     std::ptrdiff_t targetPitch, std::size_t rowBytes, std::int32_t rows)
{
    const auto packed = static_cast<std::ptrdiff_t>(rowBytes);
    if (sourcePitch == packed && targetPitch == packed) {
        std::memcpy(target, source, rowBytes * static_cast<std::size_t>(rows));
        return;
    }
    for (std::int32_t row = 0; row < rows; ++row)
        std::memcpy(target + row * targetPitch, source + row * sourcePitch, rowBytes);
}

// Sets rows of rowBytes each to one byte value.
inline void FillRows(std::uint8_t* target, std::ptrdiff_t targetPitch, std::size_t rowBytes,
                     std::int32_t rows, std::uint8_t value)
{
    for (std::int32_t row = 0; row < rows; ++row) std::memset(target + row * targetPitch, value, rowBytes);
}

}  // namespace pixels
