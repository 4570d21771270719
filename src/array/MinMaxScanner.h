#pragma once

#include <limits>

#include "vyhost/array/Array.h"

namespace graphics::datatype {

/// One pass over an array for its least and greatest finite element. Allocates nothing.
struct MinMaxScanner {
    /// Reads the real parts of a full numeric or logical array that is not empty.
    void read(const qaArray_tag* array);
    /// If so, the extremes mean nothing.
    bool hasStopped() const { return stopAtNonFinite && !allFinite; }

    bool stopAtNonFinite = false;
    /// Of equal elements the first met stays, which shows with zeros of opposite sign.
    double scanMin = std::numeric_limits<double>::infinity();
    double scanMax = -std::numeric_limits<double>::infinity();
    bool allFinite = true;
};

}  // namespace graphics::datatype
