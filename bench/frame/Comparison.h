#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <benchmark/benchmark.h>

/// Speed is only ever stated as a ratio to a baseline measured beside it, in turns within one run.
/// One file a family:
///
///     VY_BENCHMARKS {
///         const Type style("MarkerStyle");
///         compare("\"pentagram\" to a MarkerStyle", [=] { style.fromText("pentagram"); },
///                 callocAndFree(), {.ratio = 3, .allocations = 1});
///     }
namespace vybench {

/// What is timed: a callable that owns its inputs. What it returns is kept from the optimiser.
struct Work {
    template <class Call>
    Work(Call call)
        : repeat([call](std::size_t times) mutable {
              for (; times > 0; --times) {
                  if constexpr (std::is_void_v<decltype(call())>) {
                      call();
                  } else {
                      benchmark::DoNotOptimize(call());
                  }
                  benchmark::ClobberMemory();
              }
          }) {}

    std::function<void(std::size_t times)> repeat;
};

struct Baseline {
    std::string name;
    Work work;
};

/// Upper limits for one call of the work, once it has warmed up.
struct Target {
    /// Of its time to the baseline's, the median of the rounds: "6 times as fast" is `1.0 / 6`.
    double ratio;
    std::optional<std::size_t> allocations;
    std::optional<std::size_t> allocatedBytes;
};

struct Comparison {
    std::string name;
    Work work;
    Baseline baseline;
    Target target;

    /// What the report and the filter know the row by.
    std::string label() const { return name + " beside " + baseline.name; }
};

/// Adds a row to the report. A work may be compared with several baselines; no two rows have the
/// same label.
void compare(std::string name, Work work, Baseline baseline, Target target);

bool addFamily(void (*declare)());
/// Runs every `VY_BENCHMARKS` block and gives what they declared.
std::vector<Comparison> declareComparisons();

}  // namespace vybench

/// Opens a file's block of `compare` statements, which runs once the library is initialised.
#define VY_BENCHMARKS                                                             \
    static void declareFamily();                                                  \
    [[maybe_unused]] static const bool added = vybench::addFamily(declareFamily); \
    static void declareFamily()
