/*
 * Generates the repeatable inputs that the conversion tests feed through the tables, as flat lists
 * of 256 x 256 values that callers index by y * kSampleSide + x.
 */
#include "tests/pixels/sample_values.h"

#include "driver/pixels/core/transparency.h"

namespace pixels::test {

std::vector<std::uint32_t> SampleValues(int bytes, std::uint32_t colorRef)
{
    const std::size_t count = static_cast<std::size_t>(kSampleSide) * kSampleSide;
    std::vector<std::uint32_t> values(count);
    // The count is 65536, so the index itself runs through each 16-bit word once.
    if (bytes == 2) {
        for (std::size_t i = 0; i < count; ++i) values[i] = static_cast<std::uint32_t>(i);
        return values;
    }
    static constexpr std::uint32_t kTopBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
    const std::uint32_t mask = bytes == 3 ? 0x00FFFFFF : 0xFFFFFFFF;
    // A fixed seed and wrapping 32-bit arithmetic give the same values on every run.
    std::uint32_t state = 0x12345678;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        std::uint32_t value = state;
        if (i % 7 == 0) value = (value & 0x00FFFFFF) | kTopBytes[i / 7 % 5] << 24;
        // Comes after the top-byte step, so the transparent colour wins where both apply, as at i
        // = 427.
        if (i % 61 == 0) value = ColorRefToRgb(colorRef) | kTopBytes[i / 61 % 5] << 24;
        values[i] = value & mask;
    }
    return values;
}

std::vector<std::uint8_t> SamplePlaneBytes()
{
    const std::size_t count = static_cast<std::size_t>(kSampleSide) * kSampleSide;
    std::vector<std::uint8_t> bytes(count);
    // 37 is odd, so each row of 256 holds every byte value; i / 256 shifts the pattern by one per
    // row.
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(i * 37 + i / 256);
    bytes[0] = 0;
    bytes[1] = 1;
    bytes[2] = 255;
    return bytes;
}

}  // namespace pixels::test
