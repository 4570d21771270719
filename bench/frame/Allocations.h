#pragma once

#include <cstddef>
#include <functional>

namespace vybench {

struct Allocations {
    std::size_t count = 0;
    std::size_t bytes = 0;
};

/// What all threads ask of the run-time heap during the call, through `new` or the C functions.
Allocations allocationsOf(const std::function<void()>& call);

}  // namespace vybench
