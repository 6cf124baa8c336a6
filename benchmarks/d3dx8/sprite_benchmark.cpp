// Sprites per second of both sides, their frames alternating, and the ratio of the two.
#include <cstdint>
#include <cstdio>
#include <functional>

#include "benchmarks/support/report.h"
#include "sprite_batches.h"

namespace sprite_benchmark {

// The product wraps modulo 2 to the 32, which scatters neighbouring indices yet repeats exactly
// for the same index. Index 1 mixes to 0x9E3779B1, giving x 177, y 247 and colour 0xFF7779F1.
QuadPlace quadPlace(unsigned index)
{
    const unsigned mixed = index * 2654435761u;
    // The moduli keep the whole quad inside the target, x at most 607 and y at most 447. The last
    // OR holds red, green and blue at 0x40 or more.
    return QuadPlace{float(mixed % (kTargetWidth - kQuadSize)),
                     float((mixed >> 12) % (kTargetHeight - kQuadSize)),
                     0xFF000000u | (mixed & 0x00FFFFFFu) | 0x00404040u};
}

void fillQuadTexels(void* texels, int pitch)
{
    for (unsigned y = 0; y < kQuadSize; ++y) {
        // Rows are stepped in bytes by the pitch, which may be more than 32 texels' worth.
        auto* row = static_cast<std::uint32_t*>(static_cast<void*>(static_cast<char*>(texels) + y * pitch));
        // The largest gradient value is 31 * 8 = 248, so neither gradient spills into the next
        // channel.
        for (unsigned x = 0; x < kQuadSize; ++x) row[x] = 0x80000000u | (x * 8) << 16 | (y * 8) << 8 | 0x80;
    }
}

}  // namespace sprite_benchmark

int main()
{
    using namespace sprite_benchmark;
    auto ours = makeD3d8Batches();
    auto platform = makeD3d9Batches();
    if (!ours->ready() || !platform->ready()) {
        std::fprintf(stderr, "no device\n");
        return 1;
    }
    constexpr int kRounds = 15;
    constexpr int kFramesPerWindow = 3;
    const std::function<void()> sides[] = {
        [&] { for (int i = 0; i < kFramesPerWindow; ++i) ours->drawFrame(); },
        [&] { for (int i = 0; i < kFramesPerWindow; ++i) platform->drawFrame(); },
    };
    const auto seconds = bench_report::TimeAlternately(kRounds, sides);
    const auto perSecond = [](const std::vector<double>& windows) {
        std::vector<double> rates;
        // A window holds 30000 quads, so one that took 0.5 s counts as 60000 sprites a second.
        for (const double s : windows) rates.push_back(kFramesPerWindow * kQuads / s);
        return rates;
    };
    std::printf("%u quads of %u x %u in one batch, the same states on both sides, %d frames a window\n", kQuads,
                kQuadSize, kQuadSize, kFramesPerWindow);
    bench_report::Figure("our sprite, Direct3D 8", "sprites/s", perSecond(seconds[0]));
    bench_report::Figure("D3DX9 sprite, Direct3D 9", "sprites/s", perSecond(seconds[1]));
    // Speed is the inverse of time, so D3DX9's seconds go first: 0.2 s against our 0.1 s is a
    // ratio of 2.
    bench_report::Figure("our speed / D3DX9 speed", "ratio", bench_report::Ratios(seconds[1], seconds[0]),
                         bench_report::AtLeast(1.0));
    return 0;
}
