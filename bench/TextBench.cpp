#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/Fixtures.h"

using namespace vybench;

namespace {

/// The least that turning numbers into a padded char matrix of their texts can cost.
qaArray_tag* printedRows(const Array& numbers) {
    std::vector<std::string> texts;
    std::size_t width = 0;
    for (const double number : elementsOf<double>(numbers)) {
        char buffer[50];
        texts.emplace_back(buffer, std::snprintf(buffer, sizeof buffer, "%g", number));
        width = std::max(width, texts.back().size());
    }
    qaArray_tag* rows = qaCreateNumericMatrix(texts.size(), width, qaCHAR_CLASS, qaREAL);
    auto* next = static_cast<char16_t*>(qaGetWritableData(rows));
    for (std::size_t column = 0; column < width; ++column) {
        for (const std::string& text : texts) *next++ = column < text.size() ? text[column] : u' ';
    }
    return rows;
}

}  // namespace

VY_BENCHMARKS {
    const Type numericOrString("NumericOrString");
    const Array numbers = randomDoubles(1, 10'000);
    compare("10,000 numbers to a NumericOrString, then destroyed",
            [=] { numericOrString.fromArray(numbers); },
            {"snprintf into a char matrix", [=] { matrix::destroyArray(printedRows(numbers)); }},
            {.ratio = 3});
}
