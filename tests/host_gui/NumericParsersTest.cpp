/*
 * Checks how text becomes numbers: the sizes are worked out from the text first, the values are
 * then parsed into an array of the class asked for, and the result is compared in its described
 * form. The fixed-size parsers and the conversions between arrays and 4-by-4 matrices follow, with
 * the exceptions they throw for a wrong count, shape or class.
 */
#include <string>

#include <gtest/gtest.h>

#include "vyhost/gui/NumericParsers.h"

#include "support/Arrays.h"

namespace {

using namespace gui_objects;
using namespace gui_objects::convert_from_string_utils;
using namespace vytest;

// Takes both sizes from the text before it parses the values, because parse_mxn is told the shape
// and throws when the text does not have it.
Array read(const char* text, qaClassID classId = qaDOUBLE_CLASS) {
    const auto [rows, columns] = parse_array_dimensions(text);
    return Array(parse_mxn(rows, columns, classId, text));
}

TEST(NumericParsers, ReadMatrices) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "double 0x0 []"},
        {" ", "double 0x0 []"},
        {"[]", "double 0x0 []"},
        {" [ ] ", "double 0x0 []"},
        {"5", "double 1x1 [5]"},
        {"1,2 , 3\t4", "double 1x4 [1 2 3 4]"},
        {"[ 1 2 3 ; 4 5 6 ]", "double 2x3 [1 2 3;4 5 6]"},
        {"[1;2; ]", "double 2x1 [1;2]"},
        {"[+1 -.5 2. 1e+02 25E-2]", "double 1x5 [1 -0.5 2 100 0.25]"},
        {"inf -Inf +INF NaN -nan", "double 1x5 [Inf -Inf Inf NaN NaN]"},
        {"1e999 -0.001e+400 1000e-999", "double 1x3 [Inf -Inf 0]"},
        {"1e99999999999999999999 1e-99999999999999999999", "double 1x2 [Inf 0]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(describe(read(text)), expected);

    // The written exponent alone must not decide the outcome: 1, 400 zeros and e-1 make 1e399, too
    // large for a double, while 0., 400 zeros and 1e1 make 1e-400, which rounds to 0.
    const std::string zeros(400, '0');
    EXPECT_EQ(parse_double_scalar(("1" + zeros + "e-1").c_str()), Inf);
    EXPECT_EQ(parse_double_scalar(("0." + zeros + "1e1").c_str()), 0);
    EXPECT_EQ(parse_double_scalar("4.94066e-324"), std::numeric_limits<double>::denorm_min());
}

TEST(NumericParsers, RefuseWhatIsNoMatrix) {
    for (const char* text :
         {"abc",  "1 two", "[1 2; 3]", "[1; 2 3]", "[1 2",  "1 2]", "[",       "[[1]]", "[1] 2",
          "1,,2", "1,",    ",1",       ";",        "1;;2",  "1-2",  "1 - 2",   "+",     "+-1",
          "++1",  "1e",    "1e999x",   "0x10",     "1.2.3", "1i",   "\xC3\xA9"}) {
        EXPECT_THROW(parse_array_dimensions(text), ParseException) << text;
    }
    EXPECT_THROW(parse_mxn(2, 1, qaDOUBLE_CLASS, "1 2"), ParseException);
    // SIZE_MAX times 2 does not fit in size_t, so such a shape has to be refused before a wrapped
    // element count is used.
    EXPECT_THROW(parse_mxn(SIZE_MAX, 2, qaDOUBLE_CLASS, "1 2"), ParseException);
    EXPECT_THROW(parse_mxn(1, 2, qaUINT8_CLASS, "1 2x"), ParseException);
}

