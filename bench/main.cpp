/*
 * Runs the registered measurements and prints their figures. Static Measurement objects fill a map
 * before main starts; main checks the names it is given, times the bare floor, then passes one
 * Report to each chosen measurement. Ratios without a floor of their own are divided by that first
 * one, so it has to be measured before the rest. Each figure is printed as it arrives and again in
 * the table at the end.
 */
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>

#include "bench.h"
#include "ragdoll_yard.h"

namespace bench {
namespace {

// A local static is built on first use, so registering works in whatever order the files' statics
// are initialised.
std::map<std::string, void (*)(Report&)>& Measurements() {
    static std::map<std::string, void (*)(Report&)> measurements;
    return measurements;
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double Milliseconds(const std::function<void()>& work) {
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

double WallMilliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Samples::Samples(int warmUp, int count, const std::function<void()>& work, Timer timer) {
    for (int i = 0; i < warmUp; ++i) work();
    for (int i = 0; i < count; ++i) sorted.push_back(timer(work));
    std::ranges::sort(sorted);
}

Samples::Samples(std::vector<double> milliseconds) : sorted(std::move(milliseconds)) {
    std::ranges::sort(sorted);
}

// Both runs are already sorted, so merging them is enough to keep the order that Percentile relies
// on.
Samples& Samples::operator+=(const Samples& more) {
    const auto middle = sorted.insert(sorted.end(), more.sorted.begin(), more.sorted.end());
    std::ranges::inplace_merge(sorted, middle);
    return *this;
}

// For a count of 800, sixteen blocks give 49 timings each and a seventeenth the last 16, so `work`
// runs 817 times. Work that keeps state moves on in the uncounted calls too.
std::vector<double> Beside(Floor& floor, int count, const std::function<void()>& work) {
    constexpr int kBlock = 50;
    std::vector<double> times;
    while (std::ssize(times) < count) {
        work();
        for (int i = 1; i < kBlock && std::ssize(times) < count; ++i) times.push_back(Milliseconds(work));
        floor.Measure(kBlock - 1);
    }
    return times;
}

// The rank is rounded down, with no interpolation: of 600 samples, the 99th percentile is index
// 593 (from 593.01) and the median index 299.
double Samples::Percentile(double percent) const {
    return sorted.at(static_cast<size_t>(percent / 100 * static_cast<double>(sorted.size() - 1)));
}

void Report::Add(std::string name, double value, std::optional<double> budget, std::string what) {
    fmt::print("{} {:.3f}\n", name, value);
    figures.push_back({std::move(name), value, budget, std::move(what)});
}

// A figure equal to its budget passes. OVER is only a mark: it does not change the exit status.
void Report::PrintTable() const {
    fmt::print("\n{:<20}{:>12}{:>10}\n", "figure", "measured", "budget");
    for (const auto& [name, value, budget, what] : figures) {
        fmt::print("{:<20}{:>12.2f}{:>10}  {:<6}{}\n", name, value, budget ? fmt::format("{}", *budget) : "",
                   budget && value > *budget ? "OVER" : "", what);
    }
}

// Only the map keeps anything. Names must be unique, since emplace ignores a second measurement
// under a name already taken.
Measurement::Measurement(std::string name, void (*measure)(Report&)) {
    Measurements().emplace(std::move(name), measure);
}

}  // namespace bench

int main(int argc, char** argv) {
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    // Every name is checked before anything runs, so a mistyped one fails at once and not after
    // minutes of measuring.
    for (const std::string& name : wanted) {
        if (bench::Measurements().contains(name)) continue;
        fmt::print(stderr, "usage: bench [NAME...], where a name is one of:\n");
        for (const auto& known : bench::Measurements()) fmt::print(stderr, "  {}\n", known.first);
        return 2;
    }

    const double floor = bench::MeasureFloor();
    bench::Report report(floor);
    report.Add("floor_ms", floor, {}, "a step of the bare solver: 100 ragdolls, 2,000 boxes, 200 rays");
    for (const auto& [name, measure] : bench::Measurements()) {
        // The map sets the order, not the command line, and a name given twice still runs once.
        if (wanted.empty() || std::ranges::count(wanted, name) > 0) measure(report);
    }
    report.PrintTable();
}
