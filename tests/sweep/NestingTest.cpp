// Arrays nested far deeper than a stack holds a call a level: every type must take them on the
// smallest stack a host may call it on, and treat them as it treats a shallow array of the same
// outer shape.

#include <cstddef>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/Exercise.h"
#include "support/SmallStack.h"

namespace vytest {
namespace {

constexpr std::size_t deep = 200'000;
// Deep enough to show the outer shape: an array nested in an array.
constexpr std::size_t shallow = 2;

/// A callback's form: the name of a function, then its argument.
Array argumentOfCallback(std::size_t depth, const Array& innermost) {
    return cell({chars("disp"), nestedCells(depth - 1, innermost)});
}

struct Nesting {
    const char* name;
    Array (*make)(std::size_t depth, const Array& innermost);
};

void PrintTo(const Nesting& nesting, std::ostream* stream) { *stream << nesting.name; }

class EveryTypeNested : public testing::TestWithParam<Nesting> {};

TEST_P(EveryTypeNested, DeepAsShallow) {
    runOnStack(smallStack, [make = GetParam().make] {
        const Array one = scalar(1), two = scalar(2);
        const Array small = make(shallow, one), smallTwin = make(shallow, one),
                    smallOther = make(shallow, two);
        const Array large = make(deep, one), largeTwin = make(deep, one),
                    largeOther = make(deep, two);

        const std::string input = describe(large);
        std::set<std::string> holders;
        for (const Type& type : Type::all()) {
            SCOPED_TRACE(type->getName());
            ovos::OwnedValue value;
            const std::string refusal = outcomeOf([&] {
                value = type.fromArray(large);
                return "";
            });
            const std::string usual = errorOf([&] { type.fromArray(small); }).id;
            EXPECT_EQ(refusal, usual);
            if (!refusal.empty() || !usual.empty()) continue;
            holders.insert(type->getName());

            // Copied, compared, shown and destroyed.
            exerciseValue(type, value.get());
            const auto equal = [&](const Array& first, const Array& second) {
                return type->isEqual(type.fromArray(first).get(), type.fromArray(second).get());
            };
            EXPECT_EQ(equal(large, largeTwin), equal(small, smallTwin));
            EXPECT_EQ(equal(large, largeOther), equal(small, smallOther));
            // Only the innermost values differ: a type that shows them must see it.
            EXPECT_FALSE(equal(small, smallOther) &&
                         type.arrayToArray(small) != type.arrayToArray(smallOther));
            // A type that gives back the array it was given gives back all of it.
            EXPECT_EQ(type.arrayToArray(large) == input,
                      type.arrayToArray(small) == describe(small));
            EXPECT_EQ(type.arrayToText(large), type.arrayToText(small));
        }
        EXPECT_EQ(describe(large), input);
        for (const char* name : {"AnyData", "LimitsAny", "TickAny"})
            EXPECT_TRUE(holders.contains(name)) << name;
    });
}

INSTANTIATE_TEST_SUITE_P(, EveryTypeNested,
                         testing::Values(Nesting{"Cells", nestedCells},
                                         Nesting{"Structures", nestedStructures},
                                         Nesting{"CallbackArgument", argumentOfCallback}),
                         [](const auto& nesting) { return std::string(nesting.param.name); });

}  // namespace
}  // namespace vytest
