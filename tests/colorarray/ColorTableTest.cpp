/*
 * Exercises a data type whose fromArray stores the fields of a structure as named colours in a
 * table shared by the process, and whose toArray lists that table. Names go in through this type
 * and are read back by the matrix colour types, which also complete prefixes from the table. The
 * tests also cover refused input, how values compare, use from several threads, and clashes
 * between names and keywords.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "vyhost/array/Struct.h"

#include "color/OwnProcess.h"
#include "support/Types.h"

namespace vytest {
namespace {

// Built on first use. C++ initialises a local static once even when threads arrive together, which
// matters to the reader threads below.
const Type& colorTable() {
    static const Type type("ColorTable");
    return type;
}

// The listing comes from the shared table and not from the value passed, so null is enough.
std::string listed() { return colorTable().toArray(nullptr); }

// The colour names belong to the process. A test that needs them as the process starts, or that
// adds some, runs in a process of its own, where it sees no other test's names and from which it
// leaves none behind.

TEST(ColorTable, ListsTheNamesInByteOrder) {
    inOwnProcess([] {
        EXPECT_EQ(listed(),
                  "struct 1x1 {b: double 1x3 [0 0 1], bl: double 1x3 [0 0 1], black: double 1x3 [0 "
                  "0 0], blue: double 1x3 [0 0 1], cyan: double 1x3 [0 1 1], g: double 1x3 [0 1 "
                  "0], green: double 1x3 [0 1 0], k: double 1x3 [0 0 0], magenta: double 1x3 [1 0 "
                  "1], red: double 1x3 [1 0 0], w: double 1x3 [1 1 1], white: double 1x3 [1 1 1], "
                  "yellow: double 1x3 [1 1 0]}");
    });
    EXPECT_EQ(colorTable().textToText("red"), "null");
    EXPECT_EQ(colorTable().toText(colorTable()->getDefaultValue()), "null");
}

TEST(ColorTable, RefusesTheWholeStructureForOneBadField) {
    // The good field "aaa" precedes the bad "zzz", so a conversion that stored fields as it went
    // would leave "aaa" behind, and the final comparison with before would fail.
    const std::string before = listed();
    for (const Array& bad : {row({1, 0}), row<float>({1, 0, 0}), complex({{1, 0}, {0, 0}, {0, 0}}),
                             sparse(row({1, 1, 0})), chars("abc")}) {
        const Array fields = structure({{"aaa", row({1, 1, 1})}, {"zzz", bad}});
        EXPECT_EQ(errorOf([&] { colorTable().fromArray(fields); }).id,
                  "NORVIX:datatypes:RGBColor:ValueMustBe3ElementVector")
            << describe(bad);
    }
    const char* const name = "aaa";
    const Array noElements(qaCreateStructMatrix(0, 0, 1, &name));
    // Input that is no structure, or a structure without fields or elements, is not an error: it
    // still yields a value and adds nothing to the table.
    for (const Array& ignored : {Array(), row({1, 0.5, 0}), cell({}), structure(), noElements,
                                 object(row({1, 1, 1}), qaOBJECT_CLASS)}) {
        const ovos::OwnedValue value = colorTable().fromArray(ignored);
        EXPECT_FALSE(value.get().isNull());
    }
    EXPECT_EQ(listed(), before);
}

TEST(ColorTable, AddsAndReplacesNamesThatEveryColorTypeThenReads) {
    inOwnProcess([] {
        // A null field is skipped, a known name is overwritten, and a fourth element is dropped
        // without a range check, as the 7 shows.
        colorTable().fromArray(structure({{"orange", row({1, 0.5, 0})},
                                          {"unset", nullptr},
                                          {"red", row({0.5, 0, 0, 7})},
                                          {"Purple", row({0.5, 0, 0.5})}}));
        const std::string table = listed();
        EXPECT_NE(table.find("magenta: double 1x3 [1 0 1], orange: double 1x3 [1 0.5 0], red: "
                             "double 1x3 [0.5 0 0]"),
                  std::string::npos)
            << table;
        EXPECT_NE(table.find("Purple:"), std::string::npos);
        EXPECT_EQ(table.find("unset"), std::string::npos);

        EXPECT_EQ(Type("RGBMatrixColor").textToText("or"), "[ 1 0.5 0 ]");
        EXPECT_EQ(Type("RGBMatrixNoneColor").textToText("red"), "[ 0.5 0 0 ]");
        EXPECT_EQ(Type("RGBMatrixColor").textToText("Purple"),
                  "NORVIX:datatypes:RGBMatrixColor:InvalidColor");
    });
}

TEST(ColorTable, EachValueIsOnlyItself) {
    // Values compare by identity and not by contents: ones, its copy and twin hold the same
    // numbers, yet ones is equal to itself and to neither of the others.
    const ovos::OvoDataType* type = colorTable().get();
    const Array ones = row({1, 1, 1});
    const ovos::OwnedValue copy(type, type->copy(ones.get()));
    const Array twin = row({1, 1, 1});
    const ovos::OwnedValue set = colorTable().fromArray(structure());
    const ovos::OwnedValue setAgain = colorTable().fromArray(structure());
    EXPECT_TRUE(type->isEqual(ones.get(), ones.get()));
    EXPECT_FALSE(type->isEqual(ones.get(), copy.get()));
    EXPECT_FALSE(type->isEqual(ones.get(), twin.get()));
    EXPECT_FALSE(type->isEqual(set.get(), setAgain.get()));
    EXPECT_FALSE(type->isEqual(set.get(), type->getDefaultValue()));
    EXPECT_EQ(type->compare(ones.get(), ones.get()), ovos::OvoOrderRelation::Equal);
    EXPECT_EQ(type->compare(ones.get(), twin.get()), ovos::OvoOrderRelation::Unordered);
    EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
    EXPECT_TRUE(type->copy(nullptr).isNull());
}

TEST(ColorTable, OneThreadAddsNamesWhileOthersReadColors) {
    inOwnProcess([] {
        std::vector<std::thread> readers;
        for (int i = 0; i < 4; ++i) {
            // Four readers make 200 rounds each, so 800 lookups and 800 listings can overlap the
            // 200 insertions. No added name begins with "cyan", so the expected answer holds
            // throughout.
            readers.emplace_back([] {
                for (int j = 0; j < 200; ++j) {
                    EXPECT_EQ(Type("RGBMatrixColor").textToText("cyan"), "[ 0 1 1 ]");
                    listed();
                }
            });
        }
        for (int j = 0; j < 200; ++j) {
            colorTable().fromArray(structure({{"added" + std::to_string(j), row({0, 0, 0})}}));
        }
        // The joins must come before readers is destroyed, since destroying a joinable std::thread
        // terminates the process.
        for (std::thread& reader : readers) reader.join();
        EXPECT_EQ(Type("RGBMatrixColor").textToText("added199"), "[ 0 0 0 ]");
    });
}

TEST(ColorTable, AKeywordThatBeginsAColorNameIsAnError) {
    inOwnProcess([] {
        EXPECT_EQ(Type("RGBMatrixNoneColor").textToText("none"), "none");
        // The exact word "none" is also a prefix of "nonesuch", so the new colour name makes the
        // keyword ambiguous. "flat" still works because no colour name here begins with it.
        colorTable().fromArray(structure({{"nonesuch", row({0, 0, 0})}}));
        EXPECT_EQ(Type("RGBMatrixNoneColor").textToText("none"),
                  "NORVIX:datatypes:RGBMatrixNoneColor:AmbiguousName");
        EXPECT_EQ(Type("RGBMatrixFlatNoneColor").textToArray("none"),
                  "NORVIX:datatypes:RGBMatrixFlatNoneColor:InvalidColor");
        EXPECT_EQ(Type("RGBMatrixFlatNoneColor").textToText("flat"), "flat");
    });
}

}  // namespace
}  // namespace vytest
