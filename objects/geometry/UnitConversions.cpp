#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "vydatatypes/geometry/Pixel.h"

namespace vy {
namespace {

/// The names of a unit keyword's values, by their codes.
template <class Keyword>
constexpr std::array<std::string_view, 0> namesOf{};
template <>
constexpr std::array<std::string_view, 7> namesOf<Units>{
    "inches", "centimeters", "normalized", "points", "pixels", "characters", "devicepixels"};
template <>
constexpr std::array<std::string_view, 6> namesOf<FontUnits>{
    "inches", "centimeters", "normalized", "points", "pixels", "devicepixels"};
template <>
constexpr std::array<std::string_view, 4> namesOf<PaperUnits>{"inches", "centimeters", "normalized",
                                                              "points"};
template <>
constexpr std::array<std::string_view, 8> namesOf<UnitsWithData>{
    "inches", "centimeters", "characters", "normalized",
    "points", "pixels",      "data",       "devicepixels"};

/// The index of the name among the names, or else of `fallback`.
std::size_t indexByName(std::span<const std::string_view> names, std::string_view name,
                        std::string_view fallback) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<std::size_t>(found - names.begin());
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), fallback) -
                                    names.begin());
}

/// The value of the target with the same name; `fallback` where it has none.
template <class Target, class Source>
Target mapByName(const Source& units, std::string_view fallback = {}) {
    return static_cast<typename Target::value>(
        indexByName(namesOf<Target>, namesOf<Source>[units.getIntValue()], fallback));
}

/// x, y, width and height converted with the factors; sizes take no offsets.
std::array<double, 4> convertRectangle(const ConversionFactors& factors, const Units& to,
                                       std::array<double, 4> rectangle) {
    rectangle[0] = (rectangle[0] + factors.before) * factors.xScale + factors.after;
    rectangle[1] = (rectangle[1] + factors.before) * factors.yScale + factors.after;
    rectangle[2] = rectangle[2] * factors.xScale;
    rectangle[3] = rectangle[3] * factors.yScale;
    if (to == Units::kNormalized) {
        if (factors.xScale == 0) rectangle[2] = 1;
        if (factors.yScale == 0) rectangle[3] = 1;
    }
    return rectangle;
}

std::array<double, 4> numbersOf(const Position& position) {
    return {position.getX(), position.getY(), position.getWidth(), position.getHeight()};
}

Position convertPositionWithPixelOrigin(const Pixel& pixel, const Units& from, const Units& to,
                                        const Position& position, const Position& reference,
                                        double characterWidth, double characterHeight,
                                        int pixelOrigin) {
    if (from == to) return position;
    const std::array<double, 4> converted =
        convertRectangle(getConversionFactors(pixel, from, to, reference, characterWidth,
                                              characterHeight, pixelOrigin),
                         to, numbersOf(position));
    return Position(converted[0], converted[1], converted[2], converted[3]);
}

gui_objects::Point2d convertPointWithPixelOrigin(const Pixel& pixel, const Units& from,
                                                 const Units& to, const gui_objects::Point2d& point,
                                                 const Position& reference, double characterWidth,
                                                 double characterHeight, int pixelOrigin) {
    if (from == to) return point;
    const ConversionFactors factors = getConversionFactors(
        pixel, from, to, reference, characterWidth, characterHeight, pixelOrigin);
    return {(point.getX() + factors.before) * factors.xScale + factors.after,
            (point.getY() + factors.before) * factors.yScale + factors.after};
}

}  // namespace

std::atomic<double> Pixel::baseline_PIXELS_PER_INCH = 96.0;

Pixel::Pixel(double devicePixelsPerInch) : Pixel(devicePixelsPerInch, getBaselinePPI()) {}

Pixel::Pixel(double devicePixelsPerInch, double pixelsPerInch) {
    if (!(devicePixelsPerInch > 0)) return;
    devicePixelsPerInch_ = devicePixelsPerInch;
    pixelsPerInch_ = pixelsPerInch > 0 && devicePixelsPerInch >= pixelsPerInch
                         ? pixelsPerInch
                         : devicePixelsPerInch;
}

double Pixel::getBaselinePPI() { return baseline_PIXELS_PER_INCH.load(); }
void Pixel::setBaselinePPI(double pixelsPerInch) { baseline_PIXELS_PER_INCH.store(pixelsPerInch); }

Position Pixel::scalePosition(const Position& position, double factor) const {
    return Position(position.getX() * factor, position.getY() * factor,
                    position.getWidth() * factor, position.getHeight() * factor);
}

Position Pixel::convertPositionFromDevicePixelsToPlatformPixelUnits(
    const Position& position) const {
    if (PLATFORM_PIXEL_UNITS == Units::kDevicepixels) return position;
    return scalePosition(position, pixelsPerInch_ / devicePixelsPerInch_);
}

Position Pixel::convertPositionFromPlatformPixelUnitsToDevicePixels(
    const Position& position) const {
    if (PLATFORM_PIXEL_UNITS == Units::kDevicepixels) return position;
    return scalePosition(position, devicePixelsPerInch_ / pixelsPerInch_);
}

Position Pixel::convertPositionFromPlatformPixelUnitsToPixels(const Position& position) const {
    if (PLATFORM_PIXEL_UNITS == Units::kPixels) return position;
    return scalePosition(position, pixelsPerInch_ / devicePixelsPerInch_);
}

