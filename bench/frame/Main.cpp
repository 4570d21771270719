// Times every comparison and prints its figures. Times depend on the machine and its load, so only
// a missed allocation target makes the program fail.
//
//   vybench [--filter=REGEX] [--rounds=N] [--batch-ms=MS] [--markdown]
//
// --filter keeps the rows whose label ("work beside baseline") has a match; --rounds and --batch-ms
// set how often and how long each side is timed (--batch-ms=0: one call a batch); --markdown ends
// the report with its figures as a Markdown table.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "vydatatypes/Module.h"
#include "vyhost/array/Array.h"
#include "vyhost/objects/Engine.h"

#include "frame/Allocations.h"
#include "frame/Alternation.h"
#include "frame/Comparison.h"
#include "frame/Processor.h"

namespace vybench {
namespace {

struct Options {
    std::regex filter{"."};
    Schedule schedule;
    bool markdown = false;
};

/// Nothing, once it has said what is wrong with the arguments.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto valueOf = [&](const char* option) -> std::optional<std::string> {
            const std::size_t length = std::strlen(option);
            if (argument.compare(0, length, option) != 0) return std::nullopt;
            return argument.substr(length);
        };
        try {
            if (const auto pattern = valueOf("--filter=")) {
                options.filter = std::regex(*pattern);
            } else if (const auto rounds = valueOf("--rounds=")) {
                options.schedule.rounds = std::stoul(*rounds);
            } else if (const auto batch = valueOf("--batch-ms=")) {
                options.schedule.batch =
                    std::chrono::duration<double, std::milli>(std::stod(*batch));
            } else if (argument == "--markdown") {
                options.markdown = true;
            } else {
                throw std::invalid_argument("unknown");
            }
        } catch (const std::exception&) {
            std::fprintf(stderr,
                         "vybench: cannot use %s\nusage: vybench [--filter=REGEX] [--rounds=N] "
                         "[--batch-ms=MS] [--markdown]\n",
                         argument.c_str());
            return std::nullopt;
        }
    }
    if (options.schedule.rounds == 0) options.schedule.rounds = 1;
    return options;
}

struct Row {
    const Comparison* comparison;
    double nanoseconds;
    double baselineNanoseconds;
    Spread ratio;
    bool timeMet;
};

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

std::string timeText(double nanoseconds) {
    const auto [scale, unit] = nanoseconds >= 1e6   ? std::pair(1e6, "ms")
                               : nanoseconds >= 1e3 ? std::pair(1e3, "\u00b5s")
                                                    : std::pair(1.0, "ns");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %s", nanoseconds / scale, unit);
    return text;
}

void printTime(const std::string& label, double nanoseconds) {
    std::printf("  %-44s %12s\n", label.c_str(), timeText(nanoseconds).c_str());
}

bool printLimit(const char* label, std::size_t figure, std::optional<std::size_t> limit) {
    if (!limit) return true;
    const bool met = figure <= *limit;
    std::printf("  %-44s %9zu    at most %-7zu %s\n", label, figure, *limit, verdict(met));
    return met;
}

Row measure(const Comparison& comparison, const Schedule& schedule) {
    const Pairing pairing = alternate(comparison.work, comparison.baseline.work, schedule);
    const Spread ratio = spreadOf(pairing.ratios());
    return {&comparison, spreadOf(pairing.workNanoseconds).median,
            spreadOf(pairing.baselineNanoseconds).median, ratio,
            ratio.median <= comparison.target.ratio};
}

/// Whether the allocation targets are met.
bool report(const Row& row) {
    const Comparison& comparison = *row.comparison;
    std::printf("%s\n", comparison.name.c_str());
    printTime("time", row.nanoseconds);
    printTime(comparison.baseline.name, row.baselineNanoseconds);
    std::printf("  %-44s %#9.3g    at most %-7.3g %s\n", "ratio, median of the rounds",
                row.ratio.median, comparison.target.ratio, verdict(row.timeMet));
    std::printf("  %-44s %9s    quartiles %#.3g-%#.3g, range %#.3g-%#.3g\n", "spread", "",
                row.ratio.lowerQuartile, row.ratio.upperQuartile, row.ratio.least, row.ratio.most);

    const Allocations made = allocationsOf([&] { comparison.work.repeat(1); });
    const Target& target = comparison.target;
    const bool fewEnough = printLimit("allocations", made.count, target.allocations);
    return printLimit("bytes allocated", made.bytes, target.allocatedBytes) && fewEnough;
}

