#include <array>

#include "vydatatypes/geometry/Pixel.h"

namespace vy {
namespace {

/// x, y, width and height converted with the factors; sizes take no offsets.
std::array<double, 4> convertRectangle(const ConversionFactors& factors, UnitName to,
                                       std::array<double, 4> rectangle) {
    rectangle[0] = (rectangle[0] + factors.before) * factors.xScale + factors.after;
    rectangle[1] = (rectangle[1] + factors.before) * factors.yScale + factors.after;
    rectangle[2] = rectangle[2] * factors.xScale;
    rectangle[3] = rectangle[3] * factors.yScale;
    if (to == UnitName::normalized) {
        if (factors.xScale == 0) rectangle[2] = 1;
        if (factors.yScale == 0) rectangle[3] = 1;
    }
    return rectangle;
}

std::array<double, 4> numbersOf(const Position& position) {
    return {position.getX(), position.getY(), position.getWidth(), position.getHeight()};
}

Position convertPositionWithPixelOrigin(const Pixel& pixel, UnitName from, UnitName to,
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

gui_objects::Point2d convertPointWithPixelOrigin(const Pixel& pixel, UnitName from, UnitName to,
                                                 const gui_objects::Point2d& point,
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
    if (PLATFORM_PIXEL_UNITS == UnitName::devicepixels) return position;
    return scalePosition(position, pixelsPerInch_ / devicePixelsPerInch_);
}

Position Pixel::convertPositionFromPlatformPixelUnitsToDevicePixels(
    const Position& position) const {
    if (PLATFORM_PIXEL_UNITS == UnitName::devicepixels) return position;
    return scalePosition(position, devicePixelsPerInch_ / pixelsPerInch_);
}

Position Pixel::convertPositionFromPlatformPixelUnitsToPixels(const Position& position) const {
    if (PLATFORM_PIXEL_UNITS == UnitName::pixels) return position;
    return scalePosition(position, pixelsPerInch_ / devicePixelsPerInch_);
}

// Each divisor is formed before the division: dividing by D / 72 is not multiplying by 72 / D.
ConversionFactors getConversionFactors(const Pixel& pixel, UnitName from, UnitName to,
                                       const Position& reference, double characterWidth,
                                       double characterHeight, int pixelOrigin) {
    const double D = pixel.getDevicePixelsPerInch();
    const double P = pixel.getPixelsPerInch();
    const Position inDevicePixels =
        Pixel::PLATFORM_PIXEL_UNITS == UnitName::devicepixels
            ? reference
            : pixel.convertPositionFromPlatformPixelUnitsToDevicePixels(reference);
    const double W = inDevicePixels.getWidth();
    const double H = inDevicePixels.getHeight();

    ConversionFactors f;
    switch (from) {
        case UnitName::inches:
            f.xScale = f.yScale = D;
            break;
        case UnitName::centimeters:
            f.xScale = f.yScale = D / Pixel::CENTIMETERS_PER_INCH;
            break;
        case UnitName::normalized:
            f.xScale = W;
            f.yScale = H;
            break;
        case UnitName::points:
            f.xScale = f.yScale = D / Pixel::POINTS_PER_INCH;
            break;
        case UnitName::pixels:
            f.xScale = f.yScale = D / P;
            f.before = -pixelOrigin;
            break;
        case UnitName::characters:
            f.xScale = D / Pixel::POINTS_PER_INCH * characterWidth;
            f.yScale = D / Pixel::POINTS_PER_INCH * characterHeight;
            break;
        case UnitName::devicepixels:
            f.before = -pixelOrigin;
            break;
    }
    switch (to) {
        case UnitName::inches:
            f.xScale = f.xScale / D;
            f.yScale = f.yScale / D;
            break;
        case UnitName::centimeters: {
            const double perCentimeter = D / Pixel::CENTIMETERS_PER_INCH;
            f.xScale = f.xScale / perCentimeter;
            f.yScale = f.yScale / perCentimeter;
            break;
        }
        case UnitName::normalized:
            f.yScale = H != 0 ? f.yScale / H : 0;
            f.xScale = W != 0 ? f.xScale / W : 0;
            break;
        case UnitName::points: {
            const double perPoint = D / Pixel::POINTS_PER_INCH;
            f.xScale = f.xScale / perPoint;
            f.yScale = f.yScale / perPoint;
            break;
        }
        case UnitName::pixels: {
            const double perPixel = D / P;
            f.xScale = f.xScale / perPixel;
            f.yScale = f.yScale / perPixel;
            f.after = pixelOrigin;
            break;
        }
        case UnitName::characters: {
            const double perPoint = D / Pixel::POINTS_PER_INCH;
            f.xScale = f.xScale / (perPoint * characterWidth);
            f.yScale = f.yScale / (perPoint * characterHeight);
            break;
        }
        case UnitName::devicepixels:
            f.after = pixelOrigin;
            break;
    }
    return f;
}

gui_objects::Point2d convertPoint(const Pixel& pixel, UnitName from, UnitName to,
                                  const gui_objects::Point2d& point, const Position& reference,
                                  double characterWidth, double characterHeight) {
    return convertPointWithPixelOrigin(pixel, from, to, point, reference, characterWidth,
                                       characterHeight, 0);
}

gui_objects::Point2d convertPointWithPixelOrigin1(const Pixel& pixel, UnitName from, UnitName to,
                                                  const gui_objects::Point2d& point,
                                                  const Position& reference, double characterWidth,
                                                  double characterHeight) {
    return convertPointWithPixelOrigin(pixel, from, to, point, reference, characterWidth,
                                       characterHeight, 1);
}

Position convertPositionWithPixelOrigin1(const Pixel& pixel, UnitName from, UnitName to,
                                         const Position& position, const Position& reference,
                                         double characterWidth, double characterHeight) {
    return convertPositionWithPixelOrigin(pixel, from, to, position, reference, characterWidth,
                                          characterHeight, 1);
}

/// The margins are converted as the numbers of a position, not through one, whose corners would
/// round its width and height.
gui_objects::Inset2d convertInset(const Pixel& pixel, UnitName from, UnitName to,
                                  const gui_objects::Inset2d& inset, const Position& reference,
                                  double characterWidth, double characterHeight) {
    if (from == to) return inset;
    const std::array<double, 4> converted = convertRectangle(
        getConversionFactors(pixel, from, to, reference, characterWidth, characterHeight, 0), to,
        {inset.getXMin(), inset.getYMin(), inset.getXMax(), inset.getYMax()});
    return {converted[0], converted[1], converted[2], converted[3]};
}

double convertHeight(const Pixel& pixel, UnitName from, UnitName to, double height,
                     const Position& reference, double characterHeight) {
    if (from == to) return height;
    const ConversionFactors factors =
        getConversionFactors(pixel, from, to, reference, 1, characterHeight, 0);
    if (to == UnitName::normalized && factors.yScale == 0) return 1;
    return factors.yScale * height;
}

}  // namespace vy
