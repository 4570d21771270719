#include "array/WideVectors.h"

#include <atomic>

namespace graphics::datatype {
namespace {

std::atomic<bool> wideAllowed{true};

bool processorHasWideVectors() {
    // Also tells whether the system saves the wide registers.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

}  // namespace

bool wideVectors() {
    static const bool supported = processorHasWideVectors();
    return supported && wideAllowed.load(std::memory_order_relaxed);
}

void allowWideVectors(bool allowed) { wideAllowed.store(allowed, std::memory_order_relaxed); }

}  // namespace graphics::datatype
