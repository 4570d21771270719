#include "vyhost/gui/Exceptions.h"

namespace gui_objects {

const char* NullArrayException::what() const noexcept { return "The array has no data."; }

const char* InvalidArrayClassException::what() const noexcept {
    return "The class of the array is not accepted here.";
}

const char* InvalidArrayShapeException::what() const noexcept {
    return "The array does not have the required size.";
}

const char* InvalidArrayDataException::what() const noexcept {
    return "The array holds a value that is not accepted here.";
}

const char* InvalidWidthException::what() const noexcept {
    return "The minimum of a bounding volume must not exceed its maximum.";
}

const char* InvalidInsetException::what() const noexcept {
    return "The four values of an inset must not be negative.";
}

const char* IntOverflowException::what() const noexcept {
    return "A coordinate or extent does not fit a 32-bit integer.";
}

const char* RectangleCrossedPointsException::what() const noexcept {
    return "The width and height of a rectangle must not be negative.";
}

const char* convert_from_string_utils::ParseException::what() const noexcept {
    return "The text cannot be read as a value of this type.";
}

}  // namespace gui_objects
