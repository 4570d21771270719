/*
 * Pins which arrays five colour types accept by class, size and value, and which complaint comes
 * out when several apply. Arrays and texts run through table helpers, where an expected string
 * that starts with a colon gives just the end of an identifier. Some static predicates are also
 * called directly through storedBy, which shows errors that the conversion replaces with another.
 * The last test loops over the five data types for comparison, null copies and sizes.
 */
#include <gtest/gtest.h>

#include "vydatatypes/colorarray/ColorMaps.h"
#include "vydatatypes/colorarray/ColorOrder.h"
#include "vydatatypes/colorarray/CompositeColorData.h"

#include "support/Types.h"

namespace vytest {
namespace {

using graphics::datatype::ColorMap;
using graphics::datatype::CompositeColorData;
using graphics::datatype::NColorPtr;

/// The identifier that a predicate stored, or "" when it stored nothing.
using Predicate = bool (*)(const qaArray_tag*, boost::exception_ptr&);

std::string storedBy(Predicate predicate, const Array& array) {
    boost::exception_ptr error;
    const bool passed = predicate(array.get(), error);
    // Passing and storing an error exclude each other, so a predicate that fails without an error,
    // or stores one while returning true, is caught here.
    EXPECT_EQ(passed, !error);
    // An exception_ptr gives no access to the exception it holds; rethrowing it inside errorOf
    // turns it into an Error whose id can be read.
    return error ? errorOf([&] { boost::rethrow_exception(error); }).id : "";
}

TEST(AlphaMap, IsAnyRowOrColumnOfNumbers) {
    // One dimension must be 1, which lets 1x0 and 0x1 through and stops 0x0. Values are not
    // limited: NaN, Inf and an int16 of 300 pass, and the numeric class is kept.
    expectArrays("AlphaMap", {
                                 {zeros({1, 0}), "double 1x0 []"},
                                 {zeros({0, 1}), "double 0x1 []"},
                                 {row({NaN, Inf, 2}), "double 1x3 [NaN Inf 2]"},
                                 {sparse(logical({true, false})), "logical 1x2 [1 0]"},
                                 {column<std::int16_t>({300}), "int16 1x1 [300]"},
                                 {zeros({0, 0}), ":AlphaMapSize"},
                                 {zeros({2, 2}), ":AlphaMapSize"},
                                 {zeros({1, 3, 2}), ":AlphaMapSize"},
                                 {chars("abc"), ":AlphaMapType"},
                                 {complex({{1, 1}}), ":Complex"},
                             });
    expectTextsAsArrays("AlphaMap", {{"[]", "double 0x0 []"},
                                     {"[0.5 2]", "double 1x2 [0.5 2]"},
                                     {"[1 x]", "NORVIX:datatypes:ParseException"}});
    EXPECT_EQ(Type("AlphaMap").toText(Type("AlphaMap")->getDefaultValue()), "[ 1 ]");
}

TEST(ColorMap, UintEightTestedLastGivesTheError) {
    // A colour map is either normalized floating point or uint8, and the uint8 test speaks last. A
    // double 2x4 array or a value of 1.5 is therefore reported as a wrong class, while
    // ColorMapSize appears for a uint8 array with four columns.
    expectArrays("ColorMap", {
                                 {zeros({0, 0}, qaCHAR_CLASS), "double 0x3 []"},
                                 {zeros({0, 3}, qaSINGLE_CLASS), "single 0x3 []"},
                                 {mat<std::uint8_t>(1, 3, {255, 7, 0}), "uint8 1x3 [255 7 0]"},
                                 {row({NaN, 0, 1}), "double 1x3 [NaN 0 1]"},
                                 {sparse(row({0, 0.5, 0})), "double 1x3 [0 0.5 0]"},
                                 {row({0, 1.5, 0}), ":ColorMapType"},
                                 {row({0, Inf, 0}), ":ColorMapType"},
                                 {zeros({2, 3}, qaINT32_CLASS), ":ColorMapType"},
                                 {zeros({2, 4}, qaUINT8_CLASS), ":ColorMapSize"},
                                 {zeros({2, 4}), ":ColorMapType"},
                                 {complex(1, 3, {0, 0, 0}), ":Complex"},
                             });
    // ColorMap also has an overload of this name without arguments; the declared pointer type
    // picks the static one. Called directly, it reveals the error that ColorMapType hides in the
    // table above.
    const Predicate normalized = &ColorMap::isNormalizedColorMap;
    // Inf is looked for before the range, so {2, 0, Inf} reports Inf although 2 comes first. Range
    // in turn precedes size: the 2 in a 1x4 row gives ColorMapRange, while 2x4 zeros give
    // ColorMapSize.
    EXPECT_EQ(storedBy(normalized, row({2, 0, Inf})), "NORVIX:vy:shaped_arrays:Inf");
    EXPECT_EQ(storedBy(normalized, row({-Inf, 0, 1.5})), "NORVIX:vy:shaped_arrays:Inf");
    EXPECT_EQ(storedBy(normalized, row<float>({0, 1.5F, NaN})),
              "NORVIX:vy:shaped_arrays:ColorMapRange");
    EXPECT_EQ(storedBy(normalized, zeros({2, 4})), "NORVIX:vy:shaped_arrays:ColorMapSize");
    EXPECT_EQ(storedBy(normalized, mat(1, 4, {0, 0, 0, 2})),
              "NORVIX:vy:shaped_arrays:ColorMapRange");
    EXPECT_EQ(storedBy(normalized, sparse(row({0, 0, 3}))),
              "NORVIX:vy:shaped_arrays:ColorMapRange");

    const Type type("ColorMap");
    EXPECT_EQ(type.toArray(type->getDefaultValue()), "double 0x0 []");
    EXPECT_EQ(type.toText(type->getDefaultValue()), "null");
    EXPECT_FALSE(ColorMap().isNormalizedColorMap());
    EXPECT_TRUE(ColorMap(zeros({4, 3}, qaUINT8_CLASS)).isUINT8ColorMap());
}

TEST(NColorPtr, TwoRowsOfAnythingOrNormalizedRows) {
    // Two rows of three pass whatever their values, here 2, -1 and NaN. With one or three rows the
    // values must lie in 0 to 1, so a single 2 in a 3x3 matrix fails the predicate.
    expectArrays("NColorPtr", {
                                  {mat(2, 3, {2, -1, NaN, 0, 0, 0}), "double 2x3 [2 -1 NaN;0 0 0]"},
                                  {mat<float>(1, 3, {0, 0.5F, 1}), "single 1x3 [0 0.5 1]"},
                                  {mat(3, 3, {0, 0, 0, 0, 2, 0, 0, 0, 0}), ":NColorPtrPredicate"},
                                  {zeros({0, 3}), ":NColorPtrPredicate"},
                                  {zeros({0, 0}), ":NColorPtrPredicate"},
                                  {zeros({3, 2}), ":NColorPtrSize"},
                                  {zeros({4, 2}), ":NColorPtrPredicate"},
                                  {sparse(zeros({2, 3})), ":Sparse"},
                                  {zeros({2, 3}, qaINT8_CLASS), ":NColorPtrType"},
                              });
    // Texts go through the predicate too, so "[2 2 2]" fails, but "[]" gives the 0x0 size that is
    // refused as an array.
    expectTextsAsArrays("NColorPtr", {{"[1 1 1]", "double 1x3 [1 1 1]"},
                                      {"[2 2 2]", ":NColorPtrPredicate"},
                                      {"[]", "double 0x0 []"}});

    // NaN counts as normalized and Inf does not; a count of zero or a null pointer gives false.
    // The cast supplies the element type that a bare nullptr lacks.
    const double good[] = {0, 0.5, 1}, unknown[] = {NaN, 0, 0}, infinite[] = {0, Inf, 0};
    EXPECT_TRUE(NColorPtr::isNormalized(good, 3));
    EXPECT_TRUE(NColorPtr::isNormalized(unknown, 3));
    EXPECT_FALSE(NColorPtr::isNormalized(infinite, 3));
    EXPECT_FALSE(NColorPtr::isNormalized(good, 0));
    EXPECT_FALSE(NColorPtr::isNormalized(static_cast<const float*>(nullptr), 4));
}

TEST(ColorOrder, FirstNonFiniteElementDecides) {
    // The checks run in the order class, non-finite values, range, size. A 2x4 uint8 array fails
    // on class, the matrix with both 1.5 and Inf on Inf, a 1x4 row holding 1.5 on range, and a 2x4
    // matrix of zeros and ones is left to fail on size.
    expectArrays("ColorOrder", {
                                   {zeros({3, 3}), "double 3x3 [0 0 0;0 0 0;0 0 0]"},
                                   {zeros({0, 3}, qaSINGLE_CLASS), "single 0x3 []"},
                                   {zeros({0, 0}), ":ColorOrderSize"},
                                   {mat(2, 4, {0, 0, 0, 0, 1, 1, 1, 1}), ":ColorOrderSize"},
                                   {mat(1, 4, {0, 0, 0, 1.5}), ":ColorOrderRange"},
                                   {zeros({1, 3, 2}), ":ColorOrderSize"},
                                   {zeros({2, 3}, qaINT32_CLASS), ":ColorOrderType"},
                                   {zeros({2, 4}, qaUINT8_CLASS), ":ColorOrderType"},
                                   {zeros({2, 3}, qaLOGICAL_CLASS), ":ColorOrderType"},
                                   {mat(2, 3, {0, 0, -0.5, 0, 0, 0}), ":ColorOrderRange"},
                                   {mat(2, 3, {0, 0, NaN, 0, 0, 0}), ":NaN"},
                                   {mat(2, 3, {1.5, 0, 0, 0, 0, Inf}), ":Inf"},
                                   {complex(1, 3, {0, 0, 0}), ":Complex"},
                               });
    expectTextsAsArrays("ColorOrder", {{"[0 1 1]", "double 1x3 [0 1 1]"},
                                       {"[0 0 0;1 1 1]", "double 2x3 [0 0 0;1 1 1]"},
                                       {"[]", "double 0x0 []"},
                                       {"[1 1]", ":ColorOrderSize"},
                                       {"[1 ]]", "NORVIX:datatypes:ParseException"}});
    const Type type("ColorOrder");
    EXPECT_EQ(type->getDefaultValue(), type->getDefaultValue());
    EXPECT_EQ(type.toArray(type->getDefaultValue()), "double 1x3 [0 1 1]");
    // The data type's default is a valid row, whereas a default-built ColorOrder does not count as
    // a colour order.
    EXPECT_FALSE(graphics::datatype::ColorOrder().isColorOrder());
}

TEST(CompositeColorData, ColormappedOrTruecolor) {
    // Two-dimensional numbers pass with no limit on their values; a third dimension must be 3, so
    // 1x2x3 passes and 4x5x4 fails. An empty 0x0 char array is taken as double 0x0, though the
    // other char inputs here are refused by class.
    expectArrays("CompositeColorData",
                 {
                     {mat(1, 3, {NaN, Inf, -Inf}), "double 1x3 [NaN Inf -Inf]"},
                     {zeros({2, 2}, qaUINT16_CLASS), "uint16 2x2 [0 0;0 0]"},
                     {zeros({0, 5}), "double 0x5 []"},
                     {sparse(zeros({2, 2})), "double 2x2 [0 0;0 0]"},
                     {zeros({1, 2, 3}, qaUINT8_CLASS), "uint8 1x2x3 [0 0|0 0|0 0]"},
                     {zeros({0, 0}, qaCHAR_CLASS), "double 0x0 []"},
                     {zeros({4, 5, 4}), ":CompositeColorDataSize"},
                     {zeros({1, 1, 3, 2}), ":CompositeColorDataSize"},
                     {chars("abcd"), ":CompositeColorDataType"},
                     {cell(2, 2, {}), ":CompositeColorDataType"},
                     {zeros({1, 1, 3}, qaCHAR_CLASS), ":CompositeColorDataType"},
                     {complex({{1, 1}}), ":Complex"},
                 });
    // These pages have the truecolor shape but the wrong class. isColormapped names the class
    // here, yet names the size for the same shape in double, which shows that it tests class
    // first.
    const Array charPages = zeros({1, 1, 3}, qaCHAR_CLASS);
    EXPECT_EQ(storedBy(&CompositeColorData::isColormapped, charPages),
              "NORVIX:vy:shaped_arrays:CompositeColorDataType");
    EXPECT_EQ(storedBy(&CompositeColorData::isTruecolor, charPages),
              "NORVIX:vy:shaped_arrays:CompositeColorDataType");
    EXPECT_EQ(storedBy(&CompositeColorData::isColormapped, zeros({1, 1, 3})),
              "NORVIX:vy:shaped_arrays:CompositeColorDataSize");
    expectTextsAsArrays("CompositeColorData", {{"[]", "double 0x0 []"},
                                               {"[1 2;3 4]", "double 2x2 [1 2;3 4]"},
                                               {"[1 x]", "NORVIX:datatypes:ParseException"}});
}

TEST(ShapedColors, DataTypesCompareArraysAndCopyNull) {
    for (const char* name :
         {"AlphaMap", "ColorMap", "NColorPtr", "ColorOrder", "CompositeColorData"}) {
        const Type type(name);
        // This text suits the five types at once: one row, three columns, numbers from 0 to 1. The
        // two values are parsed separately, so Equal means that contents are compared.
        const ovos::OwnedValue first = type.fromText("[0 1 1]");
        const ovos::OwnedValue second = type.fromText("[0 1 1]");
        EXPECT_EQ(type->compare(first.get(), second.get()), ovos::OvoOrderRelation::Equal) << name;
        EXPECT_EQ(type->compare(first.get(), nullptr), ovos::OvoOrderRelation::Unordered) << name;
        EXPECT_EQ(type->compare(nullptr, nullptr), ovos::OvoOrderRelation::Equal) << name;
        EXPECT_TRUE(type->copy(nullptr).isNull()) << name;
        // Three doubles alone take 3 * 8 = 24 bytes, so the 8 bytes reported do not include the
        // array's elements.
        EXPECT_EQ(type->getSizeInBits(), 64U) << name;
        EXPECT_EQ(type->getValueSizeInBytes(first.get()), 8U) << name;
    }
}

}  // namespace
}  // namespace vytest
