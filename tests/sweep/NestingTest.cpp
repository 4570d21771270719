// Arrays nested far deeper than a stack holds a call a level: every type must take them on the
// smallest stack a host may call it on, and treat them as it treats a shallow array of the same
// outer shape.
//
// Each pass over a deep array visits every level, which an unoptimised, sanitized build does at a
// few microseconds a level: each type makes one pass of each kind, and no more.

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

/// An array, one like it and one that differs from it only at the bottom.
struct Inputs {
    Array array, twin, other;
    std::string text;

    Inputs(Array (*make)(std::size_t, const Array&), std::size_t depth)
        : array(make(depth, scalar(1))),
          twin(make(depth, scalar(1))),
          other(make(depth, scalar(2))),
          text(describe(array)) {}
};

/// What a type makes of an array: the error it raises, or else how a copy of its value goes out
/// and compares.
struct Treatment {
    std::string error;
    /// The copy goes out as the very array that came in.
    bool givenBack = false;
    std::string text;
    bool equalsTwin = false;
    bool equalsOther = false;

    bool operator==(const Treatment&) const = default;
};

void PrintTo(const Treatment& treatment, std::ostream* stream) {
    *stream << '{' << treatment.error << ", given back " << treatment.givenBack << ", text "
            << treatment.text << ", equals twin " << treatment.equalsTwin << ", equals other "
            << treatment.equalsOther << '}';
}

/// The value and its copy are destroyed on the way out.
Treatment treatmentOf(const Type& type, const Inputs& inputs) {
    Treatment treatment;
    ovos::OwnedValue value;
    treatment.error = outcomeOf([&] {
        value = type.fromArray(inputs.array);
        return "";
    });
    if (!treatment.error.empty()) return treatment;

    const ovos::OwnedValue copy(type.get(), type->copy(value.get()));
    treatment.givenBack = outcomeOf([&] { return type.toArray(copy.get()); }) == inputs.text;
    treatment.text = outcomeOf([&] { return type.toText(copy.get()); });
    treatment.equalsTwin = type->isEqual(copy.get(), type.fromArray(inputs.twin).get());
    treatment.equalsOther = type->isEqual(value.get(), type.fromArray(inputs.other).get());
    return treatment;
}

struct Nesting {
    const char* name;
    Array (*make)(std::size_t depth, const Array& innermost);
};

void PrintTo(const Nesting& nesting, std::ostream* stream) { *stream << nesting.name; }

class EveryTypeNested : public testing::TestWithParam<Nesting> {};

TEST_P(EveryTypeNested, DeepAsShallow) {
    runOnStack(smallStack, [make = GetParam().make] {
        const Inputs small(make, shallow), large(make, deep);
        std::set<std::string> keepers;
        for (const Type& type : Type::all()) {
            SCOPED_TRACE(type->getName());
            const Treatment usual = treatmentOf(type, small);
            // A type that gives back the whole array sees a difference at the bottom of it.
            EXPECT_FALSE(usual.givenBack && usual.equalsOther);
            const Treatment treatment = treatmentOf(type, large);
            EXPECT_EQ(treatment, usual);
            if (treatment.givenBack && treatment.equalsTwin) keepers.insert(type->getName());
        }
        EXPECT_EQ(describe(large.array), large.text);
        for (const char* name : {"AnyData", "LimitsAny", "TickAny"})
            EXPECT_TRUE(keepers.contains(name)) << name;
    });
}

INSTANTIATE_TEST_SUITE_P(, EveryTypeNested,
                         testing::Values(Nesting{"Cells", nestedCells},
                                         Nesting{"Structures", nestedStructures}),
                         [](const auto& nesting) { return std::string(nesting.param.name); });

}  // namespace
}  // namespace vytest
