/*
 * Finds a batch size for the work and for its baseline, then times the two batches in alternating
 * order and keeps per-call times by round. The ratios are formed round by round from those pairs,
 * and spreadOf sums up any such list of figures by its quartiles and extremes.
 */
#include "frame/Alternation.h"

#include <algorithm>
#include <cmath>

namespace vybench {
namespace {

using Clock = std::chrono::steady_clock;

// The clock is read only around the whole batch, so its own cost is shared among the calls.
double nanosecondsOf(const Work& work, std::size_t calls) {
    const auto start = Clock::now();
    work.repeat(calls);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

/// How many calls fill a batch: grown from one until a batch lasts long enough, which also warms
/// the work up.
std::size_t callsPerBatch(const Work& work, const Schedule& schedule) {
    // A batch time of zero ends the loop at once with one call.
    const double wanted = std::chrono::duration<double, std::nano>(schedule.batch).count();
    std::size_t calls = 1;
    for (double took = nanosecondsOf(work, calls); took < wanted;
         took = nanosecondsOf(work, calls)) {
        // Aims 20% past the goal, within 2 to 100 times. For 4 ms and a call of 1,000 ns, the
        // first factor is cut from 4,800 to 100; 100 calls take 100,000 ns, the next factor is 48,
        // and 4,800 calls last about 4.8 ms. Growing at least twofold keeps the loop from
        // creeping.
        const double factor = took > 0 ? std::clamp(1.2 * wanted / took, 2.0, 100.0) : 100.0;
        calls = static_cast<std::size_t>(std::ceil(static_cast<double>(calls) * factor));
    }
    return calls;
}

}  // namespace

std::vector<double> Pairing::ratios() const {
    std::vector<double> ratios(workNanoseconds.size());
    // Relies on both lists having the same length, which alternate ensures by adding to them
    // together.
    std::transform(workNanoseconds.begin(), workNanoseconds.end(), baselineNanoseconds.begin(),
                   ratios.begin(), std::divides<>());
    return ratios;
}

Pairing alternate(const Work& work, const Work& baseline, const Schedule& schedule) {
    const std::size_t workCalls = callsPerBatch(work, schedule);
    const std::size_t baselineCalls = callsPerBatch(baseline, schedule);
    const auto perCall = [](const Work& timed, std::size_t calls) {
        return nanosecondsOf(timed, calls) / static_cast<double>(calls);
    };

    Pairing pairing;
    // The bound is inclusive because round 0 is dropped below: 41 rounds run 42 times.
    for (std::size_t round = 0; round <= schedule.rounds; ++round) {
        double workTime, baselineTime;
        if (round % 2 == 0) {
            workTime = perCall(work, workCalls);
            baselineTime = perCall(baseline, baselineCalls);
        } else {
            baselineTime = perCall(baseline, baselineCalls);
            workTime = perCall(work, workCalls);
        }
        if (round == 0) continue;
        pairing.workNanoseconds.push_back(workTime);
        pairing.baselineNanoseconds.push_back(baselineTime);
    }
    return pairing;
}

Spread spreadOf(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    // Between the two nearest ranks, as most statistics tools interpolate.
    const auto quantile = [&](double share) {
        // For 1, 2, 3, 4 and a share of 0.25 the rank is 0.75, which gives 1 + 0.75 * (2 - 1) =
        // 1.75. An empty list would wrap the subtraction.
        const double rank = share * static_cast<double>(figures.size() - 1);
        const auto below = static_cast<std::size_t>(rank);
        // Stays on the last figure when there is none above, as with a single figure.
        const std::size_t above = std::min(below + 1, figures.size() - 1);
        return figures[below] +
               (rank - static_cast<double>(below)) * (figures[above] - figures[below]);
    };
    return {quantile(0.5), quantile(0.25), quantile(0.75), figures.front(), figures.back()};
}

}  // namespace vybench
