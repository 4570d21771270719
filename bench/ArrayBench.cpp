#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "vydatatypes/core/MinMaxArrayBase.h"

#include "frame/Fixtures.h"

using namespace vybench;
using graphics::datatype::ArrayBase;
using graphics::datatype::MinMaxArrayBase;

namespace {

void compareEquality(const std::string& size, const Array& first, Target target) {
    const Array second = matrix::detail::do_deep_copy(first.get());
    const auto compareValues = [a = ArrayBase(first.get()), b = ArrayBase(second.get())] {
        return a == b;
    };
    const auto compareBytes = [=] {
        const auto a = elementsOf<double>(first), b = elementsOf<double>(second);
        return std::memcmp(a.data(), b.data(), a.size_bytes());
    };
    compare("equality of " + size + " doubles", compareValues, {"memcmp", compareBytes}, target);
}

void compareExtremes(const std::string& size, const std::vector<Array>& arrays,
                     std::optional<double> readRatio = std::nullopt) {
    const Work scanNewValue = inTurns(arrays, [](const Array& array) {
        double min, max;
        MinMaxArrayBase(array.get()).getMinMax(min, max, false);
        return max - min;
    });
    const Work scanPlainly = inTurns(arrays, [](const Array& array) {
        const auto elements = elementsOf<double>(array);
        const auto [min, max] = std::minmax_element(elements.begin(), elements.end());
        return *max - *min;
    });
    const std::string name = "minimum and maximum of " + size + " doubles";
    compare(name, scanNewValue, {"std::minmax_element", scanPlainly}, {.ratio = 1.0 / 6});
    if (readRatio) compare(name, scanNewValue, oneRead(arrays), {.ratio = *readRatio});
}

/// Arrays of random doubles, together small enough for a core's own cache, without one byte value
/// so that `oneRead` reads them whole.
std::vector<Array> manyArrays(std::size_t count, std::size_t size) {
    std::vector<Array> arrays;
    for (unsigned seed = 0; seed < count; ++seed) {
        arrays.push_back(randomDoubles(size, 1, seed, 0x5a));
    }
    return arrays;
}

}  // namespace

VY_BENCHMARKS {
    const Array small = randomDoubles(10'000), large = randomDoubles(10'000'000);
    compareEquality("10,000", small, {.ratio = 3, .allocations = 0});
    compareEquality("10,000,000", large, {.ratio = 0.5});

    // A value is scanned once. Given one short array over and over, the processor would learn every
    // branch of the baseline by heart.
    compareExtremes("1,000", manyArrays(64, 1'000), 4);
    compareExtremes("10,000", manyArrays(16, 10'000), 1.5);
    compareExtremes("10,000,000", {large});
}
