#include <algorithm>
#include <cstring>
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

/// The arrays are scanned in turn.
Work extremes(const std::vector<Array>& arrays) {
    return [arrays, turn = std::size_t{0}]() mutable {
        double min, max;
        MinMaxArrayBase(arrays[turn++ % arrays.size()].get()).getMinMax(min, max, false);
        return max - min;
    };
}

std::string extremesOf(const std::string& size) {
    return "minimum and maximum of " + size + " doubles";
}

void compareExtremes(const std::string& size, const std::vector<Array>& arrays) {
    const auto scanPlainly = [arrays, turn = std::size_t{0}]() mutable {
        const auto elements = elementsOf<double>(arrays[turn++ % arrays.size()]);
        const auto [min, max] = std::minmax_element(elements.begin(), elements.end());
        return *max - *min;
    };
    compare(extremesOf(size), extremes(arrays), {"std::minmax_element", scanPlainly},
            {.ratio = 1.0 / 6});
}

/// One array over and over, as the read has no branch to learn. It lacks a byte value, so that the
/// read takes in all of it.
void compareExtremesWithOneRead(const std::string& size, std::size_t count, double ratio) {
    const Array same = randomDoubles(count, 1, 0, 0x5a);
    compare(extremesOf(size), extremes({same}), oneRead(same), {.ratio = ratio});
}

}  // namespace

VY_BENCHMARKS {
    const Array small = randomDoubles(10'000), large = randomDoubles(10'000'000);
    compareEquality("10,000", small, {.ratio = 3, .allocations = 0});
    compareEquality("10,000,000", large, {.ratio = 0.5});

    // A value is scanned once. Given one short array over and over, the processor would learn every
    // branch of the baseline by heart.
    std::vector<Array> manySmall;
    for (unsigned seed = 0; seed < 64; ++seed) manySmall.push_back(randomDoubles(10'000, 1, seed));
    compareExtremes("10,000", manySmall);
    compareExtremes("10,000,000", {large});

    compareExtremesWithOneRead("1,000", 1'000, 4);
    compareExtremesWithOneRead("10,000", 10'000, 1.5);
}
