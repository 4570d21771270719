#include <algorithm>
#include <cstdio>
#include <cstring>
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

/// The least that a comparison of those rows with a copy of them adds: one copy and one memcmp.
bool printedRowsMatchACopy(const Array& numbers) {
    const Array rows = share(printedRows(numbers));
    const auto* characters = static_cast<const char16_t*>(qaGetData(rows.get()));
    const std::vector<char16_t> copy(characters, characters + qaGetNumberOfElements(rows.get()));
    return std::memcmp(characters, copy.data(), copy.size() * sizeof(char16_t)) == 0;
}

}  // namespace

VY_BENCHMARKS {
    const Type numericOrString("NumericOrString");
    const Array numbers = randomDoubles(1, 10'000);
    compare("10,000 numbers to a NumericOrString, then destroyed",
            [=] { numericOrString.fromArray(numbers); },
            {"snprintf into a char matrix", [=] { matrix::destroyArray(printedRows(numbers)); }},
            {.ratio = 3});

    // The comparison reads the value's texts back out of the char matrix that it stores.
    const Type uiNumericOrString("UINumericOrString");
    compare("1-by-10,000 doubles to a UINumericOrString, compared with its copy, then destroyed",
            [=] {
                const ovos::OwnedValue value = uiNumericOrString.fromArray(numbers);
                const ovos::OwnedValue copy(uiNumericOrString.type,
                                            uiNumericOrString.type->copy(value.get()));
                return uiNumericOrString.type->isEqual(value.get(), copy.get());
            },
            {"snprintf into a char matrix, compared with a copy",
             [=] { return printedRowsMatchACopy(numbers); }},
            {.ratio = 2.5});
}
