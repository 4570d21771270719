/*
 * Runs the scans for face indices and for extremes with vectors limited to 16, 32 and 64 bytes and
 * checks that the width does not change the answer. rowsWithOneOf() builds rows whose lengths and
 * special elements reach the different parts of a scan. Face lists are checked against
 * faceVerdict(), a plain loop that serves as the reference, while extremes are only compared with
 * the 16-byte answer. limitVectorBytes() sets the width before an array is read, and the loops end
 * on 64, which is the limit they leave behind.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vydatatypes/core/MinMaxArrayBase.h"
#include "vydatatypes/core/PlainText.h"

#include "array/WideVectors.h"
#include "support/Arrays.h"
#include "support/Types.h"

using namespace vytest;
using graphics::datatype::formatNumber;
using graphics::datatype::limitVectorBytes;
using graphics::datatype::MinMaxArrayBase;

namespace {

/// The widths of vector that the scans use, where the processor has them.
constexpr std::size_t vectorBytes[] = {16, 32, 64};
/// Bytes in the widest vector, and in the blocks of them that a scan tests at once.
constexpr std::size_t widestBytes = 64, blockBytes = 64 * 4 * widestBytes;

/// Rows of every length up to past four vectors, some longer ones that end in each part of a
/// vector, and some past one and two blocks, each with one `special` element at the start, in the
/// middle or at the end of `filler`.
template <class T>
std::vector<Array> rowsWithOneOf(const std::vector<T>& specials, T filler) {
    // For double this is 8 lanes and a block of 2048 elements; for int8 it is 64 lanes and 16,384
    // elements.
    constexpr std::size_t lanes = widestBytes / sizeof(T), block = blockBytes / sizeof(T);
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length <= 4 * lanes + 1; ++length) lengths.push_back(length);
    // The step is not a multiple of the lanes, so the ends fall at different places in a vector.
    // For double the lengths are 35, 40, 45, 50, 55 and 60, which leave 3, 0, 5, 2, 7 and 4
    // elements after the last full vector.
    for (std::size_t length = 4 * lanes + 3; length < 8 * lanes; length += lanes / 2 + 1) {
        lengths.push_back(length);
    }
    // For double these are 2047, 2049 and 4133: just short of a block, just past one, and two
    // blocks followed by four vectors and five elements.
    for (const std::size_t length : {block - 1, block + 1, 2 * block + 4 * lanes + 5}) {
        lengths.push_back(length);
    }
    std::vector<Array> rows;
    for (const std::size_t length : lengths) {
        std::vector<T> elements(length, filler);
        rows.push_back(row<T>(elements));
        for (const T special : specials) {
            for (const std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
                // For length 0 the expression length - 1 wraps to the largest size_t, and the
                // other two positions are 0, so this skips all three before anything is written.
                if (at >= length) continue;
                std::vector<T> changed = elements;
                changed[at] = special;
                rows.push_back(row<T>(changed));
            }
        }
    }
    return rows;
}

/// Each array's answer in vectors of every width that the processor has.
void expectTheSameInEveryWidth(const std::vector<Array>& arrays,
                               const std::function<std::string(const Array&)>& answer) {
    for (const Array& array : arrays) {
        limitVectorBytes(16);
        // The narrowest width is the yardstick. This shows that the widths agree, not that the
        // shared answer is right, which the tests with written expectations cover.
        const std::string narrow = answer(array);
        for (const std::size_t bytes : vectorBytes) {
            limitVectorBytes(bytes);
            ASSERT_EQ(answer(array), narrow) << describe(array) << " in " << bytes << " bytes";
        }
    }
}

/// What a face list is refused for, from the plain definition of its rule, element by element.
template <class T>
std::string faceVerdict(const std::vector<T>& elements) {
    const auto whole = [](T x) {
        // An integer type passes at any size, so INT64_MAX is accepted as a face index and only
        // values below 1 are refused.
        if constexpr (std::is_integral_v<T>) {
            return true;
        } else {
            // As a float, INT32_MAX rounds up to 2147483648, so that value is in range for singles
            // but out of range for doubles.
            const bool inRange = x >= static_cast<T>(INT32_MIN) && x <= static_cast<T>(INT32_MAX);
            // NaN passes as whole, and since NaN < 1 is false it does not count as below one
            // either.
            return std::isnan(x) || (inRange && std::trunc(x) == x);
        }
    };
    // Only remembered, not returned at once, because a later element that is not whole takes
    // precedence: {0, 0.5} gives ":PatchFacesType", while {0, 7} gives ":PatchFacesRange".
    bool belowOne = false;
    for (const T x : elements) {
        if (!whole(x)) return ":PatchFacesType";
        belowOne = belowOne || x < 1;
    }
    return belowOne ? ":PatchFacesRange" : "accepted";
}

/// Among indices, and among numbers below one, which a number that is no index must outweigh
/// wherever it stands.
template <class T>
void expectFacesJudgedAlike(const std::vector<T>& specials) {
    const Type faces("PatchFaces");
    const auto verdict = [&](const Array& array) {
        // The answer is text. Cutting it at the last ":PatchFaces" leaves just the ending that
        // faceVerdict() returns, and text without it counts as accepted.
        const std::string answer = faces.arrayToArray(array.get());
        const std::size_t error = answer.rfind(":PatchFaces");
        return error == std::string::npos ? "accepted" : answer.substr(error);
    };
    // 7 is a valid index, so here the special element alone decides the verdict. In the rows of
    // zeros added next, the range error is already due and a special such as 0.5 has to override
    // it.
    std::vector<Array> rows = rowsWithOneOf<T>(specials, 7);
    for (Array& array : rowsWithOneOf<T>(specials, 0)) rows.push_back(std::move(array));
    for (const Array& array : rows) {
        const auto* data = static_cast<const T*>(qaGetData(array.get()));
        const std::vector<T> elements(data, data + qaGetNumberOfElements(array.get()));
        for (const std::size_t bytes : vectorBytes) {
            limitVectorBytes(bytes);
            ASSERT_EQ(verdict(array), faceVerdict(elements))
                << describe(array) << " in " << bytes << " bytes";
        }
    }
}

TEST(WideVectors, FaceIndicesAreJudgedAlikeInEveryWidth) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    // 2147483647 and -2147483648 are the last values in range and their neighbours the first
    // outside it. 4.9e-324 is the smallest positive double and not whole, and 4503599627370497 is
    // 2^52 + 1, whole but far too large.
    const std::vector<double> doubles = {NaN,
                                         -NaN,
                                         0.0,
                                         -0.0,
                                         1,
                                         Inf,
                                         -Inf,
                                         0.5,
                                         -1.5,
                                         2147483647.0,
                                         2147483648.0,
                                         -2147483648.0,
                                         -2147483649.0,
                                         1e300,
                                         4.9e-324,
                                         4503599627370497.0};
    expectFacesJudgedAlike(doubles);
    std::vector<float> singles;
    for (const double x : doubles) singles.push_back(static_cast<float>(x));
    // 8388609 is 2^23 + 1, from where singles have no fractions left. 2147483904 is the next
    // single above 2^31 and so the first that is too large.
    singles.insert(singles.end(), {8388609.f, 2147483904.f, 0.75f});
    expectFacesJudgedAlike(singles);
    expectFacesJudgedAlike<std::int8_t>({0, 1, -1, INT8_MIN, INT8_MAX});
    expectFacesJudgedAlike<std::uint8_t>({0, 1, UINT8_MAX});
    expectFacesJudgedAlike<std::int16_t>({0, -1, INT16_MIN});
    expectFacesJudgedAlike<std::uint16_t>({0, UINT16_MAX});
    expectFacesJudgedAlike<std::int32_t>({0, -1, INT32_MIN, INT32_MAX});
    expectFacesJudgedAlike<std::uint32_t>({0, UINT32_MAX});
    expectFacesJudgedAlike<std::int64_t>({0, -1, INT64_MIN, INT64_MAX});
    expectFacesJudgedAlike<std::uint64_t>({0, UINT64_MAX});
}

/// As text, which tells the signs of zero and of NaN apart.
std::string extremes(const Array& array) {
    std::string text;
    // Each request gets a new MinMaxArrayBase, as a cached complete scan would otherwise answer
    // the stopping one. Joining both results and hasFinite() in one text lets a single comparison
    // cover them.
    for (const bool stopAtNonFinite : {false, true}) {
        double min = 42, max = 42;
        MinMaxArrayBase(array).getMinMax(min, max, stopAtNonFinite);
        text += formatNumber(min) + ' ' + formatNumber(max) + ' ';
    }
    return text + (MinMaxArrayBase(array).hasFinite() ? "finite" : "not finite");
}

TEST(WideVectors, ExtremesAreTheSameInEveryWidth) {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> doubles = {NaN, -0.0, 0.0, Inf, -Inf, -3, 1e300, -1e300, 4.9e-324};
    // With a filler of 0.0, one -0.0 at the start, middle or end tests which zero gives the sign,
    // something that lanes working side by side could easily mix up. The next line does the same
    // with the signs exchanged.
    expectTheSameInEveryWidth(rowsWithOneOf<double>(doubles, 0.0), extremes);
    expectTheSameInEveryWidth(rowsWithOneOf<double>(doubles, -0.0), extremes);
    expectTheSameInEveryWidth(rowsWithOneOf<double>(doubles, 2), extremes);
    std::vector<float> singles;
    for (const double x : doubles) singles.push_back(static_cast<float>(x));
    singles.push_back(3e38f);  // Sums of these overflow.
    expectTheSameInEveryWidth(rowsWithOneOf<float>(singles, -0.f), extremes);
    expectTheSameInEveryWidth(rowsWithOneOf<float>(singles, 3e38f), extremes);
    expectTheSameInEveryWidth(rowsWithOneOf<std::int8_t>({INT8_MIN, INT8_MAX, 0}, 5), extremes);
    expectTheSameInEveryWidth(rowsWithOneOf<std::uint16_t>({0, UINT16_MAX}, 5), extremes);
    expectTheSameInEveryWidth(rowsWithOneOf<std::int32_t>({INT32_MIN, -1}, 5), extremes);
    expectTheSameInEveryWidth(rowsWithOneOf<std::uint64_t>({0, UINT64_MAX}, 5), extremes);
    expectTheSameInEveryWidth(rowsWithOneOf<std::int64_t>({INT64_MIN, INT64_MAX}, 5), extremes);
    expectTheSameInEveryWidth(rowsWithOneOf<bool>({true}, false), extremes);
}

}  // namespace
