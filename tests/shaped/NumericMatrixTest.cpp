/*
 * Tests the general matrix types: which arrays they take, which error wins when several rules are
 * broken, and how errors are raised or stored. The end of an identifier names the broken rule,
 * such as Size or Type. Here a parse failure passes through the hook and a refused array does not,
 * the reverse of what the ranged scalars do.
 */
#include <gtest/gtest.h>

#include "vydatatypes/shaped/NumericMatrix.h"

#include "support/Types.h"

namespace vytest {
namespace {

using namespace graphics::datatype;

TEST(NumericMatrix, TheLastFailingTestGivesTheError) {
    // A 2x3x4 char array breaks both the size and the class rule and reports the class, since that
    // test comes later; a complex 1x1x2 array likewise reports Complex. Being empty is not enough
    // to skip the class rule: 0x0 cells pass, but 1x0 chars are refused.
    expectArrays("NumericMatrix", {
                                      {mat<std::int8_t>(2, 1, {1, 2}), "int8 2x1 [1;2]"},
                                      {sparse(row({0, 5})), "double 1x2 [0 5]"},
                                      {zeros({0, 0}, qaCELL_CLASS), "double 0x0 []"},
                                      {zeros({0, 5}), "double 0x5 []"},
                                      {zeros({1, 0}, qaCHAR_CLASS), ":NumericMatrixType"},
                                      {zeros({2, 3, 4}), ":NumericMatrixSize"},
                                      {zeros({2, 3, 4}, qaCHAR_CLASS), ":NumericMatrixType"},
                                      {reshaped(complex({{1, 1}, {2, 2}}), {1, 1, 2}), ":Complex"},
                                  });
}

TEST(NumericMatrix, ObjectsAreTestedAgainAsDoubles) {
    expectArrays("NumericMatrix", {
                                      {object(row({1, 2})), "double 1x2 [1 2]"},
                                      {object(zeros({1, 1, 2})), ":NumericMatrixSize"},
                                      {object(), ":NumericMatrixType"},
                                  });
    // Numeric2D3DMatrix does not unwrap objects, so the same object that NumericMatrix accepts is
    // refused for its class.
    expectArrays("Numeric2D3DMatrix", {{object(row({1, 2})), ":Numeric2D3DMatrixType"}});
}

TEST(NumericMatrix, SiblingsDifferInWhatTheyTake) {
    expectArrays("Numeric2D3DMatrix", {
                                          {zeros({1, 1, 2}), "double 1x1x2 [0|0]"},
                                          {zeros({0, 0, 3}), "double 0x0x3 []"},
                                          {zeros({1, 1, 1, 2}), ":Numeric2D3DMatrixSize"},
                                          {hugeSparse(), ":Sparse"},
                                      });
    expectArrays("NumericOrLogicalMatrix", {{sparse(logical({true, false})), "logical 1x2 [1 0]"},
                                            {chars("a"), ":NumericOrLogicalMatrixType"}});
    expectArrays("AnyData", {{cell({chars("a"), nullptr}), "cell 1x2 {char 1x1 'a', null}"}});
}

TEST(ShapedTypes, OnlyTheParseErrorPassesTheLegacyHook) {
    const Type type("NumericMatrix");
    EXPECT_EQ(type.toText(type->getDefaultValue()), "[ 1 ]");
    // A 2x2 matrix is written only as its size, so its numbers cannot be recovered from the text.
    expectTexts(type, {{"[1 2;3 4]", "[2x2 array]"}, {"[]", "null"}, {nullptr, "null"}});

    const auto unreadable = errorOf([&] { type.fromText("[1 x]"); });
    EXPECT_EQ(unreadable.id, "NORVIX:datatypes:ParseException");
    EXPECT_EQ(unreadable.arguments, std::vector<std::string>{"NumericMatrix"});
    EXPECT_TRUE(unreadable.hooked);
    EXPECT_FALSE(errorOf([&] { type.fromArray(chars("a")); }).hooked);
    EXPECT_THROW(type.fromArray(chars("a")),
                 graphics::datatype::Error<NORVIX::vy::shaped_arrays::NumericMatrixType>);
}

TEST(ShapedTypes, PredicatesStoreTheirErrorOnlyWhenTheyFail) {
    boost::exception_ptr error;
    EXPECT_TRUE(Numeric2D3DMatrix::isNumeric2DMatrix(scalar(1), error));
    EXPECT_FALSE(error);
    // A 1x1 array fails only the test for three dimensions, so the pointer, still empty after the
    // first call, must now hold the size error.
    EXPECT_FALSE(Numeric2D3DMatrix::isNumeric3DMatrix(scalar(1), error));
    EXPECT_EQ(errorOf([&] { boost::rethrow_exception(error); }).id,
              "NORVIX:vy:shaped_arrays:Numeric2D3DMatrixSize");

    EXPECT_TRUE(Numeric2D3DMatrix(scalar(1)).isNumeric2DMatrix());
    // A default-constructed matrix does not count as 2-D, although the default value of its type
    // is a 1x1 array.
    EXPECT_FALSE(Numeric2D3DMatrix().isNumeric2DMatrix());
    EXPECT_FALSE(NumericMatrix(nullptr) == NumericMatrix());
}

}  // namespace
}  // namespace vytest
