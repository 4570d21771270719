/*
 * Describes the machine in one line, from the processor's name in /proc/cpuinfo, the count of
 * logical processors and the vector width that the library reports.
 */
#include "frame/Processor.h"

#include <fstream>
#include <string_view>
#include <thread>

#include "array/WideVectors.h"

namespace vybench {
namespace {

std::string modelName() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    constexpr std::string_view key = "model name";
    for (std::string line; std::getline(cpuinfo, line);) {
        const auto colon = line.find(':');
        // The name starts two characters past the colon. A line that ends sooner is passed over,
        // and when no line will do, the fallback below is returned.
        if (line.starts_with(key) && colon != line.npos && colon + 2 <= line.size())
            return line.substr(colon + 2);
    }
    return "an unnamed processor";
}

const char* vectorWidth() {
    using namespace graphics::datatype;
    const std::size_t bytes = vectorBytes();
    if (bytes >= widestBytes) return "vectors of 512 bits (AVX-512)";
    if (bytes >= wideBytes) return "vectors of 256 bits (AVX2)";
    return "vectors of 128 bits (SSE2)";
}

}  // namespace

std::string processorText() {
    return modelName() + ", " + std::to_string(std::thread::hardware_concurrency()) +
           " logical processors, " + vectorWidth();
}

}  // namespace vybench
