#pragma once

#include <atomic>

#include "vydatatypes/Export.h"
#include "vydatatypes/geometry/Position.h"
#include "vydatatypes/keyword/UnitKeywords.h"
#include "vyhost/gui/Point.h"
#include "vyhost/gui/Rectangle.h"

namespace vy {

using graphics::datatype::FontUnits;
using graphics::datatype::PaperUnits;
using graphics::datatype::Position;
using graphics::datatype::Units;
using graphics::datatype::UnitsWithData;

/// A screen's resolution: its device pixels per inch, and the logical pixels per inch, which are
/// never more.
class VYDATATYPES_API Pixel {
public:
    static constexpr double CENTIMETERS_PER_INCH = 2.54;
    static constexpr double POINTS_PER_INCH = 72.0;
    /// The unit in which the platform reports window positions. A constant that each program that
    /// takes its address makes for itself, so the library does not export it.
    VYDATATYPES_HIDDEN static constexpr Units PLATFORM_PIXEL_UNITS{Units::kDevicepixels};

    /// 72 and 72.
    Pixel() = default;
    /// The device resolution, and the smaller of it and the baseline as the logical one. A device
    /// resolution that is not above zero gives 72 and 72.
    explicit Pixel(double devicePixelsPerInch);
    /// The same with `pixelsPerInch` in place of the baseline.
    Pixel(double devicePixelsPerInch, double pixelsPerInch);

    double getDevicePixelsPerInch() const { return devicePixelsPerInch_; }
    double getDevicePixelsPerPoint() const { return devicePixelsPerInch_ / POINTS_PER_INCH; }
    double getPixelsPerInch() const { return pixelsPerInch_; }
    double getPixelsPerPoint() const { return pixelsPerInch_ / POINTS_PER_INCH; }
    /// The size of one device pixel.
    double getWidthInInches() const { return 1 / devicePixelsPerInch_; }
    double getHeightInInches() const { return 1 / devicePixelsPerInch_; }

    /// The logical resolution of the process, 96 until it is set; the number is not checked.
    /// Pixels already made keep theirs.
    static double getBaselinePPI();
    static void setBaselinePPI(double pixelsPerInch);
    static Units getPlatformPixelUnits() { return PLATFORM_PIXEL_UNITS; }
    static FontUnits getPlatformPixelFontUnits();
    static UnitsWithData getPlatformPixelUnitsWithData();

    Position convertPositionFromDevicePixelsToPlatformPixelUnits(const Position& position) const;
    Position convertPositionFromPlatformPixelUnitsToDevicePixels(const Position& position) const;
    Position convertPositionFromPlatformPixelUnitsToPixels(const Position& position) const;

private:
    Position scalePosition(const Position& position, double factor) const;

    static std::atomic<double> baseline_PIXELS_PER_INCH;

    double devicePixelsPerInch_ = 72;
    double pixelsPerInch_ = 72;
};

/// A conversion is (value + before) × scale + after, where `before` and `after` apply to
/// coordinates in pixels counted from the pixel origin.
struct ConversionFactors {
    double xScale = 1;
    double yScale = 1;
    double before = 0;
    double after = 0;
};

/// `reference` is the rectangle, in platform pixel units, of which normalized units are fractions;
/// the character size is in points; `pixelOrigin` is 0 or 1.
VYDATATYPES_API ConversionFactors getConversionFactors(const Pixel& pixel, const Units& from,
                                                       const Units& to, const Position& reference,
                                                       double characterWidth,
                                                       double characterHeight, int pixelOrigin);

// Between equal units these give what they are given. A negative width or height in the result,
// or right or top margin of an inset, raises the host's `RectangleCrossedPointsException`; a
// negative left or bottom margin of an inset raises its `InvalidInsetException`.

VYDATATYPES_API gui_objects::Point2d convertPoint(const Pixel& pixel, const Units& from,
                                                  const Units& to,
                                                  const gui_objects::Point2d& point,
                                                  const Position& reference, double characterWidth,
                                                  double characterHeight);
/// With pixels counted from 1.
VYDATATYPES_API gui_objects::Point2d convertPointWithPixelOrigin1(
    const Pixel& pixel, const Units& from, const Units& to, const gui_objects::Point2d& point,
    const Position& reference, double characterWidth, double characterHeight);
/// With pixels counted from 1. Into normalized units against a reference without width or height,
/// that width or height becomes 1.
VYDATATYPES_API Position convertPositionWithPixelOrigin1(const Pixel& pixel, const Units& from,
                                                         const Units& to, const Position& position,
                                                         const Position& reference,
                                                         double characterWidth,
                                                         double characterHeight);
/// The margins scale as x, y, width and height would.
VYDATATYPES_API gui_objects::Inset2d convertInset(const Pixel& pixel, const Units& from,
                                                  const Units& to,
                                                  const gui_objects::Inset2d& inset,
                                                  const Position& reference, double characterWidth,
                                                  double characterHeight);
VYDATATYPES_API double convertHeight(const Pixel& pixel, const Units& from, const Units& to,
                                     double height, const Position& reference,
                                     double characterHeight);

/// Between the unit keywords, by name. Where the target has no such name: characters become points
/// in font units; points, pixels, characters and device pixels become points in paper units; data
/// becomes normalized in units.
VYDATATYPES_API FontUnits convertToFontUnits(const Units& units);
VYDATATYPES_API PaperUnits convertToPaperUnits(const Units& units);
VYDATATYPES_API UnitsWithData convertToUnitsWithData(const Units& units);
VYDATATYPES_API Units convertToUnits(const FontUnits& units);
VYDATATYPES_API Units convertToUnits(const PaperUnits& units);
VYDATATYPES_API Units convertToUnits(const UnitsWithData& units);

}  // namespace vy
