/*
 * Checks the smallest and largest finite element that MinMaxArrayBase reports, its hasFinite()
 * answer, and the cache that keeps a finished scan. extremes() turns a result into text, and
 * tables of arrays are run through it with and without stopping at the first element that is not
 * finite. Longer rows move two special elements about to show that position does not matter except
 * for which of two zeros comes first. The last tests follow the cache through copies, swaps,
 * assignments and several threads.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "vydatatypes/core/MinMaxArrayBase.h"
#include "vydatatypes/core/PlainText.h"

#include "support/Arrays.h"

using namespace vytest;
using graphics::datatype::formatNumber;
using graphics::datatype::MinMaxArrayBase;

namespace {

// Names the flag where extremes() is called.
constexpr bool stopping = true;

/// As text, which tells the signs of zero and of NaN apart.
std::string extremes(const MinMaxArrayBase& value, bool stopAtNonFinite = false) {
    // 42 is no expected extreme in this file, so outputs that were left unwritten show up in the
    // text.
    double min = 42, max = 42;
    value.getMinMax(min, max, stopAtNonFinite);
    return formatNumber(min) + ' ' + formatNumber(max);
}

TEST(MinMax, ExtremesOfTheFiniteElements) {
    // NaN and infinities are skipped, and if nothing finite remains the answer is "inf -inf". Null
    // and empty arrays give NaN yet count as finite. Of two equal zeros the earlier gives its sign
    // to both extremes. Only real parts count for complex input, so the NaN in an imaginary part
    // is ignored, and text and cells give "0 0".
    const struct {
        Array array;
        std::string expected;
        bool finite = true;
    } cases[] = {
        {nullptr, "-nan -nan"},
        {zeros({0, 3}), "-nan -nan"},
        {row({2, NaN, 1, Inf, 3}), "1 3", false},
        {row({Inf, -Inf, NaN}), "inf -inf", false},
        {row<float>({2, -std::numeric_limits<float>::infinity()}), "2 2", false},
        {row({-0.0, 0.0}), "-0 -0"},
        {row({0.0, -0.0}), "0 0"},
        {row<std::int8_t>({0, 127, -128}), "-128 127"},
        {row<std::uint64_t>({UINT64_MAX, 1}), "1 1.84467e+19"},
        {logical({true, false}), "0 1"},
        {sparse(row({0, 5})), "0 5"},
        {complex({{1, NaN}, {2, -9}, {3, 9}}), "1 3"},
        {chars(""), "0 0"},
        {cell({scalar(NaN)}), "0 0"},
    };
    for (const auto& [array, expected, finite] : cases) {
        SCOPED_TRACE(describe(array));
        // A new MinMaxArrayBase for each check keeps one scan's cached result from answering the
        // next.
        EXPECT_EQ(extremes(MinMaxArrayBase(array)), expected);
        EXPECT_EQ(extremes(MinMaxArrayBase(array), stopping), finite ? expected : "-nan -nan");
        EXPECT_EQ(MinMaxArrayBase(array).hasFinite(), finite);
    }
}

TEST(MinMax, LongArraysGiveTheSameWhereverTheElementsLie) {
    const struct {
        // The row is all filler except for first, which stands at i, and second, which stands at
        // j.
        double filler, first, second;
        std::string expected;
        bool finite = true;
    } cases[] = {
        {1, 5, -5, "-5 5"},        {1, 0.0, -0.0, "0 1"},
        {1, -0.0, 0.0, "-0 1"},    {-1, 0.0, -0.0, "-1 0"},
        {-1, -0.0, 0.0, "-1 -0"},  {1, -5, NaN, "-5 1", false},
        {1, NaN, 5, "1 5", false}, {1, Inf, -Inf, "1 1", false},
        {3e38, 1, 2, "1 3e+38"},  // As singles these overflow when added up.
    };
    constexpr std::size_t count = 2100;
    for (const auto& [filler, first, second, expected, finite] : cases) {
        // i takes 0 to 17 one by one, then 520, 1023, 1526 and 2029.
        for (std::size_t i = 0; i + 1 < count; i += i < 17 ? 1 : 503) {
            // j stays above i and below count: the largest i is 2029, which gives 2030, 2036, 2040
            // and 2099. The rows with two zeros need that order, since the earlier zero decides
            // the sign.
            for (const std::size_t j : {i + 1, i + 7, count - 60, count - 1}) {
                std::vector<double> elements(count, filler);
                elements[i] = first;
                elements[j] = second;
                const Array doubles = row(elements);
                for (const Array& array : {doubles, cast(doubles, qaSINGLE_CLASS)}) {
                    const MinMaxArrayBase value(array);
                    ASSERT_EQ(value.hasFinite(), finite) << expected << ": " << i << ' ' << j;
                    ASSERT_EQ(extremes(value), expected) << i << ' ' << j;
                }
            }
        }
    }
}

// Past a million elements the array is read in pieces side by side; their order still decides.
TEST(MinMax, VeryLongArraysGiveTheSameAsShortOnes) {
    // With pieces of 262,144 elements this count makes four full ones and a rest of 151,431. The
    // positions piece - 1 and piece are therefore neighbours on two sides of a border.
    constexpr std::size_t count = 1'200'007, piece = 1 << 18;
    const struct {
        std::size_t i, j;
        double first, second;
        std::string expected;
        // alsoAsIntegers is set only for rows that an int32 can hold unchanged, so not for those
        // with NaN, an infinity or a signed zero.
        bool finite = true, alsoAsIntegers = false;
    } cases[] = {
        {piece - 1, piece, -0.0, 0.0, "-0 1"},
        {piece - 1, piece, 0.0, -0.0, "0 1"},
        {3, count - 1, 7, -7, "-7 7", true, true},
        {piece, count - 1, -7, 9, "-7 9", true, true},
        {2 * piece, 4 * piece + 5, NaN, -3, "-3 1", false},
        {count - 2, count - 1, Inf, 2, "1 2", false},
    };
    for (const auto& [i, j, first, second, expected, finite, alsoAsIntegers] : cases) {
        std::vector<double> elements(count, 1);
        elements[i] = first;
        elements[j] = second;
        const Array doubles = row(elements);
        for (const Array& array : {doubles, cast(doubles, qaINT32_CLASS)}) {
            if (!alsoAsIntegers && qaGetClassID(array) == qaINT32_CLASS) continue;
            const MinMaxArrayBase value(array);
            // The stopping request must come first. After the complete scan on the next line the
            // cache would answer it with numbers, and the rows that are not finite would fail.
            EXPECT_EQ(extremes(value, stopping), finite ? expected : "-nan -nan") << i << ' ' << j;
            EXPECT_EQ(extremes(value), expected) << i << ' ' << j;
            EXPECT_EQ(value.hasFinite(), finite);
        }
    }
}

// A stopping request shows the cache: only after a complete scan does it give numbers.
TEST(MinMax, TheCacheTravelsWithTheArrayAndEndsWithIt) {
    // Makes the base's constructors and swapMinMax usable from the test.
    struct Value : MinMaxArrayBase {
        using MinMaxArrayBase::MinMaxArrayBase;
        using MinMaxArrayBase::swapMinMax;
    };
    // Both arrays hold a NaN, so a stopping request tells a filled cache from an empty one.
    Value value(row({1, NaN, 3})), other(row({4, NaN}));
    EXPECT_EQ(extremes(value, stopping), "-nan -nan");
    EXPECT_EQ(extremes(value), "1 3");
    EXPECT_EQ(extremes(Value(value), stopping), "1 3");

    // Array and cache change places together: other now answers from the scan made for value, and
    // value has to be scanned anew, giving 4 from the array that came from other.
    value.swapMinMax(other);
    EXPECT_EQ(extremes(other, stopping), "1 3");
    EXPECT_EQ(extremes(value, stopping), "-nan -nan");
    EXPECT_EQ(extremes(value), "4 4");

    value = other;
    EXPECT_EQ(extremes(value, stopping), "1 3");
    // The new value has not been scanned, so the "1 3" kept from before must go; likewise setPtr
    // below must drop "5 5".
    value = Value(scalar(5));
    EXPECT_EQ(extremes(value), "5 5");
    value.setPtr(scalar(6));
    EXPECT_EQ(extremes(value), "6 6");
}

TEST(MinMax, OneValueServesManyThreads) {
    for (int round = 0; round < 50; ++round) {
        // A new value in each round lets the four threads meet an unfilled cache again, and copies
        // are taken while other threads may be filling it.
        const MinMaxArrayBase value(row({1, NaN, 3}));
        std::vector<std::thread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                EXPECT_FALSE(value.hasFinite());
                EXPECT_EQ(extremes(MinMaxArrayBase(value)), "1 3");
                EXPECT_EQ(extremes(value), "1 3");
                // Numbers are certain here because this same thread finished a complete scan on
                // the line before.
                EXPECT_EQ(extremes(value, stopping), "1 3");
            });
        }
        // The threads use value by reference, so they must end before the round does.
        for (std::thread& thread : threads) thread.join();
    }
}

}  // namespace
