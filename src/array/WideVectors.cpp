/*
 * Picks the vector width for the scans as the smaller of what the processor supports and a limit
 * that can change at run time.
 */
#include "array/WideVectors.h"

#include <algorithm>
#include <atomic>

namespace graphics::datatype {
namespace {

std::atomic<std::size_t> bytesAllowed{widestBytes};

/// The processor's answers also tell whether the system saves the registers.
std::size_t processorVectorBytes() {
    __builtin_cpu_init();
    // AVX2 is asked first, so AVX-512 counts only together with it.
    if (!__builtin_cpu_supports("avx2")) return narrowBytes;
    return __builtin_cpu_supports("avx512f") ? widestBytes : wideBytes;
}

}  // namespace

std::size_t vectorBytes() {
    static const std::size_t supported = processorVectorBytes();
    return std::min(supported, bytesAllowed.load(std::memory_order_relaxed));
}

void limitVectorBytes(std::size_t bytes) {
    bytesAllowed.store(std::max(bytes, narrowBytes), std::memory_order_relaxed);
}

}  // namespace graphics::datatype
