/*
 * Compares ArrayBase values with operator== and checks the answer for pairs that must be equal,
 * pairs that must not, and long numeric rows where one element decides. The tables of pairs go
 * through equal(), which also tries the reverse order, while the long rows are built by marked().
 * Equality goes by content, with exceptions that the tables spell out: empties of different shape
 * and class match, and NaN does not even match itself. The last two tests cover large arrays and a
 * comparison started inside a cancelled TBB group.
 */
#include <cstddef>
#include <cstdint>
#include <utility>

#include <gtest/gtest.h>
#include <oneapi/tbb/task_group.h>

#include "vydatatypes/core/ArrayBase.h"

#include "support/Arrays.h"

using namespace vytest;
using graphics::datatype::ArrayBase;

namespace {

// Compares in both orders, so an asymmetric result fails here even when the returned answer is the
// one the caller wanted.
bool equal(const Array& first, const Array& second) {
    const bool answer = ArrayBase(first) == ArrayBase(second);
    EXPECT_EQ(ArrayBase(second) == ArrayBase(first), answer) << first << " and " << second;
    return answer;
}

/// A row of zeros but for one element.
Array marked(qaClassID classId, std::size_t count, std::size_t index, double mark = 1) {
    // The write below sets a single element and relies on the new matrix being zero elsewhere.
    // index must be less than count, as nothing checks it, and a NaN mark makes sense for double
    // and single only, because an integer cannot hold it.
    matrix::ArrayPtr array(qaCreateNumericMatrix(1, count, classId, qaREAL));
    matrix::visitDataClass(classId, [&]<class T>(std::type_identity<T>) {
        static_cast<T*>(qaGetWritableData(array.get()))[index] = static_cast<T>(mark);
    });
    return array;
}

TEST(ArrayEquality, EqualPairs) {
    // One object and one handle serve both sides of their pairs. Two made separately would differ,
    // as the table of unequal pairs shows.
    const Array thing = object(), function = functionHandle("f");
    // A 0x3 double equals a 3x0 single, and missing equals missing. Inside a cell, a sparse matrix
    // equals the full one with the same elements, and a structure's fields may come in another
    // order.
    const std::pair<Array, Array> cases[] = {
        {zeros({0, 3}), zeros({3, 0}, qaSINGLE_CLASS)},
        {chars(""), zeros({0, 1}, qaCELL_CLASS)},
        {row({0.0, 2}), row({-0.0, 2})},
        {complex({{1, 2}, {3, 4}}), complex({{1, 2}, {3, 4}})},
        {chars("ab"), chars("ab")},
        {strings({"a", missing}), strings({"a", missing})},
        {cell({nullptr, cell({chars("a")})}), cell({nullptr, cell({chars("a")})})},
        {cell({sparse(row({0, 5}))}), cell({row({0, 5})})},
        {cell({hugeSparse(1'000'000, 1000, {{7, 8, 9}})}),
         cell({hugeSparse(1'000'000, 1000, {{7, 8, 9}})})},
        {structure({{"a", scalar(1)}, {"b", nullptr}}),
         structure({{"b", nullptr}, {"a", scalar(1)}})},
        {thing, thing},
        {function, function},
    };
    for (const auto& [first, second] : cases) {
        EXPECT_TRUE(equal(first, second)) << first << " and " << second;
    }
}

TEST(ArrayEquality, UnequalPairs) {
    // The same value stands on both sides of the first two pairs, so taking a value as equal to
    // itself without looking for NaN would fail, also for a NaN in a sparse matrix within a cell.
    const Array nan = scalar(NaN), nestedNan = cell({sparse(nan)});
    // The near misses matter here: 1x2x3 and 1x6 hold the same six zeros, 97 is the code of 'a',
    // an empty string is not a missing one, and a null cell element is not a 0x0 matrix.
    const std::pair<Array, Array> cases[] = {
        {nan, nan},
        {nestedNan, nestedNan},
        {zeros({0, 0}), scalar(0)},
        {zeros({2, 3}), zeros({3, 2})},
        {zeros({1, 2, 3}), zeros({1, 6})},
        {row<std::int8_t>({1}), row<std::uint8_t>({1})},
        {complex({{1, 0}}), scalar(1)},
        {complex({{1, 2}, {3, 4}}), complex({{1, 2}, {3, 5}})},
        {scalar(97), chars("a")},
        {chars("ab"), chars("ac")},
        {strings({"a"}), chars("a")},
        {strings({"a", ""}), strings({"a", missing})},
        {cell({nullptr}), cell({zeros({0, 0})})},
        {cell({scalar(1), cell({scalar(2)})}), cell({scalar(1), cell({scalar(3)})})},
        {cell({sparse(row({0, 5}))}), cell({sparse(row({5, 0}))})},
        {cell({sparse(row({0, 5}))}), cell({row({5, 0})})},
        {cell({sparse(complex({{1, 2}}))}), cell({sparse(complex({{1, 3}}))})},
        {structure({{"a", scalar(1)}}), structure({{"a", scalar(2)}})},
        {structure({{"a", scalar(1)}}), structure({{"b", scalar(1)}})},
        {structure(), structure({{"a", scalar(1)}})},
        {object(), object()},
        {strings({"a"}), object()},
        {functionHandle("f"), functionHandle("f")},
    };
    for (const auto& [first, second] : cases) {
        EXPECT_FALSE(equal(first, second)) << first << " and " << second;
    }
}

TEST(ArrayEquality, EveryPositionOfABlockAndOfTheRestCounts) {
    // 135 is 2 * 64 + 7, so blocks of 8, 16, 32 or 64 elements leave a rest of seven.
    constexpr std::size_t count = 135;
    for (const qaClassID classId : {qaDOUBLE_CLASS, qaSINGLE_CLASS}) {
        const Array plain = zeros({1, count}, classId);
        for (std::size_t i = 0; i < count; ++i) {
            const Array nan = marked(classId, count, i, NaN);
            // Comparing bytes would get the next two checks wrong: a NaN has the same bits as
            // itself, and -0.0 differs from 0.0 in its sign bit.
            EXPECT_FALSE(equal(plain, marked(classId, count, i))) << i;
            EXPECT_FALSE(equal(nan, nan)) << i;
            EXPECT_TRUE(equal(plain, marked(classId, count, i, -0.0))) << i;
        }
    }
}

TEST(ArrayEquality, SameAnswersOnBothSidesOfTheParallelThresholds) {
    const std::pair<qaClassID, std::size_t> thresholds[] = {
        {qaLOGICAL_CLASS, 7'000'000}, {qaINT16_CLASS, 300'000}, {qaUINT32_CLASS, 40'000},
        {qaINT64_CLASS, 20'000},      {qaSINGLE_CLASS, 20'000}, {qaDOUBLE_CLASS, 20'000},
    };
    for (const auto& [classId, threshold] : thresholds) {
        for (const std::size_t count : {threshold - 1, threshold}) {
            // For 20,000 elements the mark stands at 0, 10,000 and 19,999, so a part of the row
            // that went unread would show.
            for (const std::size_t i : {std::size_t{0}, count / 2, count - 1}) {
                const ArrayBase value(marked(classId, count, i));
                EXPECT_TRUE(value == ArrayBase(marked(classId, count, i))) << classId << ' ' << i;
                EXPECT_FALSE(value == ArrayBase(zeros({1, count}, classId))) << classId << ' ' << i;
            }
        }
    }
}

TEST(ArrayEquality, ACancelledEnclosingGroupDoesNotChangeTheAnswer) {
    const ArrayBase first(zeros({1, 100'000})), second(zeros({1, 100'000}));
    bool answer = false;
    tbb::task_group group;
    // TBB passes cancellation down to groups nested in a cancelled one, so a comparison that split
    // its work within this context could stop early. 100,000 doubles are above the 20,000 used as
    // a threshold in the test before, and answer starts as false so that a skipped comparison
    // fails.
    group.run_and_wait([&] {
        group.cancel();
        answer = first == second;
    });
    EXPECT_TRUE(answer);
}

}  // namespace
