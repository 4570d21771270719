#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "vydatatypes/layout/Tick.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::convertVectorToTickData;
using graphics::datatype::Tick;

std::string describeTicks(const Tick& ticks) {
    return Type("Tick").toArray(const_cast<Tick*>(&ticks));
}

TEST(Tick, TakesStrictlyIncreasingVectorsAsRows) {
    expectArrays("Tick", {
                             {row({0, 0.5, 1}), "double 1x3 [0 0.5 1]"},
                             {row<std::int8_t>({-3, 0, 7}), "int8 1x3 [-3 0 7]"},
                             {row<std::uint64_t>({0, std::numeric_limits<std::uint64_t>::max()}),
                              "uint64 1x2 [0 18446744073709551615]"},
                             {column({1, 2, 3}), "double 1x3 [1 2 3]"},
                             {scalar(NaN), "double 1x1 [NaN]"},
                             {scalar(Inf), "double 1x1 [Inf]"},
                             {row({-Inf, 0, Inf}), "double 1x3 [-Inf 0 Inf]"},
                             {zeros({1, 0}), "double 1x0 []"},
                             {zeros({0, 0}), "double 0x0 []"},
                             {zeros({0, 0}, qaCHAR_CLASS), "double 0x0 []"},
                             {row({-Inf, Inf}), ":TickPredicate"},
                             {row({1, 1}), ":TickPredicate"},
                             {row({2, 1}), ":TickPredicate"},
                             {row({1, NaN, 2}), ":TickPredicate"},
                             {row<std::uint8_t>({2, 2}), ":TickPredicate"},
                             // Read in storage order, the first is 1 3 2 4 and the second 1 2 3 4.
                             {mat(2, 2, {1, 2, 3, 4}), ":TickPredicate"},
                             {mat(2, 2, {1, 3, 2, 4}), ":TickSize"},
                             {logical({false, true}), ":TickType"},
                             {chars("ab"), ":TickType"},
                             {sparse(row({1, 2})), ":Sparse"},
                             {hugeSparse(), ":Sparse"},
                             {complex({{1, 0}, {2, 0}}), ":Complex"},
                         });
    expectTextsAsArrays("Tick", {{"[1;2;3]", "double 1x3 [1 2 3]"},
                                 {"[]", "double 0x0 []"},
                                 {"[3 2]", ":TickPredicate"},
                                 {"[1 2", "NORVIX:datatypes:ParseException"}});
    const Type tick("Tick");
    EXPECT_EQ(tick->getDefaultValue(), tick->getDefaultValue());
    EXPECT_EQ(tick.toArray(tick->getDefaultValue()), "double 0x0 []");
}

TEST(Tick, TakesNullFromJavaAsNoTicks) {
    const Type tick("Tick");
    EXPECT_EQ(tick.toArray(tick.fromJava(nullptr).get()), "double 0x0 []");
    EXPECT_EQ(tick.toJava(nullptr), nullptr);
    EXPECT_STREQ(tick.java().getJavaTypeName(), "double[]");
}

TEST(TickAny, KeepsEveryArrayAsItIs) {
    expectArrays("TickAny", {
                                {row({3, 2, 1}), "double 1x3 [3 2 1]"},
                                {mat(2, 2, {1, 2, 3, 4}), "double 2x2 [1 2;3 4]"},
                                {chars("ab"), "char 1x2 'ab'"},
                                {logical({true}), "logical 1x1 [1]"},
                                {sparse(row({0, 2})), "double 1x2 [0 2]"},
                                {zeros({0, 0}, qaCHAR_CLASS), "double 0x0 []"},
                            });
    EXPECT_EQ(Type("TickAny").arrayToArray(complex({{1, 2}})), describe(complex({{1, 2}})));
    EXPECT_EQ(errorOf([] { Type("TickAny").fromText("x"); }).arguments,
              std::vector<std::string>{"TickAny"});
}

TEST(Tick, ConvertsToAndFromVectorsOfDoubles) {
    EXPECT_EQ(convertTickDataToVector(Tick(row<std::int16_t>({1, 2}))),
              (std::vector<double>{1, 2}));
    EXPECT_EQ(convertTickDataToVector(Tick(row<std::uint64_t>({1, 1ull << 63}))),
              (std::vector<double>{1, 9223372036854775808.0}));
    EXPECT_TRUE(convertTickDataToVector(Tick()).empty());
    EXPECT_TRUE(convertTickDataToVector(Tick(zeros({0, 0}, qaCHAR_CLASS))).empty());

    EXPECT_EQ(convertVectorToTickData({}).getPtr(), nullptr);
    EXPECT_EQ(describeTicks(convertVectorToTickData({1, 2})), "double 1x2 [1 2]");
    EXPECT_EQ(errorOf([] {
                  convertVectorToTickData({2, 1});
              }).id,
              "NORVIX:vy:shaped_arrays:TickPredicate");

    EXPECT_EQ(describeTicks(removeInfsFromTickData(Tick(row({-Inf, 0, 5, Inf})))),
              "double 1x2 [0 5]");
    EXPECT_EQ(describeTicks(removeInfsFromTickData(Tick(row<std::int8_t>({1, 4})))),
              "double 1x2 [1 4]");
    EXPECT_EQ(removeInfsFromTickData(Tick(scalar(Inf))).getPtr(), nullptr);
}

TEST(Tick, OrderTestsAreStrictInTheirOwnArithmetic) {
    const float single[] = {-std::numeric_limits<float>::infinity(), 0};
    EXPECT_TRUE(Tick::isIncreasing(single, 2));
    EXPECT_TRUE(Tick::isIncreasing(static_cast<const double*>(nullptr), 5));
    const double one[] = {NaN};
    EXPECT_TRUE(Tick::isIncreasing(one, 1));
    const std::int64_t close[] = {9007199254740992, 9007199254740993};
    EXPECT_TRUE(Tick::isIncreasing(close, 2));
    EXPECT_TRUE(Tick(row({1, 2, 3})).isVector());
    EXPECT_FALSE(Tick().isVector());
}

}  // namespace
}  // namespace vytest
