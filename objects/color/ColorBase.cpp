/*
 * Keeps a colour as four doubles and converts it to and from host arrays. Arrays are read one
 * component at a time: integer elements are scaled from the whole range of their class onto 0 to
 * 1, while floating-point elements pass `checkComponent` and keep their value. Writing goes
 * through the byte form, so the resulting array carries only 8 bits per component.
 */
#include "vydatatypes/color/ColorBase.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "vydatatypes/core/ElementView.h"
#include "vydatatypes/core/SharedErrors.h"
#include "vyhost/array/ClassDispatch.h"

namespace graphics::datatype {
namespace {

/// Maps an integer class's whole range onto [0, 1] as the n-bit formula does, in doubles: the
/// signed classes are shifted by 2^(n-1), and all are divided by 2^n - 1.
template <class T>
double normalised(double element) {
    constexpr int bits = std::numeric_limits<T>::digits + (std::is_signed_v<T> ? 1 : 0);
    // For 64 bits the subtraction rounds back to 2^64 in a double, and a largest element that is
    // rounded the same way still gives 1.
    const double divisor = std::ldexp(1.0, bits) - 1;
    // For int8 the offset is 128 and the divisor 255, so -128 gives 0, 0 gives about 0.502 and 127
    // gives 1.
    const double offset = std::is_signed_v<T> ? std::ldexp(1.0, bits - 1) : 0.0;
    return (element + offset) / divisor;
}

}  // namespace

ColorBase::ColorBase(double red, double green, double blue, double alpha) {
    for (const double component : {red, green, blue, alpha}) checkComponent(component);
    red_ = red;
    green_ = green;
    blue_ = blue;
    alpha_ = alpha;
}

void ColorBase::throwBadColorValue() { throwError<NORVIX::vy::ColorBase::BadColorValue>(); }

void ColorBase::setComponents(const gui_objects::Color4d& color) {
    setRed(color.getRed());
    setGreen(color.getGreen());
    setBlue(color.getBlue());
    setAlpha(color.getAlpha());
}

// Exact comparison without tolerance: colours that round to the same bytes can still differ here.
bool ColorBase::operator==(const ColorBase& other) const {
    return red_ == other.red_ && green_ == other.green_ && blue_ == other.blue_ &&
           alpha_ == other.alpha_;
}

gui_objects::Color4d ColorBase::getAsColor4d() const { return {red_, green_, blue_, alpha_}; }
gui_objects::Color4b ColorBase::getAsColor4b() const { return getAsColor4d().asColor4b(); }

// The caller owns the new 4-by-1 uint8 column.
gui_objects::AutoPtr<qaArray_tag, gui_objects::QaArrayDtor> ColorBase::getColorAsArray() const {
    gui_objects::AutoPtr<qaArray_tag, gui_objects::QaArrayDtor> array(
        qaCreateNumericMatrix(4, 1, qaUINT8_CLASS, qaREAL));
    const gui_objects::Color4b bytes = getAsColor4b();
    auto* data = static_cast<std::uint8_t*>(qaGetWritableData(array.get()));
    data[0] = bytes.getRed();
    data[1] = bytes.getGreen();
    data[2] = bytes.getBlue();
    data[3] = bytes.getAlpha();
    return array;
}

void ColorBase::handleParseError() const { throwError<NORVIX::datatypes::RGBAColor::ParseError>(); }

void ColorBase::handleAmbiguousNameError() const {
    throwError<NORVIX::datatypes::RGBAColor::AmbiguousName>();
}

double getColorComponentFromArray(const qaArray_tag* array, std::size_t index) {
    const qaClassID classId = qaGetClassID(array);
    if (!matrix::isNumericClass(classId)) {
        throwError<NORVIX::vy::dt_conv::Matrix_to_Real::ExpectedNumeric>();
    }
    const double element = realElement(array, index);
    // The element is already a double, so the dispatch only supplies the class that decides
    // between checking and scaling.
    return matrix::visitNumericClass(classId, [&]<class T>(std::type_identity<T>) {
        if constexpr (std::is_floating_point_v<T>) {
            ColorBase::checkComponent(element);
            return element;
        } else {
            return normalised<T>(element);
        }
    });
}

gui_objects::Color4d getColorFromArray(const qaArray_tag* array) {
    const double red = getColorComponentFromArray(array, 0);
    const double green = getColorComponentFromArray(array, 1);
    const double blue = getColorComponentFromArray(array, 2);
    // Only exactly four elements supply an alpha; otherwise it is 1, so uint8 elements 255, 0, 51
    // give (1, 0, 0.2, 1).
    const double alpha =
        qaGetNumberOfElements(array) == 4 ? getColorComponentFromArray(array, 3) : 1;
    return {red, green, blue, alpha};
}

}  // namespace graphics::datatype
