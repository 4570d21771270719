/*
 * Checks which arrays and texts the three limits types accept, and in what form they give them
 * back. Limits wants two finite increasing numbers, LimitsWithInfs also lets them be infinite, and
 * LimitsAny takes arrays of other shapes and classes too. Tables pair an input with either the
 * description of the resulting array or the end of an error identifier, which starts with a colon.
 * Further tests cover comparison, copying a pair into a buffer of doubles, and the pair tests
 * behind the predicates.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "vydatatypes/layout/Limits.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::Limits;
using graphics::datatype::LimitsWithInfs;

// This is 2^64 - 1, which a double cannot hold exactly, so a detour through double would show in
// the result.
constexpr std::uint64_t largestUint64 = std::numeric_limits<std::uint64_t>::max();

TEST(Limits, TakesTwoIncreasingFiniteNumbersAsARowOfTheirClass) {
    // Column, 1x1x2 and sparse inputs all come out as a full 1x2 row, and the numeric class is
    // kept. Wrong counts and wrong order share the predicate error, while logical and char fail on
    // their type even with two elements.
    expectArrays("Limits", {
                               {row({0, 1}), "double 1x2 [0 1]"},
                               {column({0, 1}), "double 1x2 [0 1]"},
                               {row<std::int8_t>({-5, 3}), "int8 1x2 [-5 3]"},
                               {row<std::uint64_t>({0, largestUint64}),
                                "uint64 1x2 [0 18446744073709551615]"},
                               {reshaped(row({1, 2}), {1, 1, 2}), "double 1x2 [1 2]"},
                               {sparse(row({1, 2})), "double 1x2 [1 2]"},
                               {row({1, 1}), ":LimitsPredicate"},
                               {row({1, 0}), ":LimitsPredicate"},
                               {row({0, Inf}), ":LimitsPredicate"},
                               {row({-Inf, 0}), ":LimitsPredicate"},
                               {row({NaN, 1}), ":LimitsPredicate"},
                               {row({0, 1, 2}), ":LimitsPredicate"},
                               {zeros({0, 0}), ":LimitsPredicate"},
                               {hugeSparse(), ":LimitsPredicate"},
                               {logical({false, true}), ":LimitsType"},
                               {chars("ab"), ":LimitsType"},
                               {complex({{0, 1}, {1, 0}}), ":Complex"},
                           });
}

TEST(Limits, ReadsTextAndGivesItsDefault) {
    // The text [] is accepted and gives an empty array, although the 0x0 array itself is refused
    // in the test above.
    expectTextsAsArrays("Limits", {{"[0 1]", "double 1x2 [0 1]"},
                                   {"[]", "double 0x0 []"},
                                   {"[1 0]", ":LimitsPredicate"},
                                   {"[1 x]", "NORVIX:datatypes:ParseException"}});
    // The parse error carries the name of the type as its only argument.
    EXPECT_EQ(errorOf([] { Type("Limits").fromText("abc"); }).arguments,
              std::vector<std::string>{"Limits"});
    expectTexts("Limits", {{"[]", "null"}, {nullptr, "null"}});

    const Type limits("Limits");
    const ovos::OvoValue first = limits->getDefaultValue();
    // Two calls must give values that compare equal, here without going through the type's own
    // comparison.
    EXPECT_EQ(first, limits->getDefaultValue());
    EXPECT_EQ(limits.toArray(first), "double 1x2 [0 1]");
}

TEST(Limits, ComparesValuesWithNullOnlyEqualToNull) {
    const Type limits("Limits");
    // The row and the column are both held as the row [0 1], which is why they compare equal
    // below.
    const auto one = limits.fromArray(row({0, 1}));
    const auto same = limits.fromArray(column({0, 1}));
    const auto other = limits.fromArray(row({0, 2}));
    EXPECT_EQ(limits->compare(one.get(), same.get()), ovos::OvoOrderRelation::Equal);
    // Differing limits are unordered, not less or greater, even though [0 1] and [0 2] differ only
    // in their upper end.
    EXPECT_EQ(limits->compare(one.get(), other.get()), ovos::OvoOrderRelation::Unordered);
    EXPECT_FALSE(limits->isEqual(one.get(), nullptr));
    EXPECT_TRUE(limits->isEqual(nullptr, nullptr));
    EXPECT_TRUE(limits->copy(nullptr).isNull());
}

TEST(Limits, GetLimGivesThePairOrLeavesTheBufferAlone) {
    // The values 7 and 8 occur in none of the limits used here, so an untouched buffer can be told
    // from a written one.
    double buffer[] = {7, 8};
    EXPECT_TRUE(getLim(buffer, Limits(row<std::int8_t>({-5, 3}))));
    EXPECT_EQ(buffer[0], -5.0);
    EXPECT_EQ(buffer[1], 3.0);

    buffer[0] = 7, buffer[1] = 8;
    EXPECT_FALSE(getLim(buffer, Limits()));
    // Parsing [] yields an actual Limits object that holds no pair, so it can be dereferenced and
    // then behaves like Limits().
    const auto fromEmptyText = Type("Limits").fromText("[]");
    EXPECT_FALSE(getLim(buffer, *fromEmptyText.as<const Limits>()));
    EXPECT_EQ(buffer[0], 7.0);
    EXPECT_EQ(buffer[1], 8.0);

    EXPECT_TRUE(getLim(buffer, LimitsWithInfs(row({-Inf, 5}))));
    EXPECT_EQ(buffer[0], -Inf);
    EXPECT_EQ(buffer[1], 5.0);
}

TEST(Limits, PairTestsCompareInTheirOwnArithmetic) {
    // Read as signed 64-bit numbers, the second value would be -1 and the pair would seem to
    // decrease. The comparison therefore has to stay unsigned.
    const std::uint64_t unsignedPair[] = {0, largestUint64};
    EXPECT_TRUE(Limits::isIncreasing(unsignedPair, 2));
    // A count other than two fails, even though the two values in memory are in order.
    EXPECT_FALSE(Limits::isIncreasing(unsignedPair, 1));
    // 2^53 and 2^53 + 1 are one double, but two distinct int64 values.
    const std::int64_t close[] = {9007199254740992, 9007199254740993};
    EXPECT_TRUE(Limits::isIncreasing(close, 2));
    // The same float pair separates the two types: infinity fails the finiteness rule of Limits
    // but is a valid upper end for LimitsWithInfs.
    const float infinite[] = {0, std::numeric_limits<float>::infinity()};
    EXPECT_FALSE(Limits::isIncreasing(infinite, 2));
    EXPECT_TRUE(LimitsWithInfs::isIncreasing(infinite, 2));

    boost::exception_ptr error;
    // This form does not throw. It returns false and leaves the error in the second argument, from
    // which the test rethrows it to read the identifier.
    EXPECT_FALSE(Limits::isTwoValuesIncreasing(row({0, 1, 2}), error));
    EXPECT_EQ(errorOf([&] { boost::rethrow_exception(error); }).id,
              "NORVIX:vy:shaped_arrays:LimitsPredicate");
    EXPECT_TRUE(Limits(row({0, 1})).isTwoValuesIncreasing());
    EXPECT_FALSE(Limits().isTwoValuesIncreasing());
}

TEST(LimitsWithInfs, AllowsInfiniteLimitsInOrder) {
    // Order is strict for infinities as well: [-Inf Inf] passes, while two equal infinities fail
    // just as [1 1] does.
    expectArrays("LimitsWithInfs", {
                                       {row({0, Inf}), "double 1x2 [0 Inf]"},
                                       {row({-Inf, 0}), "double 1x2 [-Inf 0]"},
                                       {column({-Inf, Inf}), "double 1x2 [-Inf Inf]"},
                                       {row({Inf, Inf}), ":LimitsWithInfsPredicate"},
                                       {row({-Inf, -Inf}), ":LimitsWithInfsPredicate"},
                                       {row({1, 1}), ":LimitsWithInfsPredicate"},
                                       {row({2, 1}), ":LimitsWithInfsPredicate"},
                                       {row({NaN, 1}), ":LimitsWithInfsPredicate"},
                                       {row({0, 1, 2}), ":LimitsWithInfsPredicate"},
                                       {strings({"a", "b"}), ":LimitsWithInfsType"},
                                       {complex({{0, 0}, {1, 0}}), ":Complex"},
                                   });
    expectTextsAsArrays("LimitsWithInfs", {{"[-inf 2]", "double 1x2 [-Inf 2]"},
                                           {"[", "NORVIX:datatypes:ParseException"}});
}

TEST(LimitsAny, KeepsEveryArrayAsItIs) {
    // Shape, class and order are kept, so a decreasing column stays a column. The empty char array
    // is the exception, coming out as a double 0x0.
    expectArrays("LimitsAny", {
                                  {zeros({3, 3}), "double 3x3 [0 0 0;0 0 0;0 0 0]"},
                                  {chars("ab"), "char 1x2 'ab'"},
                                  {logical({true, false}), "logical 1x2 [1 0]"},
                                  {column({2, 1}), "double 2x1 [2;1]"},
                                  {zeros({0, 0}, qaCHAR_CLASS), "double 0x0 []"},
                              });
    // Complex input, which the other two types refuse, comes back with the same description.
    EXPECT_EQ(Type("LimitsAny").arrayToArray(complex({{1, 2}})), describe(complex({{1, 2}})));
    expectTextsAsArrays("LimitsAny", {{"[3 2 1]", "double 1x3 [3 2 1]"},
                                      {"a b", "NORVIX:datatypes:ParseException"}});
    EXPECT_EQ(errorOf([] { Type("LimitsAny").fromText("a b"); }).arguments,
              std::vector<std::string>{"LimitsAny"});
}

}  // namespace
}  // namespace vytest
