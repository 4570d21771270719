#include "frame/Processor.h"

#include <fstream>
#include <string_view>
#include <thread>

namespace vybench {
namespace {

std::string modelName() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    constexpr std::string_view key = "model name";
    for (std::string line; std::getline(cpuinfo, line);) {
        const auto colon = line.find(':');
        if (line.starts_with(key) && colon != line.npos && colon + 2 <= line.size())
            return line.substr(colon + 2);
    }
    return "an unnamed processor";
}

/// As the library chooses its scans: AVX-512 where its foundation is, else AVX2, else SSE2.
const char* vectorWidth() {
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx2"))
        return "vectors of 512 bits (AVX-512)";
    if (__builtin_cpu_supports("avx2")) return "vectors of 256 bits (AVX2)";
    return "vectors of 128 bits (SSE2)";
}

}  // namespace

std::string processorText() {
    return modelName() + ", " + std::to_string(std::thread::hardware_concurrency()) +
           " logical processors, " + vectorWidth();
}

}  // namespace vybench
