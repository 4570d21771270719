/*
 * Checks the small geometry and colour values at the edges of their ranges: conversion to
 * integers, extents, crossed corners, near equality, centres and byte colours. Values that cannot
 * be represented throw, except in byte colours, which saturate instead.
 */
#include <limits>

#include <gtest/gtest.h>

#include "vyhost/gui/BoundingVolume.h"
#include "vyhost/gui/Color.h"
#include "vyhost/gui/Rectangle.h"

namespace {

using namespace gui_objects;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

TEST(ValueObjects, IntegerFormsReachTheEndsOfTheRangeAndNoFurther) {
    // The fraction is cut off before the range is checked, so 2147483647.9 still fits.
    EXPECT_EQ(Point2d(2147483647.9, -2147483648.9).asPoint2i(), Point2i(INT32_MAX, INT32_MIN));
    // Rectangles grow outwards to whole numbers: the lower corner rounds down, -1.5 to -2, and the
    // upper corner up, 99.999 to 100.
    EXPECT_EQ(Rectangle2d(-1.5, 0.4, 99.999, 7).asRectangle2i(), Rectangle2i(-2, 0, 100, 7));

    for (const double outside : {2147483648.0, -2147483649.0, 1e300, inf, -inf, notANumber}) {
        SCOPED_TRACE(outside);
        EXPECT_THROW(Point2d(outside, 0).asPoint2i(), IntOverflowException);
        EXPECT_THROW(Point2d(0, outside).asPoint2i(), IntOverflowException);
        EXPECT_THROW(Rectangle2d(0, outside, 0, outside).asRectangle2i(), IntOverflowException);
    }
}

TEST(ValueObjects, AnExtentThatDoesNotFitIsRefused) {
    // The width is 2147483647 - (-1) = 2147483648, one more than an int32 can hold, while the
    // double form represents it exactly.
    const Rectangle2i wide(-1, 0, INT32_MAX, INT32_MAX);
    EXPECT_THROW(wide.getWidth(), IntOverflowException);
    EXPECT_EQ(wide.getHeight(), INT32_MAX);
    EXPECT_EQ(wide.asRectangle2d().getWidth(), 2147483648.0);
}

TEST(ValueObjects, CrossedCornersAreRefusedButNotEqualOnesOrNaN) {
    EXPECT_THROW(Rectangle2i(1, 0, 0, 0), RectangleCrossedPointsException);
    EXPECT_THROW(Rectangle2d(0, 1, 0, 0.5), RectangleCrossedPointsException);
    EXPECT_THROW(BoundingVolume({0, 0, inf}, {1, 1, 1}), InvalidWidthException);
    EXPECT_THROW(Inset2d(0, 0, 0, -1), InvalidInsetException);

    // Comparisons with NaN are false, so a check written as lower greater than upper lets NaN
    // through; equal infinities pass too.
    EXPECT_NO_THROW(Rectangle2d(1, notANumber, 1, 0));
    EXPECT_NO_THROW(BoundingVolume({1, inf, notANumber}, {1, inf, 0}));
    EXPECT_NO_THROW(Inset2d(5, notANumber, 0, 1));
}

TEST(ValueObjects, NearEqualityIsRelativeAboveOneAndExactForInfinities) {
    const struct {
        // Near 1e6 a gap of 1e-7 is about 1e-13 of the value and passes. Infinities need a test of
        // their own, since inf - inf is NaN and a tolerance scaled by inf would accept 1e308.
        double a, b;
        bool near;
    } cases[] = {{0, 5e-13, true}, {0, 1e-11, false},   {1e6, 1e6 + 1e-7, true},
                 {inf, inf, true}, {inf, 1e308, false}, {notANumber, notANumber, false}};
    for (const auto& [a, b, near] : cases) {
        EXPECT_EQ(nearlyEqual(Rectangle2d(0, 0, 1, a), Rectangle2d(0, 0, 1, b)), near) << b;
    }
}

TEST(ValueObjects, TheCentreOfAHugeBoxIsFinite) {
    // Both 1e308 + 1e308 and 1e308 - (-1e308) overflow, so neither the sum nor the extent can be
    // formed before halving.
    EXPECT_EQ(BoundingVolume({1e308, -1e308, 1}, {1e308, 1e308, 2}).getCenter(),
              Point3d(1e308, 0, 1.5));
}

TEST(ValueObjects, ByteColoursRoundAndSaturate) {
    EXPECT_EQ(Color4d(0, 0.5, 0.999, 1).asColor4b(), Color4b(0, 128, 255, 255));
    EXPECT_EQ(Color4d(-1, 2, notANumber, inf).asColor4b(), Color4b(0, 255, 0, 255));
}

}  // namespace