// Each divisor is formed before the division: dividing by D / 72 is not multiplying by 72 / D.
ConversionFactors getConversionFactors(const Pixel& pixel, const Units& from, const Units& to,
                                       const Position& reference, double characterWidth,
                                       double characterHeight, int pixelOrigin) {
    const double D = pixel.getDevicePixelsPerInch();
    const double P = pixel.getPixelsPerInch();
    const Position inDevicePixels =
        Pixel::PLATFORM_PIXEL_UNITS == Units::kDevicepixels
            ? reference
            : pixel.convertPositionFromPlatformPixelUnitsToDevicePixels(reference);
    const double W = inDevicePixels.getWidth();
    const double H = inDevicePixels.getHeight();

    ConversionFactors f;
    switch (from.Value()) {
        case Units::kInches:
            f.xScale = f.yScale = D;
            break;
        case Units::kCentimeters:
            f.xScale = f.yScale = D / Pixel::CENTIMETERS_PER_INCH;
            break;
        case Units::kNormalized:
            f.xScale = W;
            f.yScale = H;
            break;
        case Units::kPoints:
            f.xScale = f.yScale = D / Pixel::POINTS_PER_INCH;
            break;
        case Units::kPixels:
            f.xScale = f.yScale = D / P;
            f.before = -pixelOrigin;
            break;
        case Units::kCharacters:
            f.xScale = D / Pixel::POINTS_PER_INCH * characterWidth;
            f.yScale = D / Pixel::POINTS_PER_INCH * characterHeight;
            break;
        case Units::kDevicepixels:
            f.before = -pixelOrigin;
            break;
    }
    switch (to.Value()) {
        case Units::kInches:
            f.xScale = f.xScale / D;
            f.yScale = f.yScale / D;
            break;
        case Units::kCentimeters: {
            const double perCentimeter = D / Pixel::CENTIMETERS_PER_INCH;
            f.xScale = f.xScale / perCentimeter;
            f.yScale = f.yScale / perCentimeter;
            break;
        }
        case Units::kNormalized:
            f.yScale = H != 0 ? f.yScale / H : 0;
            f.xScale = W != 0 ? f.xScale / W : 0;
            break;
        case Units::kPoints: {
            const double perPoint = D / Pixel::POINTS_PER_INCH;
            f.xScale = f.xScale / perPoint;
            f.yScale = f.yScale / perPoint;
            break;
        }
        case Units::kPixels: {
            const double perPixel = D / P;
            f.xScale = f.xScale / perPixel;
            f.yScale = f.yScale / perPixel;
            f.after = pixelOrigin;
            break;
        }
        case Units::kCharacters: {
            const double perPoint = D / Pixel::POINTS_PER_INCH;
            f.xScale = f.xScale / (perPoint * characterWidth);
            f.yScale = f.yScale / (perPoint * characterHeight);
            break;
        }
        case Units::kDevicepixels:
            f.after = pixelOrigin;
            break;
    }
    return f;
}

gui_objects::Point2d convertPoint(const Pixel& pixel, const Units& from, const Units& to,
                                  const gui_objects::Point2d& point, const Position& reference,
                                  double characterWidth, double characterHeight) {
    return convertPointWithPixelOrigin(pixel, from, to, point, reference, characterWidth,
                                       characterHeight, 0);
}

gui_objects::Point2d convertPointWithPixelOrigin1(const Pixel& pixel, const Units& from,
                                                  const Units& to,
                                                  const gui_objects::Point2d& point,
                                                  const Position& reference, double characterWidth,
                                                  double characterHeight) {
    return convertPointWithPixelOrigin(pixel, from, to, point, reference, characterWidth,
                                       characterHeight, 1);
}

Position convertPositionWithPixelOrigin1(const Pixel& pixel, const Units& from, const Units& to,
                                         const Position& position, const Position& reference,
                                         double characterWidth, double characterHeight) {
    return convertPositionWithPixelOrigin(pixel, from, to, position, reference, characterWidth,
                                          characterHeight, 1);
}

/// The margins are converted as the numbers of a position, not through one, whose corners would
/// round its width and height; as for a position, a negative third or fourth number means crossed
/// corners.
gui_objects::Inset2d convertInset(const Pixel& pixel, const Units& from, const Units& to,
                                  const gui_objects::Inset2d& inset, const Position& reference,
                                  double characterWidth, double characterHeight) {
    if (from == to) return inset;
    const std::array<double, 4> converted = convertRectangle(
        getConversionFactors(pixel, from, to, reference, characterWidth, characterHeight, 0), to,
        {inset.getXMin(), inset.getYMin(), inset.getXMax(), inset.getYMax()});
    if (converted[2] < 0 || converted[3] < 0) throw gui_objects::RectangleCrossedPointsException();
    return {converted[0], converted[1], converted[2], converted[3]};
}

double convertHeight(const Pixel& pixel, const Units& from, const Units& to, double height,
                     const Position& reference, double characterHeight) {
    if (from == to) return height;
    const ConversionFactors factors =
        getConversionFactors(pixel, from, to, reference, 1, characterHeight, 0);
    if (to == Units::kNormalized && factors.yScale == 0) return 1;
    return factors.yScale * height;
}

FontUnits Pixel::getPlatformPixelFontUnits() { return convertToFontUnits(PLATFORM_PIXEL_UNITS); }

UnitsWithData Pixel::getPlatformPixelUnitsWithData() {
    return convertToUnitsWithData(PLATFORM_PIXEL_UNITS);
}

FontUnits convertToFontUnits(const Units& units) { return mapByName<FontUnits>(units, "points"); }
PaperUnits convertToPaperUnits(const Units& units) {
    return mapByName<PaperUnits>(units, "points");
}
UnitsWithData convertToUnitsWithData(const Units& units) { return mapByName<UnitsWithData>(units); }
Units convertToUnits(const FontUnits& units) { return mapByName<Units>(units); }
Units convertToUnits(const PaperUnits& units) { return mapByName<Units>(units); }
Units convertToUnits(const UnitsWithData& units) { return mapByName<Units>(units, "normalized"); }

}  // namespace vy
