// Times every comparison and prints its figures. Times depend on the machine and its load, so only
// a missed allocation target makes the program fail.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "vydatatypes/Module.h"
#include "vyhost/array/Array.h"
#include "vyhost/objects/Engine.h"

#include "frame/Allocations.h"
#include "frame/Comparison.h"

namespace vybench {
namespace {

/// Keeps each benchmark's best repetition: the one that other processes disturbed least.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double time = run.GetAdjustedRealTime();
            double& best = nanoseconds_.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }

    /// Nothing for a benchmark that the filter left out.
    std::optional<double> nanoseconds(const std::string& name) const {
        const auto found = nanoseconds_.find(name);
        return found == nanoseconds_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, double> nanoseconds_;
};

std::string baselineName(const Comparison& comparison) { return comparison.name + " (baseline)"; }

void registerWork(const std::string& name, const Work& work) {
    benchmark::RegisterBenchmark(name.c_str(), [&work](benchmark::State& state) {
        while (state.KeepRunningBatch(state.max_iterations)) work.repeat(state.max_iterations);
    })->UseRealTime();
}

Allocations allocationsOfOneCall(const Work& work) {
    return allocationsOf([&] { work.repeat(1); });
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

void printTime(const std::string& label, double nanoseconds) {
    const auto [scale, unit] = nanoseconds >= 1e6   ? std::pair(1e6, "ms")
                               : nanoseconds >= 1e3 ? std::pair(1e3, "\u00b5s")
                                                    : std::pair(1.0, "ns");
    std::printf("  %-34s %10.2f %s\n", label.c_str(), nanoseconds / scale, unit);
}

bool printLimit(const char* label, std::size_t figure, std::optional<std::size_t> limit) {
    if (!limit) return true;
    const bool met = figure <= *limit;
    std::printf("  %-34s %10zu     at most %-7zu %s\n", label, figure, *limit, verdict(met));
    return met;
}

/// Whether the allocation targets are met.
bool report(const Comparison& comparison, const BestTimes& times) {
    const auto time = times.nanoseconds(comparison.name);
    const auto baseline = times.nanoseconds(baselineName(comparison));
    if (!time || !baseline) return true;

    const Target& target = comparison.target;
    const double ratio = *time / *baseline;
    std::printf("%s\n", comparison.name.c_str());
    printTime("time", *time);
    printTime(comparison.baseline.name, *baseline);
    std::printf("  %-34s %10.3f     at most %-7.3g %s\n", "ratio", ratio, target.ratio,
                verdict(ratio <= target.ratio));

    const Allocations made = allocationsOfOneCall(comparison.work);
    const bool fewEnough = printLimit("allocations", made.count, target.allocations);
    return printLimit("bytes allocated", made.bytes, target.allocatedBytes) && fewEnough;
}

/// What a new engine pays for the library: every registration, and every default and singleton
/// made on the way. The best time of a few engines; memory as the heap saw it.
void reportInitialisation() {
    double best = 0;
    for (int engines = 0; engines < 5; ++engines) {
        const vyhost::Engine engine;
        const auto start = std::chrono::steady_clock::now();
        NVInitialize_vydatatypes();
        const std::chrono::duration<double, std::nano> elapsed =
            std::chrono::steady_clock::now() - start;
        if (engines == 0 || elapsed.count() < best) best = elapsed.count();
    }
    const vyhost::Engine engine;
    const Allocations made = allocationsOf(NVInitialize_vydatatypes);
    std::printf("one full initialisation in a new engine\n");
    printTime("time", best);
    std::printf("  %-34s %10zu\n  %-34s %10zu\n", "allocations", made.count, "bytes allocated",
                made.bytes);
}

int run() {
    // Blind to the libraries' allocations, the count would meet every target.
    if (allocationsOf([] { matrix::destroyArray(qaCreateDoubleScalar(0)); }).count == 0) {
        std::fputs("allocations cannot be counted in this build\n", stderr);
        return EXIT_FAILURE;
    }

    NVInitialize_vydatatypes();
    const std::vector<Comparison> comparisons = declareComparisons();
    for (const Comparison& comparison : comparisons) {
        registerWork(comparison.name, comparison.work);
        registerWork(baselineName(comparison), comparison.baseline.work);
    }

    BestTimes times;
    bool passed = benchmark::RunSpecifiedBenchmarks(&times) > 0;
    for (const Comparison& comparison : comparisons) passed &= report(comparison, times);
    reportInitialisation();
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vybench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    return vybench::run();
}
