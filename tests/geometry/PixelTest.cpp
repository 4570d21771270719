/*
 * Checks the pixel resolution object and the unit conversions built on it. A Pixel holds a device
 * and a logical resolution; the conversions take it together with the two units, a reference
 * position for normalized values and a character size. The variants with pixel origin 1 shift
 * coordinates by one pixel but leave widths and heights alone. The baseline resolution is static
 * state, so a test that changes it has to restore it.
 */
#include <gtest/gtest.h>

#include "vydatatypes/geometry/Pixel.h"

namespace {

using graphics::datatype::Position;
using graphics::datatype::Units;
using gui_objects::Point2d;
using vy::Pixel;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// For conversions that need no reference; its width and height are zero, which the normalized
// cases below make use of.
const Position noReference;

// Puts the four numbers in a vector so that one comparison covers them and a failure prints them
// together.
std::vector<double> numbersOf(const Position& position) {
    return {position.getX(), position.getY(), position.getWidth(), position.getHeight()};
}

TEST(Pixel, TakesTheSmallerOfTheDeviceResolutionAndTheBaseline) {
    struct Case {
        Pixel pixel;
        double device, logical;
    };
    // The logical resolution is the smaller of the two: 144 against the baseline 96 gives 96,
    // while 90 gives 90. Zero, negative and NaN device values fall back to 72, and a baseline of 0
    // leaves the device value 120 in place.
    const std::vector<Case> cases = {
        {Pixel(), 72, 72},         {Pixel(144), 144, 96},     {Pixel(72), 72, 72},
        {Pixel(0), 72, 72},        {Pixel(-5), 72, 72},       {Pixel(NaN), 72, 72},
        {Pixel(120, 0), 120, 120}, {Pixel(120, 96), 120, 96}, {Pixel(90, 96), 90, 90},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.pixel.getDevicePixelsPerInch(), test.device);
        EXPECT_EQ(test.pixel.getPixelsPerInch(), test.logical);
    }
    EXPECT_EQ(Pixel::getPlatformPixelUnits(), Units::kDevicepixels);
}

TEST(Pixel, ReadsTheBaselineWhenItIsMade) {
    const Pixel before(144);
    Pixel::setBaselinePPI(200);
    const Pixel after(144);
    // Restored before the checks, since the first test counts on 96. The pixel made earlier still
    // says 96; the one made under 200 says min(144, 200) = 144.
    Pixel::setBaselinePPI(96);
    EXPECT_EQ(before.getPixelsPerInch(), 96);
    EXPECT_EQ(after.getPixelsPerInch(), 144);
}

TEST(UnitConversions, ConvertPointsWithEitherPixelOrigin) {
    const Pixel pixel(144);
    const Point2d point(1, 2);
    // The logical resolution counts, not the device's 144: 1 inch is 96 pixels and 2 inches are
    // 192.
    EXPECT_EQ(vy::convertPoint(pixel, Units::kInches, Units::kPixels, point, noReference, 1, 1),
              Point2d(96, 192));
    EXPECT_EQ(vy::convertPointWithPixelOrigin1(pixel, Units::kInches, Units::kPixels, point,
                                               noReference, 1, 1),
              Point2d(97, 193));
    // On the way back the origin is taken off before dividing: (97 - 1) / 96 = 1 and (193 - 1) /
    // 96 = 2.
    EXPECT_EQ(vy::convertPointWithPixelOrigin1(pixel, Units::kPixels, Units::kInches,
                                               Point2d(97, 193), noReference, 1, 1),
              point);
    // The last two arguments are the character width and height in points: 1 * 7 = 7 and 2 * 10 =
    // 20.
    EXPECT_EQ(
        vy::convertPoint(pixel, Units::kCharacters, Units::kPoints, point, noReference, 7, 10),
        Point2d(7, 20));
}

TEST(UnitConversions, DivideByEachUnitsSizeAsItIsFormed) {
    for (const double resolution : {72.0, 96.0, 144.0, 110.0}) {
        const vy::ConversionFactors factors = vy::getConversionFactors(
            Pixel(resolution), Units::kPoints, Units::kCentimeters, noReference, 1, 1, 0);
        // The resolution cancels out on paper, but rounding depends on the order of the divisions.
        // The exact comparison fixes that order; the next check covers the plain ratio 2.54 / 72.
        EXPECT_EQ(factors.xScale, (resolution / 72) / (resolution / 2.54)) << resolution;
        EXPECT_NEAR(factors.xScale, 2.54 / 72, 1e-15);
    }
}

