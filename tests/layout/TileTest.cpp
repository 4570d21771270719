#include <cstdint>

#include <gtest/gtest.h>

#include "vydatatypes/layout/Tile.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::Tile;
using graphics::datatype::TileStyle;

constexpr auto valueNumber = "NORVIX:datatypes:TileDataType:ValueNumber";
constexpr auto valueString = "NORVIX:datatypes:TileDataType:ValueString";
constexpr auto parseError = "NORVIX:datatypes:TileDataType:ParseError";

TEST(Tile, ReadsSidesBeforeNumbers) {
    expectTexts("Tile", {
                            {"north", "north"},
                            {"WEST", "west"},
                            {"so", "south"},
                            {" e a s t ", "east"},
                            {"3", "3"},
                            {"[4 5]", "4"},
                            {"2147483646", "2147483646"},
                            {"2147483647", valueNumber},
                            {"0", valueNumber},
                            {"-2", valueNumber},
                            {"2.5", valueNumber},
                            {"[1 2;3 4]", valueNumber},
                            {"[]", valueNumber},
                            {"_number", valueString},
                            {"middle", valueString},
                            {nullptr, "null"},
                        });
    const auto west = Type("Tile").fromText("west");
    EXPECT_TRUE(west.as<const Tile>()->isWest());
    EXPECT_EQ(west.as<const Tile>()->getIntValue(), 1);
}

TEST(Tile, ReadsTheFirstNumberOfAVectorOrOneText) {
    expectArrays("Tile", {
                             {scalar(3), "double 1x1 [3]"},
                             {scalar<std::int8_t>(5), "double 1x1 [5]"},
                             {scalar<std::uint64_t>(5), "double 1x1 [5]"},
                             {row({3, 4}), "double 1x1 [3]"},
                             {column({3, 4}), "double 1x1 [3]"},
                             {sparse(row({0, 2})), valueNumber},
                             {sparse(row({2, 0})), "double 1x1 [2]"},
                             {hugeSparse(1, 1'000'000, {{0, 0, 7}}), "double 1x1 [7]"},
                             {chars("south"), "char 1x5 'south'"},
                             {strings({"east"}), "char 1x4 'east'"},
                             {scalar(2147483646), "double 1x1 [2147483646]"},
                             {mat(2, 2, {1, 2, 3, 4}), valueNumber},
                             {scalar(0), valueNumber},
                             {scalar(-2), valueNumber},
                             {scalar(2.5), valueNumber},
                             {scalar(NaN), valueNumber},
                             {scalar(Inf), valueNumber},
                             {scalar(2147483647), valueNumber},
                             {zeros({0, 0}), valueNumber},
                             {zeros({1, 0}, qaINT32_CLASS), valueNumber},
                             {logical({true}), parseError},
                             {cell({scalar(1)}), parseError},
                             {chars(""), parseError},
                             {strings({""}), parseError},
                             {strings({missing}), parseError},
                             {charMatrix({"ab", "cd"}), parseError},
                         });
}

TEST(Tile, OffersTheFourSidesAndComparesBothFields) {
    const Type tile("Tile");
    EXPECT_EQ(tile.possibleValues(), (std::vector<std::string>{"north", "east", "south", "west"}));
    EXPECT_TRUE(tile->isPossibleValuesFinite());
    EXPECT_EQ(tile->getDefaultValue(), tile->getDefaultValue());
    EXPECT_EQ(tile.toText(tile->getDefaultValue()), "1");
    EXPECT_EQ(tile.toArray(nullptr), "double 0x0 []");

    const auto three = tile.fromText("3");
    const auto alsoThree = tile.fromArray(scalar(3));
    const auto north = tile.fromText("north");
    const auto one = tile.fromText("1");
    EXPECT_EQ(tile->compare(three.get(), alsoThree.get()), ovos::OvoOrderRelation::Equal);
    EXPECT_EQ(tile->compare(north.get(), one.get()), ovos::OvoOrderRelation::Unordered);
    EXPECT_FALSE(tile->isEqual(three.get(), nullptr));
    EXPECT_TRUE(tile->isEqual(nullptr, nullptr));
    EXPECT_EQ(tile->getSizeInBits(), 192u);
    EXPECT_EQ(tile->getValueSizeInBytes(three.get()), 24u);
    EXPECT_STREQ(tile.java().getJavaTypeName(), "com.quorvane.kwb.types.NVArrayRef");
}

TEST(Tile, ASideWithoutKeywordGoesOutAsNoValue) {
    Tile tile(TileStyle::kSouth);
    tile.setStyle(static_cast<TileStyle::value>(9));
    const Type type("Tile");
    EXPECT_EQ(type.toText(&tile), "null");
    EXPECT_EQ(type.toArray(&tile), "double 0x0 []");
    tile.setStyle(TileStyle::kNumber);
    tile.setIntValue(-1);
    EXPECT_EQ(type.toText(&tile), "-1");
}

}  // namespace
}  // namespace vytest
