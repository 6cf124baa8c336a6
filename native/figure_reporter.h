// Google Benchmark's console output, and besides it each benchmark's bytes per second
// over its repetitions as one report figure (benchmarks/support/report.h), printed
// when the run ends.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "benchmarks/support/report.h"

namespace pixel_bench {

class FigureReporter : public benchmark::ConsoleReporter {
public:
    FigureReporter() : benchmark::ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto rate = run.counters.find("bytes_per_second");
            if (run.run_type != Run::RT_Iteration || rate == run.counters.end()) continue;
            Samples(run.run_name.str()).push_back(rate->second.value / 1e6);
        }
    }

    void PrintFigures() const
    {
        for (const auto& [name, rates] : figures_) bench_report::Figure(name, "MB/s", rates);
    }

private:
    std::vector<double>& Samples(const std::string& name)
    {
        for (auto& [known, rates] : figures_)
            if (known == name) return rates;
        return figures_.emplace_back(name, std::vector<double>{}).second;
    }

    std::vector<std::pair<std::string, std::vector<double>>> figures_;
};

}  // namespace pixel_bench