TEST(UnitConversions, ConvertPositionsAgainstTheirReference) {
    const Pixel pixel(96);
    const Position reference(0, 0, 200, 100);
    // The origin comes off the corner only: (1 - 1) / 200 = 0, while the sizes are 100 / 200 and
    // 50 / 100.
    EXPECT_EQ(
        numbersOf(vy::convertPositionWithPixelOrigin1(pixel, Units::kPixels, Units::kNormalized,
                                                      Position(1, 1, 100, 50), reference, 1, 1)),
        (std::vector<double>{0, 0, 0.5, 0.5}));
    // 72 points are 96 pixels. As a coordinate that becomes 96 + 1 = 97, as a width it stays 96.
    EXPECT_EQ(numbersOf(vy::convertPositionWithPixelOrigin1(
                  pixel, Units::kPoints, Units::kPixels, Position(0, 72, 72, 0), reference, 1, 1)),
              (std::vector<double>{1, 97, 96, 0}));
    // A reference without width cannot be divided by: x becomes 0 and the width 1. The other axis
    // is converted as usual, (5 - 1) / 100 = 0.04 and 10 / 100 = 0.1.
    EXPECT_EQ(numbersOf(vy::convertPositionWithPixelOrigin1(
                  pixel, Units::kPixels, Units::kNormalized, Position(5, 5, 10, 10),
                  Position(0, 0, 0, 100), 1, 1)),
              (std::vector<double>{0, 0.04, 1, 0.1}));
    // Equal units return the input as it is, even though the reference is empty.
    EXPECT_EQ(
        numbersOf(vy::convertPositionWithPixelOrigin1(pixel, Units::kNormalized, Units::kNormalized,
                                                      Position(5, 5, 10, 10), noReference, 1, 1)),
        (std::vector<double>{5, 5, 10, 10}));
    // A character width of -1 turns the width 1 into -1, which puts the right edge left of the
    // left one.
    EXPECT_THROW(vy::convertPositionWithPixelOrigin1(pixel, Units::kCharacters, Units::kPoints,
                                                     Position(0, 0, 1, 1), reference, -1, 1),
                 gui_objects::RectangleCrossedPointsException);
}

TEST(UnitConversions, ConvertHeightsAndInsetsWithoutOffsets) {
    const Pixel pixel(96);
    EXPECT_EQ(
        vy::convertHeight(pixel, Units::kNormalized, Units::kNormalized, 0.3, noReference, 12),
        0.3);
    // The reference has no height, so the result is 1, as for the width of a position above.
    EXPECT_EQ(vy::convertHeight(pixel, Units::kPoints, Units::kNormalized, 12, noReference, 12), 1);
    EXPECT_EQ(vy::convertHeight(pixel, Units::kCharacters, Units::kPoints, 2, noReference, 12), 24);

    // The first and third margins are divided by the width, 10 / 100 and 30 / 100. The reference
    // height is zero, so the second becomes 0 and the fourth 1.
    const gui_objects::Inset2d inset = vy::convertInset(
        pixel, Units::kPixels, Units::kNormalized, {10, 20, 30, 40}, Position(0, 0, 100, 0), 1, 1);
    EXPECT_EQ(inset, gui_objects::Inset2d(0.1, 0, 0.3, 1));
    // A negative character size crosses the corners of the rectangle that the margins stand for.
    EXPECT_THROW(vy::convertInset(pixel, Units::kCharacters, Units::kPoints, {0, 0, 1, 1},
                                  noReference, -1, 1),
                 gui_objects::RectangleCrossedPointsException);
}

TEST(UnitConversions, MapTheUnitKeywordsByName) {
    using graphics::datatype::FontUnits;
    using graphics::datatype::PaperUnits;
    using graphics::datatype::UnitsWithData;
    // Font and paper units have no characters, so these become points; for paper, pixels do as
    // well. Data units likewise turn into normalized ones.
    EXPECT_EQ(vy::convertToFontUnits(Units::kCharacters), FontUnits::kPoints);
    EXPECT_EQ(vy::convertToFontUnits(Units::kDevicepixels), FontUnits::kDevicepixels);
    EXPECT_EQ(vy::convertToPaperUnits(Units::kCharacters), PaperUnits::kPoints);
    EXPECT_EQ(vy::convertToPaperUnits(Units::kPixels), PaperUnits::kPoints);
    EXPECT_EQ(vy::convertToPaperUnits(Units::kNormalized), PaperUnits::kNormalized);
    EXPECT_EQ(vy::convertToUnits(UnitsWithData::kData), Units::kNormalized);
    EXPECT_EQ(vy::convertToUnits(UnitsWithData::kCharacters), Units::kCharacters);
    EXPECT_EQ(vy::convertToUnits(PaperUnits::kPoints), Units::kPoints);
    EXPECT_EQ(vy::convertToUnits(FontUnits::kPixels), Units::kPixels);
    // Goes there and back for codes 0 to 6; a unit mapped to the wrong keyword would not return as
    // itself. The code is streamed because the failing line is the same for each.
    for (int code = 0; code <= 6; ++code) {
        const Units units(static_cast<Units::value>(code));
        EXPECT_EQ(vy::convertToUnits(vy::convertToUnitsWithData(units)), units) << code;
    }
    EXPECT_EQ(Pixel::getPlatformPixelFontUnits(), FontUnits::kDevicepixels);
    EXPECT_EQ(Pixel::getPlatformPixelUnitsWithData(), UnitsWithData::kDevicepixels);
}

}  // namespace
