/*
 * Checks five small array types of the layout group: which shapes, classes and values each
 * accepts, and which error wins when an input breaks several rules. Most cases are tables that
 * pair an input array or text with the description of the result or with the end of an error
 * identifier. Inputs with two faults at once fix the order of the checks, which differs from type
 * to type. Defaults, empty values and the Java form of tick lengths are tested beside the tables.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "vydatatypes/layout/AxesView.h"
#include "vydatatypes/layout/Curvature.h"
#include "vydatatypes/layout/DataBounds.h"
#include "vydatatypes/layout/TickLength.h"
#include "vydatatypes/layout/TiledGridSize.h"

#include "support/Types.h"

namespace vytest {
namespace {

// Equal bounds are allowed, unlike in the limits types, and one end may be infinite. Two infinite
// ends are refused, whether they are opposite or equal.
TEST(DataBounds, TakesEqualOrIncreasingBoundsAsGiven) {
    // Double faults show the order of the checks. Three int32 numbers report the type, so class
    // comes before the predicate. The column [1;0] reports the predicate and [0;1] the size, so
    // values are tested before orientation. Columns and 1x1x2 arrays are not reshaped here but
    // refused. A 0x0 array passes as empty, even one of class char, while 1x0 does not.
    expectArrays("DataBounds", {
                                   {row({0, 1}), "double 1x2 [0 1]"},
                                   {row<float>({0, 1}), "single 1x2 [0 1]"},
                                   {row({1, 1}), "double 1x2 [1 1]"},
                                   {row({-Inf, 0}), "double 1x2 [-Inf 0]"},
                                   {row({0, Inf}), "double 1x2 [0 Inf]"},
                                   {zeros({0, 0}), "double 0x0 []"},
                                   {zeros({0, 0}, qaCHAR_CLASS), "double 0x0 []"},
                                   {row({1, 0}), ":DataBoundsPredicate"},
                                   {row({NaN, 1}), ":DataBoundsPredicate"},
                                   {row({-Inf, Inf}), ":DataBoundsPredicate"},
                                   {row<float>({INFINITY, INFINITY}), ":DataBoundsPredicate"},
                                   {row({0, 1, 2}), ":DataBoundsPredicate"},
                                   {zeros({1, 0}), ":DataBoundsPredicate"},
                                   {column({0, 1}), ":DataBoundsSize"},
                                   {column({1, 0}), ":DataBoundsPredicate"},
                                   {reshaped(row({0, 1}), {1, 1, 2}), ":DataBoundsSize"},
                                   {row<std::int32_t>({0, 1}), ":DataBoundsType"},
                                   {row<std::int32_t>({0, 1, 2}), ":DataBoundsType"},
                                   {logical({false, true}), ":DataBoundsType"},
                                   {sparse(row({0, 1})), ":Sparse"},
                                   {complex({{0, 0}, {1, 0}}), ":Complex"},
                               });
    // Text goes through the same rules once it is read: [2 1] parses and then fails the predicate,
    // while the unclosed bracket fails in parsing.
    expectTextsAsArrays("DataBounds", {{"[0 1]", "double 1x2 [0 1]"},
                                       {"[]", "double 0x0 []"},
                                       {"[2 1]", ":DataBoundsPredicate"},
                                       {"[0 1", "NORVIX:datatypes:ParseException"}});
    EXPECT_EQ(Type("DataBounds").toArray(Type("DataBounds")->getDefaultValue()),
              "double 1x2 [0 1]");
}

// No order or sign is required, so [255 0] and [-5 7] both pass. The numeric class is kept and a
// column is turned into a row.
TEST(TickLength, TakesTwoFiniteNumbersOfAnyNumericClassAsARow) {
    // Class is checked before size, since the three characters of abc report the type. NaN is also
    // found before size, as [NaN 1 2] shows. Logical values do not count as numeric here.
    expectArrays("TickLength", {
                                   {row({0.01, 0.025}), "double 1x2 [0.01 0.025]"},
                                   {column({1, 2}), "double 1x2 [1 2]"},
                                   {row<std::int32_t>({-5, 7}), "int32 1x2 [-5 7]"},
                                   {row<float>({0, 0}), "single 1x2 [0 0]"},
                                   {row<std::uint8_t>({255, 0}), "uint8 1x2 [255 0]"},
                                   {row({1, 2, 3}), ":TickLengthSize"},
                                   {zeros({0, 0}), ":TickLengthSize"},
                                   {logical({true, false}), ":TickLengthType"},
                                   {chars("abc"), ":TickLengthType"},
                                   {row({NaN, 1}), ":NaN"},
                                   {row({1, Inf}), ":Inf"},
                                   {row({-Inf, 0}), ":Inf"},
                                   {row({NaN, 1, 2}), ":NaN"},
                                   {sparse(row({1, 2})), ":Sparse"},
                                   {complex({{1, 0}, {2, 0}}), ":Complex"},
                               });
    // The text [] gives an empty value, although a 0x0 array is refused above with the size error.
    expectTextsAsArrays("TickLength", {{"[0.5 1]", "double 1x2 [0.5 1]"},
                                       {"[]", "double 0x0 []"},
                                       {"[1 2 3]", ":TickLengthSize"},
                                       {"abc", "NORVIX:datatypes:ParseException"}});
    // Turned back into text, that empty value reads null and not [].
    expectTexts("TickLength", {{"[]", "null"}});
    EXPECT_EQ(Type("TickLength").toArray(Type("TickLength")->getDefaultValue()),
              "double 1x2 [0.01 0.025]");
}

TEST(TickLength, GoesToJavaOnlyAsTwoDoubles) {
    const Type lengths("TickLength");
    // Both arrays are valid tick lengths, but their class is kept as int32 or single, and the Java
    // form is double[]. They are not converted; the result is null.
    for (const Array& held : {row<std::int32_t>({1, 2}), row<float>({1, 2})})
        EXPECT_EQ(lengths.toJava(lengths.fromArray(held).get()), nullptr) << held;
    // An empty value and a null value also give a null Java object, with no error.
    EXPECT_EQ(lengths.toJava(lengths.fromText("[]").get()), nullptr);
    EXPECT_EQ(lengths.toJava(nullptr), nullptr);
    // The way back is stricter: null is an error and does not become an empty value.
    EXPECT_EQ(errorOf([&] { lengths.fromJava(nullptr); }).id,
              "NORVIX:JavaConversion:EmptyArrayInvalid");
}

// Both ends of the range, 0 and 1, are included, and the class must be double: a single pair and
// an int8 zero fail on their type.
TEST(Curvature, TakesOneOrTwoNumbersFromZeroToOne) {
    // The error for a bad value depends on the count. A lone 2, -0.1 or NaN reports the size,
    // while a pair such as [0.5 2] reports the range. In a pair NaN is looked for first, so [2
    // NaN] reports NaN and not the range, whereas an infinite element counts as out of range. A
    // column is refused as a size fault even when both numbers fit, as is a 1x1x2 array.
    expectArrays("Curvature", {
                                  {scalar(0.5), "double 1x1 [0.5]"},
                                  {scalar(0), "double 1x1 [0]"},
                                  {scalar(1), "double 1x1 [1]"},
                                  {row({0.25, 0.75}), "double 1x2 [0.25 0.75]"},
                                  {zeros({0, 0}, qaCHAR_CLASS), "double 0x0 []"},
                                  {column({0.2, 0.3}), ":CurvatureSize"},
                                  {row({0, 0, 0}), ":CurvatureSize"},
                                  {zeros({1, 0}), ":CurvatureSize"},
                                  {reshaped(row({0, 1}), {1, 1, 2}), ":CurvatureSize"},
                                  {scalar(2), ":CurvatureSize"},
                                  {scalar(-0.1), ":CurvatureSize"},
                                  {scalar(NaN), ":CurvatureSize"},
                                  {row({0.5, 2}), ":CurvatureRange"},
                                  {row({-1, 0}), ":CurvatureRange"},
                                  {row({0.5, Inf}), ":CurvatureRange"},
                                  {row({0.5, NaN}), ":NaN"},
                                  {row({NaN, 0.5}), ":NaN"},
                                  {row({2, NaN}), ":NaN"},
                                  {row<float>({0, 1}), ":CurvatureType"},
                                  {scalar<std::int8_t>(0), ":CurvatureType"},
                                  {logical({false, true}), ":CurvatureType"},
                                  {sparse(row({0, 1})), ":Sparse"},
                                  {complex({{0, 0}, {1, 0}}), ":Complex"},
                              });
    // The value rules apply to text as well, so [0.5 2] is read without trouble and then fails on
    // its range.
    expectTextsAsArrays("Curvature", {{"[]", "double 0x0 []"},
                                      {"[0.5 2]", ":CurvatureRange"},
                                      {"abc", "NORVIX:datatypes:ParseException"}});
    EXPECT_EQ(errorOf([] { Type("Curvature").fromText("abc"); }).arguments,
              std::vector<std::string>{"Curvature"});
    // The default is a pair of zeros, not the single number that the type would also accept.
    EXPECT_EQ(Type("Curvature").toArray(Type("Curvature")->getDefaultValue()), "double 1x2 [0 0]");
}

// Orientation is kept, so a column stays 2x1. The size of the numbers is not limited, as 1e300
// shows.
TEST(AxesView, TakesTwoFiniteDoublesInARowOrAColumn) {
    // Non-finite values are reported differently by shape: the row [1 NaN] gives the size error,
    // while the column [1;NaN] gives NaN. In a column NaN is looked for before infinity, so
    // [NaN;Inf] reports NaN. An empty 0x0 cell array is taken as an empty value in spite of its
    // class, but 1x0 is refused.
    expectArrays("AxesView", {
                                 {row({30, 45}), "double 1x2 [30 45]"},
                                 {row({-37.5, 30}), "double 1x2 [-37.5 30]"},
                                 {column({0, 90}), "double 2x1 [0;90]"},
                                 {row({1e300, -1e300}), "double 1x2 [1e+300 -1e+300]"},
                                 {zeros({0, 0}), "double 0x0 []"},
                                 {cell(0, 0, {}), "double 0x0 []"},
                                 {row({1, 2, 3}), ":AxesViewSize"},
                                 {mat(2, 2, {1, 2, 3, 4}), ":AxesViewSize"},
                                 {zeros({1, 0}), ":AxesViewSize"},
                                 {reshaped(row({1, 2}), {1, 1, 2}), ":AxesViewSize"},
                                 {row({1, NaN}), ":AxesViewSize"},
                                 {row({Inf, 0}), ":AxesViewSize"},
                                 {column({1, NaN}), ":NaN"},
                                 {column({Inf, 0}), ":Inf"},
                                 {column({0, -Inf}), ":Inf"},
                                 {column({NaN, Inf}), ":NaN"},
                                 {row<float>({1, 2}), ":AxesViewType"},
                                 {row<std::int32_t>({1, 2}), ":AxesViewType"},
                                 {logical({true, false}), ":AxesViewType"},
                                 {sparse(row({1, 2})), ":Sparse"},
                                 {complex({{1, 0}, {2, 0}}), ":Complex"},
                             });
    const Type view("AxesView");
    // The default holds no numbers: as an array it is a 0x0 double, and as text it is null.
    EXPECT_EQ(view.toArray(view->getDefaultValue()), "double 0x0 []");
    EXPECT_EQ(view.toText(view->getDefaultValue()), "null");
    EXPECT_EQ(errorOf([] { Type("AxesView").fromText("[1 2"); }).arguments,
              std::vector<std::string>{"AxesView"});
}

// Columns and 1x1x2 arrays are turned into a row. Whole numbers are meant by value and not by
// class, so int32 input is refused while the double 1e10, beyond the int32 range, is accepted.
TEST(TiledGridSize, TakesTwoPositiveWholeDoublesAsARow) {
    // Type is checked before size, as three int32 numbers show, and size before the predicate, as
    // [0 2 3] shows. The two infinities part ways: [Inf 2] reports Inf, but [-Inf 2] reports the
    // predicate, like the other values below 1.
    expectArrays("TiledGridSize", {
                                      {row({1, 1}), "double 1x2 [1 1]"},
                                      {reshaped(row({2, 3}), {1, 1, 2}), "double 1x2 [2 3]"},
                                      {column({2, 3}), "double 1x2 [2 3]"},
                                      {row({1e10, 2}), "double 1x2 [1e+10 2]"},
                                      {row({0, 1}), ":TiledGridSizePredicate"},
                                      {row({-1, 2}), ":TiledGridSizePredicate"},
                                      {row({1.5, 2}), ":TiledGridSizePredicate"},
                                      {row({NaN, 2}), ":TiledGridSizePredicate"},
                                      {row({-Inf, 2}), ":TiledGridSizePredicate"},
                                      {row({Inf, 2}), ":Inf"},
                                      {row({1, 2, 3}), ":TiledGridSizeSize"},
                                      {row({0, 2, 3}), ":TiledGridSizeSize"},
                                      {zeros({0, 0}), ":TiledGridSizeSize"},
                                      {row<std::int32_t>({2, 3}), ":TiledGridSizeType"},
                                      {row<std::int32_t>({1, 2, 3}), ":TiledGridSizeType"},
                                      {row<float>({2, 3}), ":TiledGridSizeType"},
                                      {logical({true, true}), ":TiledGridSizeType"},
                                      {sparse(row({1, 2})), ":Sparse"},
                                      {complex({{1, 1}, {2, 0}}), ":Complex"},
                                  });
    // As with tick lengths, the text [] gives an empty value that the array form does not allow.
    expectTextsAsArrays("TiledGridSize", {{"[1 1]", "double 1x2 [1 1]"},
                                          {"[]", "double 0x0 []"},
                                          {"[0 3]", ":TiledGridSizePredicate"},
                                          {"[1 ]2", "NORVIX:datatypes:ParseException"}});
    const Type grid("TiledGridSize");
    // Repeated calls for the default must give values that compare equal.
    EXPECT_EQ(grid->getDefaultValue(), grid->getDefaultValue());
    EXPECT_EQ(grid.toArray(grid->getDefaultValue()), "double 1x2 [1 1]");
    // A default-constructed object holds no valid pair, which sets it apart from the type's
    // default value [1 1].
    EXPECT_FALSE(graphics::datatype::TiledGridSize().isTwoIntValues());
}

}  // namespace
}  // namespace vytest
