// The figures every benchmark reports, in the one form tools/bench.sh gathers into its
// table: a line per figure that starts with "@figure", fields separated by tabs. No
// platform header, so the native benchmarks print the same lines.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace bench_report {

struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

inline Spread SpreadOf(std::vector<double> samples)
{
    if (samples.empty()) return {};
    std::sort(samples.begin(), samples.end());
    const std::size_t middle = samples.size() / 2;
    const double median =
        samples.size() % 2 == 1 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
    return {samples.front(), median, samples.back()};
}

// A figure measured once, such as a count: no spread.
inline Spread Exactly(double value)
{
    return {value, value, value};
}

// What a figure should reach; a figure without one is reported for information.
struct Goal {
    char direction = '-';  // '>' at least, '<' at most, '-' none
    double value = 0;
};

constexpr Goal AtLeast(double value) { return {'>', value}; }
constexpr Goal AtMost(double value) { return {'<', value}; }
constexpr Goal kInformation{};

inline void Figure(std::string_view name, std::string_view unit, const Spread& spread, Goal goal = kInformation)
{
    std::printf("@figure\t%.*s\t%.*s\t%c\t%.6g\t%.6g\t%.6g\t%.6g\n", static_cast<int>(name.size()), name.data(),
                static_cast<int>(unit.size()), unit.data(), goal.direction, goal.value, spread.min, spread.median,
                spread.max);
    std::fflush(stdout);
}

inline void Figure(std::string_view name, std::string_view unit, const std::vector<double>& samples,
                   Goal goal = kInformation)
{
    Figure(name, unit, SpreadOf(samples), goal);
}

// One sample per round: numerators[i] / denominators[i], so a ratio compares the
// sides measured next to each other.
inline std::vector<double> Ratios(const std::vector<double>& numerators, const std::vector<double>& denominators)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < numerators.size() && i < denominators.size(); ++i)
        ratios.push_back(numerators[i] / denominators[i]);
    return ratios;
}

// Seconds of every side in every round. The sides take turns and the one that starts
// moves on each round, so no side is always first after the others' work. Each side
// does its own read-back of the frame, inside its timed window.
inline std::vector<std::vector<double>> TimeAlternately(int rounds, std::span<const std::function<void()>> sides)
{
    using Clock = std::chrono::steady_clock;
    std::vector<std::vector<double>> seconds(sides.size());
    for (const std::function<void()>& side : sides) side();  // warm-up, not counted
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < sides.size(); ++turn) {
            const std::size_t index = (turn + static_cast<std::size_t>(round)) % sides.size();
            const Clock::time_point start = Clock::now();
            sides[index]();
            seconds[index].push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
    }
    return seconds;
}

}  // namespace bench_report
