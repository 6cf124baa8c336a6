// For each conversion of 1024 x 1024 pixels: the MB/s of the pixel core, of the plain
// per-pixel loop a user would write (checked to give the same bytes) and of memcpy of
// the larger of the source's and the target's bytes, the limit. Goals: every cell at
// least 0.5 x the limit, every conversion at least 3 x the plain loop. D3DX9's
// D3DXLoadSurfaceFromMemory doing the same work is shown for information. The sides
// take turns in every round.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "benchmark_cases.h"
#include "benchmarks/support/report.h"
#include "d3dx_loader.h"

namespace pixel_benchmark {
namespace {

constexpr int kRounds = 11;
constexpr int kRunsPerWindow = 8;

std::function<void()> Repeated(int runs, std::function<void()> run)
{
    return [runs, run] {
        for (int i = 0; i < runs; ++i) run();
    };
}

// MB/s (10^6 bytes) of `bytes` converted `runs` times in each window.
std::vector<double> MegabytesPerSecond(const std::vector<double>& seconds, std::size_t bytes, int runs)
{
    std::vector<double> rates;
    for (const double s : seconds) rates.push_back(static_cast<double>(bytes) * runs / 1e6 / s);
    return rates;
}

bool Measure(PreparedCase& prepared, D3DXConversion& d3dx)
{
    const CaseDescription& description = prepared.description();
    const std::string name = description.name;
    if (!prepared.PlainMatchesCore()) {
        std::fprintf(stderr, "%s: the plain loop and the core disagree\n", description.name);
        return false;
    }
    std::vector<std::function<void()>> sides = {
        Repeated(kRunsPerWindow, [&] { prepared.RunCore(); }),
        Repeated(kRunsPerWindow, [&] { prepared.RunPlain(); }),
        Repeated(kRunsPerWindow, [&] { prepared.RunMemcpy(); }),
    };
    if (d3dx.ready()) sides.push_back([&] { d3dx.Run(); });
    const auto seconds = bench_report::TimeAlternately(kRounds, sides);
    // Each rate counts the bytes of the larger side, so the ratios are ratios of time.
    const std::size_t bytes = prepared.limitBytes();
    const auto core = MegabytesPerSecond(seconds[0], bytes, kRunsPerWindow);
    const auto plain = MegabytesPerSecond(seconds[1], bytes, kRunsPerWindow);
    const auto limit = MegabytesPerSecond(seconds[2], bytes, kRunsPerWindow);
    bench_report::Figure(name + ": core", "MB/s", core);
    bench_report::Figure(name + ": core / memcpy limit", "ratio", bench_report::Ratios(core, limit),
                         bench_report::AtLeast(0.5));
    bench_report::Figure(name + ": core / plain loop", "ratio", bench_report::Ratios(core, plain),
                         description.blockCopy ? bench_report::kInformation : bench_report::AtLeast(3.0));
    if (d3dx.ready())
        bench_report::Figure(name + ": D3DX9", "MB/s", MegabytesPerSecond(seconds[3], bytes, 1));
    return true;
}

}  // namespace
}  // namespace pixel_benchmark

int main()
{
    using namespace pixel_benchmark;
    D3DXDevice d3dxDevice;
    if (d3dxDevice.device() == nullptr) std::fprintf(stderr, "no Direct3D 9 device: D3DX is not measured\n");
    std::printf("%d x %d pixels, MB/s of the larger side's bytes (1 MB = 10^6 bytes), %d rounds\n", kSide, kSide,
                kRounds);
    bool agreed = true;
    for (const CaseDescription& description : kCases) {
        PreparedCase prepared(description);
        D3DXConversion d3dx(d3dxDevice.device(), prepared);
        agreed = Measure(prepared, d3dx) && agreed;
    }
    return agreed ? 0 : 1;
}
