// Prints sprites per second for both sides and their ratio.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "sprite_batches.h"

namespace sprite_benchmark {

QuadPlace quadPlace(unsigned index)
{
    const unsigned mixed = index * 2654435761u;
    return QuadPlace{float(mixed % (kTargetWidth - kQuadSize)),
                     float((mixed >> 12) % (kTargetHeight - kQuadSize)),
                     0xFF000000u | (mixed & 0x00FFFFFFu) | 0x00404040u};
}

void fillQuadTexels(void* texels, int pitch)
{
    for (unsigned y = 0; y < kQuadSize; ++y) {
        auto* row = static_cast<std::uint32_t*>(static_cast<void*>(static_cast<char*>(texels) + y * pitch));
        for (unsigned x = 0; x < kQuadSize; ++x) row[x] = 0x80000000u | (x * 8) << 16 | (y * 8) << 8 | 0x80;
    }
}

namespace {

double spritesPerSecond(SpriteBatches& batches)
{
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < 5; ++i) batches.drawFrame();
    int frames = 0;
    const Clock::time_point start = Clock::now();
    Clock::duration spent{};
    while (frames < 20 || spent < std::chrono::seconds(2)) {
        batches.drawFrame();
        ++frames;
        spent = Clock::now() - start;
    }
    return double(frames) * kQuads / std::chrono::duration<double>(spent).count();
}

}  // namespace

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
    // Alternate the sides so that both see the same machine load.
    double oursRate = 0, platformRate = 0;
    for (int round = 0; round < 3; ++round) {
        oursRate += spritesPerSecond(*ours);
        platformRate += spritesPerSecond(*platform);
    }
    oursRate /= 3;
    platformRate /= 3;
    std::printf("%u quads of %u x %u in one batch\n", kQuads, kQuadSize, kQuadSize);
    std::printf("our sprite, Direct3D 8:      %12.0f sprites/s\n", oursRate);
    std::printf("D3DX9 sprite, Direct3D 9:    %12.0f sprites/s\n", platformRate);
    std::printf("D3DX9 time / our time:       %12.2f (goal: at least 0.8)\n", oursRate / platformRate);
    return 0;
}
