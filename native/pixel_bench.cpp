// Throughput of the conversions on 1024 x 1024 surfaces, next to memcpy of the same
// bytes. Bytes processed are the source's bytes (host pixels for an upload, texels
// for a read-back), so each figure compares with the memcpy of that many bytes.
// `--row-variant=NAME` forces a row variant; each benchmark's rate over its
// repetitions is printed as a report figure at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "figure_reporter.h"
#include "driver/pixels/core/pixel_formats.h"
#include "driver/pixels/core/readback_conversion.h"
#include "driver/pixels/core/row_variants.h"
#include "driver/pixels/core/upload_conversion.h"

namespace {

using namespace pixels;

// Each benchmark builds its buffers once, outside the timed loop, and then repeats one
// whole-surface operation on them, so allocation and pattern generation stay out of the figures.
// The three benchmark functions report bytes per iteration to the library, which turns them into
// the rate that FigureReporter collects. Registration happens before main runs; main picks the row
// variant first, because the conversions use whichever is active, then runs everything and prints
// the figures.
constexpr std::int32_t kSide = 1024;
// As a COLORREF this has red and blue at full and green at zero, so it reads the same with red and
// blue swapped.
constexpr std::uint32_t kTransparent = 0x00FF00FF;

// A fixed seed gives the same bytes in every run, so rates from two runs come from identical data.
// The seed must not be zero: the shifts and exclusive-ors would then yield zeros for ever.
std::vector<std::uint8_t> PatternBytes(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    std::uint32_t state = 0x2545F491;
    for (std::uint8_t& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<std::uint8_t>(state);
    }
    return bytes;
}

void Memcpy(benchmark::State& state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0)) * kSide * kSide;
    const std::vector<std::uint8_t> source = PatternBytes(bytes);
    std::vector<std::uint8_t> target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        // Together with ClobberMemory this makes the compiler treat the target as read, so it
        // cannot drop a copy whose result nobody uses.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(Memcpy)->ArgName("bytesPerPixel")->Arg(2)->Arg(3)->Arg(4);

// Arguments: host depth, texture format, transparency mode.
void Upload(benchmark::State& state)
{
    const auto depth = static_cast<std::int32_t>(state.range(0));
    const auto format = static_cast<std::int32_t>(state.range(1));
    const auto mode = static_cast<TextureTransparencyMode>(state.range(2));
    const std::int32_t pitch = kSide * BytesPerPixel(depth);
    const std::int32_t levelPitch = kSide * BytesPerTexel(static_cast<TextureFormat>(format));
    const std::vector<std::uint8_t> pixels = PatternBytes(static_cast<std::size_t>(pitch) * kSide);
    // The plane is built and handed over in every mode, so the cases differ in the mode argument
    // and not in how the source is set up.
    const std::vector<std::uint8_t> plane = PatternBytes(static_cast<std::size_t>(kSide) * kSide);
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(levelPitch) * kSide);
    const HostImageSource source{pixels.data(), pitch, plane.data(), kSide, depth, kSide, kSide};
    const TextureLevelTarget target{bits.data(), levelPitch, format, kSide, kSide};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertHostToTexture(source, {0, 0, kSide, kSide}, kTransparent, mode, target));
        benchmark::ClobberMemory();
    }
    // The leading cast makes the whole product 64 bits wide. At 4 bytes a pixel one iteration is 4
    // MiB, and a signed 32-bit product would overflow at 512 iterations.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * pitch * kSide);
}

// Benchmark arguments are plain integers that Upload casts to TextureTransparencyMode, so these
// numbers have to stay equal to the enumeration's values.
constexpr int kOpaque = 0;
constexpr int kColorKey = 1;
constexpr int kAlphaPlane = 2;

BENCHMARK(Upload)
    ->ArgNames({"depth", "format", "mode"})
    ->Args({32, 22, kOpaque})      // block copy into X8R8G8B8
    ->Args({32, 21, kColorKey})    // colour key into A8R8G8B8
    ->Args({32, 21, kAlphaPlane})
    ->Args({24, 21, kColorKey})
    ->Args({24, 21, kOpaque})
    ->Args({24, 23, kOpaque})      // into R5G6B5
    ->Args({24, 26, kColorKey})    // into A4R4G4B4
    ->Args({16, 23, kOpaque})      // block copy into R5G6B5
    ->Args({16, 26, kColorKey})    // into A4R4G4B4
    ->Args({16, 26, kAlphaPlane})
    ->Args({15, 25, kColorKey})    // into A1R5G5B5
    ->Args({15, 26, kAlphaPlane})
    ->Args({15, 24, kOpaque});     // block copy into X1R5G5B5

// Arguments: texture format, host depth, whether the host image has a plane.
void ReadBack(benchmark::State& state)
{
    const auto format = static_cast<std::int32_t>(state.range(0));
    const auto depth = static_cast<std::int32_t>(state.range(1));
    const bool withPlane = state.range(2) != 0;
    const std::int32_t levelPitch = kSide * BytesPerTexel(static_cast<TextureFormat>(format));
    const std::int32_t pitch = kSide * BytesPerPixel(depth);
    const std::vector<std::uint8_t> bits = PatternBytes(static_cast<std::size_t>(levelPitch) * kSide);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * kSide);
    std::vector<std::uint8_t> plane(static_cast<std::size_t>(kSide) * kSide);
    const TextureLevelSource source{bits.data(), levelPitch, format, kSide, kSide};
    // The plane's memory exists either way; the null pointer is what tells the conversion that the
    // host image has none.
    const HostImageTarget target{pixels.data(), pitch, withPlane ? plane.data() : nullptr, kSide, depth, kSide, kSide};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertTextureToHost(source, {0, 0, 0, 0, kSide, kSide}, kTransparent, target));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * levelPitch * kSide);
}

// Registers the full product of formats, depths and plane choices, so a format added to the range
// is measured without a change here.
void EveryReadBackCell(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"format", "depth", "plane"});
    for (std::int32_t format = kFirstTextureFormat; format <= kLastTextureFormat; ++format)
        for (const std::int32_t depth : kConvertibleDepths)
            for (const int plane : {0, 1}) benchmark->Args({format, depth, plane});
}
BENCHMARK(ReadBack)->Apply(EveryReadBackCell);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    constexpr const char* kOption = "--row-variant=";
    for (int i = 1; i < argc; ++i) {
        // Initialize has already taken the library's own flags out of argv, and this option is
        // looked for among what remains.
        if (std::strncmp(argv[i], kOption, std::strlen(kOption)) != 0) continue;
        // A name that matches a variant which cannot be forced ends the program before anything is
        // measured, so no figures appear under the wrong name.
        for (const RowVariant variant : kRowVariants)
            if (std::strcmp(argv[i] + std::strlen(kOption), RowVariantName(variant)) == 0 && !ForceRowVariant(variant))
                return 1;
    }
    std::printf("row variant: %s\n", RowVariantName(ActiveRowVariant()));
    pixel_bench::FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Samples for one benchmark arrive repetition by repetition, so its figure is complete only
    // after the run.
    reporter.PrintFigures();
    benchmark::Shutdown();
    return 0;
}
