// Prints, for each conversion of 1024 x 1024 pixels, the MB/s of source bytes that
// the pixel core converts, that memcpy copies and that D3DX9's
// D3DXLoadSurfaceFromMemory converts into the same formats, with the goals: block
// copies at least 0.8 x memcpy, every conversion at least 2 x D3DX.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "benchmark_cases.h"
#include "d3dx_loader.h"

namespace pixel_benchmark {
namespace {

using Clock = std::chrono::steady_clock;

// The fastest of at least five runs that together take a quarter of a second.
double BestSeconds(const std::function<void()>& run)
{
    run();
    double best = 1e9;
    int runs = 0;
    const Clock::time_point start = Clock::now();
    while (runs < 5 || Clock::now() - start < std::chrono::milliseconds(250)) {
        const Clock::time_point before = Clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - before).count());
        ++runs;
    }
    return best;
}

double MegabytesPerSecond(std::size_t bytes, double seconds)
{
    return static_cast<double>(bytes) / 1e6 / seconds;
}

struct Rates {
    double core = 0;
    double copy = 0;
    double d3dx = 0;  // 0: not measured
};

// Three rounds, the sides alternating so that all see the same machine load.
Rates Measure(PreparedCase& prepared, D3DXConversion& d3dx)
{
    Rates rates;
    const std::size_t bytes = prepared.sourceBytes();
    for (int round = 0; round < 3; ++round) {
        rates.core = std::max(rates.core, MegabytesPerSecond(bytes, BestSeconds([&] { prepared.RunCore(); })));
        rates.copy = std::max(rates.copy, MegabytesPerSecond(bytes, BestSeconds([&] { prepared.RunMemcpy(); })));
        if (d3dx.ready()) {
            const double seconds = BestSeconds([&] { d3dx.Run(); });
            if (d3dx.ready()) rates.d3dx = std::max(rates.d3dx, MegabytesPerSecond(bytes, seconds));
        }
    }
    return rates;
}

const char* Verdict(const CaseDescription& description, const Rates& rates)
{
    if (description.blockCopy) return rates.core >= 0.8 * rates.copy ? "goal met" : "below goal";
    if (rates.d3dx == 0) return "";
    return rates.core >= 2 * rates.d3dx ? "goal met" : "below goal";
}

}  // namespace
}  // namespace pixel_benchmark

int main()
{
    using namespace pixel_benchmark;
    D3DXDevice d3dxDevice;
    if (d3dxDevice.device() == nullptr) std::fprintf(stderr, "no Direct3D 9 device: D3DX is not measured\n");
    std::printf("%d x %d pixels, MB/s of source bytes (1 MB = 10^6 bytes)\n\n", kSide, kSide);
    std::printf("%-46s %9s %9s %9s %8s %8s\n", "conversion", "core", "memcpy", "D3DX", "/memcpy", "/D3DX");
    for (const CaseDescription& description : kCases) {
        PreparedCase prepared(description);
        D3DXConversion d3dx(d3dxDevice.device(), prepared);
        const Rates rates = Measure(prepared, d3dx);
        if (rates.d3dx > 0)
            std::printf("%-46s %9.0f %9.0f %9.0f %8.2f %8.2f  %s\n", description.name, rates.core, rates.copy,
                        rates.d3dx, rates.core / rates.copy, rates.core / rates.d3dx, Verdict(description, rates));
        else
            std::printf("%-46s %9.0f %9.0f %9s %8.2f %8s  %s\n", description.name, rates.core, rates.copy, "-",
                        rates.core / rates.copy, "-", Verdict(description, rates));
    }
    return 0;
}
