#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "frame/Comparison.h"

namespace vybench {

struct Schedule {
    /// Rounds that count, after one that warms both up and is dropped.
    std::size_t rounds = 41;
    /// The least time of one batch of calls; nothing means batches of one call.
    std::chrono::duration<double> batch{0.004};
};

/// Per-call times of a work and its baseline, one of each per round.
struct Pairing {
    std::vector<double> workNanoseconds;
    std::vector<double> baselineNanoseconds;

    /// The work's time over the baseline's, within each round.
    std::vector<double> ratios() const;
};

/// Times the two in batches that take turns, the baseline first in every other round. A machine
/// that slows down for a while slows both sides of a round alike, so only a round's ratio is used.
Pairing alternate(const Work& work, const Work& baseline, const Schedule& schedule);

/// The middle and the reach of a set of figures.
struct Spread {
    double median;
    double lowerQuartile;
    double upperQuartile;
    double least;
    double most;
};

/// Of a set that is not empty.
Spread spreadOf(std::vector<double> figures);

}  // namespace vybench
