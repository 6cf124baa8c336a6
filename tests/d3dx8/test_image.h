// Pixels read back from a render target, and the ways the tests compare them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace d3dx8_test {

struct Image {
    unsigned width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row

    std::uint32_t at(unsigned x, unsigned y) const { return pixels[y * width + x] & 0xFFFFFF; }
};

inline int channelDifference(std::uint32_t a, std::uint32_t b)
{
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8)
        largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return largest;
}

struct Comparison {
    unsigned differing = 0;  // pixels whose channels differ by more than the tolerance
    int largest = 0;         // largest channel difference anywhere
    std::string firstDifference;
};

inline Comparison compareImages(const Image& a, const Image& b, int tolerance)
{
    Comparison result;
    for (unsigned y = 0; y < a.height; ++y)
        for (unsigned x = 0; x < a.width; ++x) {
            const int difference = channelDifference(a.at(x, y), b.at(x, y));
            result.largest = std::max(result.largest, difference);
            if (difference <= tolerance) continue;
            if (result.differing++ == 0)
                result.firstDifference = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    return result;
}

// The smallest box around the pixels that differ from the background.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left; }
};

inline Box litBox(const Image& image, std::uint32_t background = 0)
{
    Box box{int(image.width), int(image.height), 0, 0};
    for (unsigned y = 0; y < image.height; ++y)
        for (unsigned x = 0; x < image.width; ++x)
            if (image.at(x, y) != background) {
                box.left = std::min(box.left, int(x));
                box.top = std::min(box.top, int(y));
                box.right = std::max(box.right, int(x) + 1);
                box.bottom = std::max(box.bottom, int(y) + 1);
            }
    if (box.empty()) box = {};
    return box;
}

// Sum of one channel over the image: the amount of ink of a text drawn on black.
inline long long inkOf(const Image& image, int shift = 8)
{
    long long sum = 0;
    for (const std::uint32_t pixel : image.pixels) sum += (pixel >> shift) & 0xFF;
    return sum;
}

struct Centre {
    double x = 0, y = 0;
};

// The ink-weighted centre of one channel.
inline Centre inkCentre(const Image& image, int shift = 8)
{
    double sum = 0, x = 0, y = 0;
    for (unsigned row = 0; row < image.height; ++row)
        for (unsigned column = 0; column < image.width; ++column) {
            const double ink = (image.at(column, row) >> shift) & 0xFF;
            sum += ink;
            x += ink * column;
            y += ink * row;
        }
    return sum > 0 ? Centre{x / sum, y / sum} : Centre{};
}

}  // namespace d3dx8_test
