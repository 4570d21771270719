#pragma once

#include <string>
#include <vector>

#include "support/Arrays.h"

/// The inputs that every type is tried with. What the fuzzer finds is added here.
namespace vytest {

std::vector<Array> hostileArrays();
std::vector<std::string> hostileTexts();

}  // namespace vytest