void summarise(const std::vector<Row>& rows, std::size_t rounds) {
    std::size_t met = 0;
    for (const Row& row : rows) met += row.timeMet;
    std::printf("\ntime targets met: %zu of %zu (medians of %zu rounds)\n", met, rows.size(),
                rounds);
    for (const bool shown : {true, false}) {
        std::printf("  %s:%s\n", shown ? "met" : "missed",
                    met == (shown ? 0 : rows.size()) ? " none" : "");
        for (const Row& row : rows) {
            if (row.timeMet != shown) continue;
            std::printf("    %#-6.3g at most %-6.3g %s\n", row.ratio.median,
                        row.comparison->target.ratio, row.comparison->label().c_str());
        }
    }
    std::vector<const char*> without;
#ifdef VYBENCH_WITHOUT_QT
    without.push_back("Qt 6");
#endif
#ifdef VYBENCH_WITHOUT_GOBJECT
    without.push_back("GObject");
#endif
    for (const char* peer : without) {
        std::printf("  not measured: the rows beside %s, which this build was made without\n",
                    peer);
    }
}

void printMarkdown(const std::vector<Row>& rows) {
    std::printf("\n| work | beside | ratio | quartiles | range | target |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        const Comparison& comparison = *row.comparison;
        std::printf("| %s | %s | %#.3g | %#.3g-%#.3g | %#.3g-%#.3g | at most %.3g%s |\n",
                    comparison.name.c_str(), comparison.baseline.name.c_str(), row.ratio.median,
                    row.ratio.lowerQuartile, row.ratio.upperQuartile, row.ratio.least,
                    row.ratio.most, comparison.target.ratio, row.timeMet ? "" : ", missed");
    }
}

/// What a new engine pays for the library: every registration, and every default and singleton
/// made on the way. The best time of a few engines; memory as the heap saw it.
void reportInitialisation(bool markdown) {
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
    const char* format = markdown
                             ? "\nOne full initialisation in a new engine: %s, %zu allocations, "
                               "%zu bytes.\n"
                             : "\none full initialisation in a new engine: %s, %zu "
                               "allocations, %zu bytes allocated\n";
    std::printf(format, timeText(best).c_str(), made.count, made.bytes);
}

int run(const Options& options) {
    // Blind to the libraries' allocations, the count would meet every target.
    if (allocationsOf([] { matrix::destroyArray(qaCreateDoubleScalar(0)); }).count == 0) {
        std::fputs("allocations cannot be counted in this build\n", stderr);
        return EXIT_FAILURE;
    }

    // Once a second thread has ever run, the C library's heap locks on calls that it made without a
    // lock before, and the library starts worker threads for large arrays. One thread started here
    // puts every row under that cost, whichever rows run and in whatever order, as in a host, which
    // always runs several threads.
    std::thread([] {}).join();

    NVInitialize_vydatatypes();
    const std::vector<Comparison> comparisons = declareComparisons();
    std::vector<Row> rows;
    bool passed = true;
    for (const Comparison& comparison : comparisons) {
        if (!std::regex_search(comparison.label(), options.filter)) continue;
        rows.push_back(measure(comparison, options.schedule));
        passed &= report(rows.back());
        std::fflush(stdout);
    }
    if (rows.empty()) {
        std::fputs("no row matches the filter\n", stderr);
        return EXIT_FAILURE;
    }
    summarise(rows, options.schedule.rounds);
    if (options.markdown) printMarkdown(rows);
    std::printf(options.markdown ? "\nRan on %s.\n" : "\nran on %s\n", processorText().c_str());
    reportInitialisation(options.markdown);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace vybench

int main(int argc, char** argv) {
    const auto options = vybench::parse(argc, argv);
    return options ? vybench::run(*options) : EXIT_FAILURE;
}