TEST(NumericParsers, RoundAndSaturateIntoOtherClasses) {
    // Here 0.5 rounds up to 1 and 254.4 down to 254; -1, 256 and infinity stop at the ends of the
    // range, and NaN becomes 0.
    EXPECT_EQ(describe(read("-1 0.5 254.4 256 nan inf", qaUINT8_CLASS)),
              "uint8 1x6 [0 1 254 255 0 255]");
    // 9007199254740993 is 2^53 + 1, which no double can hold, so 64-bit integers must not pass
    // through double. The last number is 2^63, one more than the class can hold.
    EXPECT_EQ(describe(read("9007199254740993 -1e19 9223372036854775808", qaINT64_CLASS)),
              "int64 1x3 [9007199254740993 -9223372036854775808 9223372036854775807]");
    EXPECT_EQ(describe(read("0.5 -1e39 1e-60", qaSINGLE_CLASS)), "single 1x3 [0.5 -Inf 0]");
}

TEST(NumericParsers, FixedCountsInsistOnTheCount) {
    EXPECT_EQ(parse_double_scalar("[2.5]"), 2.5);
    EXPECT_EQ(parse_1x2_double("[1;2]"), Point2d(1, 2));
    EXPECT_EQ(parse_1x3_double("1 2 3"), Point3d(1, 2, 3));
    EXPECT_EQ(parse_1x4_double("[1,2,3,4]"), Point4d(1, 2, 3, 4));
    EXPECT_EQ(parse_2x3_double("[ 1 2 3 ; 4 5 6 ]"), BoundingVolume({1, 2, 3}, {4, 5, 6}));

    EXPECT_THROW(parse_double_scalar(nullptr), ParseException);
    EXPECT_THROW(parse_1x2_double("1"), ParseException);
    EXPECT_THROW(parse_1x3_double("1 2 3 4"), ParseException);
    // The count of four is right but the shape is not: a vector may be a row or a column, a 2-by-2
    // matrix may not stand in for it.
    EXPECT_THROW(parse_1x4_double("1 2; 3 4"), ParseException);
    EXPECT_THROW(parse_2x3_double("1 2; 3 4; 5 6"), ParseException);
}

TEST(Matrix4x4, TextAndArraysAgreeOnRowsAndColumns) {
    const char* text = "[1 2 3 4;5 6 7 8;9 10 11 12;13 14 15 16]";
    const Matrix4x4d value = parse_4x4_double(text);
    // Indices start at 1 with the row first; a transposed matrix would give 13 here.
    EXPECT_EQ(value.get(1, 4), 4);
    EXPECT_THROW(value.get(0, 1), std::out_of_range);
    EXPECT_EQ(describe(vy::objConvert::toQaArray(value)), std::string("double 4x4 ") + text);
    EXPECT_FALSE(nearlyEqual(value, Matrix4x4d()));

    // The conversion uses the real parts alone, so the -1 beside each number must leave no trace.
    std::vector<std::complex<double>> withImaginaryParts;
    for (int real = 1; real <= 16; ++real) withImaginaryParts.emplace_back(real, -1);
    for (const Array& array : {read(text, qaINT8_CLASS), complex(4, 4, withImaginaryParts)}) {
        EXPECT_TRUE(nearlyEqual(vy::objConvert::toMatrix4x4d(array), value)) << array;
    }
    const Array identity = sparse(read("1 0 0 0; 0 1 0 0; 0 0 1 0; 0 0 0 1"));
    EXPECT_TRUE(nearlyEqual(vy::objConvert::toMatrix4x4d(identity), Matrix4x4d()));
}

TEST(Matrix4x4, RefusesOtherArrays) {
    using vy::objConvert::toMatrix4x4d;
    EXPECT_THROW(toMatrix4x4d(nullptr), NullArrayException);
    EXPECT_THROW(toMatrix4x4d(zeros({4, 4}, qaLOGICAL_CLASS)), InvalidArrayClassException);
    for (const Array& array : {zeros({1, 16}), zeros({4, 2, 2}), hugeSparse()}) {
        EXPECT_THROW(toMatrix4x4d(array), InvalidArrayShapeException) << array;
    }
}

}  // namespace
