#pragma once

#include <string>

namespace vybench {

/// The processor the figures were taken on, and the widest vectors that the library's scans use on
/// it, which the rows that scan depend on: "AMD EPYC, 15 logical processors, vectors of
/// 256 bits (AVX2)".
std::string processorText();

}  // namespace vybench
