/*
 * Pins down how index, vector and image coordinate types normalise their input and which error
 * wins when several could apply. Most cases go through tables of an input array and its expected
 * description or error ending. The whole-number tolerance of IndexVector and the element views are
 * called directly, because their results depend on exact floating-point spacing or on storage
 * order.
 */
#include <gtest/gtest.h>

#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/shaped/IndexVector.h"

#include "support/Types.h"

namespace vytest {
namespace {

TEST(IndexVector, TakesIndicesOrAll) {
    // Columns come back as rows. Values are tested before the shape: a 2x2 of positive whole
    // numbers fails for its size, but the same shape with a 0 in it fails the predicate.
    expectArrays("IndexVector", {
                                    {column<std::uint8_t>({3, 255}), "uint8 1x2 [3 255]"},
                                    {zeros({0, 1}), "double 0x1 []"},
                                    {zeros({0, 0}, qaCELL_CLASS), "double 0x0 []"},
                                    {chars("all"), "char 1x3 'all'"},
                                    {chars("All"), ":IndexVectorType"},
                                    {row<std::int8_t>({1, -1}), ":IndexVectorPredicate"},
                                    {mat(2, 2, {1, 2, 3, 4}), ":IndexVectorSize"},
                                    {mat(2, 2, {1, 2, 3, 0}), ":IndexVectorPredicate"},
                                    {sparse(complex({{1, 1}})), ":Sparse"},
                                });
    // The text [] means all indices, whereas an empty array stays empty. The bare word all is not
    // a valid text, though it is a valid char array.
    expectTextsAsArrays(
        "IndexVector",
        {{"[]", "char 1x3 'all'"}, {"all", ":ParseException"}, {"0.5", ":IndexVectorPredicate"}});
}

TEST(IndexVector, AllowsOneSpacingFromAWholeNumber) {
    const auto passes = [](auto x) {
        return graphics::datatype::IndexVector::isPositiveIntegral(&x, 1);
    };
    // Each value is at most one representable step from a whole number. Just below 2^52 doubles
    // are 0.5 apart, so 4503599627370495.5 is one step from its neighbour; 0x1p-1074 is one step
    // above zero.
    for (const double x : {1.0000000000000002, 0.9999999999999999, 4503599627370495.5, 0x1p-1074,
                           1.7976931348623157e308})
        EXPECT_TRUE(passes(x)) << x;
    // The first four are two steps away: just below 2^51 the spacing is 0.25, so a half is too
    // far. Negative zero fails because the value must be positive.
    for (const double x : {1.0000000000000004, 0.9999999999999998, 2251799813685247.5, 0x1p-1073,
                           0.5, -0.0, NaN, Inf})
        EXPECT_FALSE(passes(x)) << x;
    // The same rule in single precision, where the spacing is 0.5 just below 2^23 and 0.25 just
    // below 2^22.
    for (const float x : {1 + 0x1p-23f, 8388607.5f, 0x1p-149f}) EXPECT_TRUE(passes(x)) << x;
    for (const float x : {1 + 0x1p-22f, 4194303.5f}) EXPECT_FALSE(passes(x)) << x;
}

TEST(VectorData, IsAlwaysHeldAsARow) {
    const Array given = column({NaN, -Inf});
    expectArrays("VectorData", {
                                   {given, "double 1x2 [NaN -Inf]"},
                                   {zeros({0, 0}), "double 1x0 []"},
                                   {object(column({1, 2})), "double 1x2 [1 2]"},
                                   {zeros({2, 2}), ":VectorDataSize"},
                                   {logical({true}), ":VectorDataType"},
                               });
    // The conversion to a row must leave the caller's column as it was.
    EXPECT_EQ(describe(given), "double 2x1 [NaN;-Inf]");
    expectTextsAsArrays("VectorData", {{"[ ]", "double 0x0 []"}});
}

TEST(ImageXYData, TheFirstRealPartThatIsNotFiniteDecides) {
    // Only real parts are examined, so 1+Infi passes. The scan stops at the first bad value: [1
    // -Inf NaN] reports Inf, and NaN is reported only when it comes first.
    expectArrays("ImageXYData",
                 {
                     {column<bool>({true, false}), "logical 2x1 [1;0]"},
                     {complex({{1, Inf}, {2, 0}}), "complex double 1x2 [1+Infi 2+0i]"},
                     {complex({{1, 0}, {NaN, 0}}), ":NaN"},
                     {row<float>({1, -INFINITY, NaN}), ":Inf"},
                     {mat(2, 2, {1, NaN, 3, 4}), ":NaN"},
                     {sparse(row({0, Inf})), ":Inf"},
                     {hugeSparse(), ":ImageXYDataSize"},
                     {chars("ab"), ":ImageXYDataType"},
                 });
    const Type type("ImageXYData");
    EXPECT_EQ(type.toArray(type->getDefaultValue()), "double 1x2 [1 64]");
}

TEST(ElementView, GivesTheRealPartsOfWhatIsStored) {
    using namespace graphics::datatype;
    // Written by rows, this is [0 3+4i; 1+2i 0]. Storage runs down the columns, so the stored
    // nonzero values are 1+2i and then 3+4i.
    const Array values = sparse(complex(2, 2, {{0, 0}, {3, 4}, {1, 2}, {0, 0}}));
    const auto stored = realPartRange<double>(values);
    EXPECT_EQ(std::vector(stored.begin(), stored.end()), (std::vector<double>{1, 3}));
    EXPECT_EQ(stored[1], 3);
    EXPECT_EQ(realPartRange<double>(zeros({0, 3})).size(), 0u);

    // realElement counts over the whole matrix, zeros included, unlike the range above, which
    // holds just the stored entries.
    const double all[] = {0, 1, 3, 0};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(realElement(values, i), all[i]);
}

}  // namespace
}  // namespace vytest
