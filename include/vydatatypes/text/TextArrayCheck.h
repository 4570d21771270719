#pragma once

#include <boost/exception_ptr.hpp>

#include "vydatatypes/Export.h"
#include "vydatatypes/core/MessageKey.h"
#include "vyhost/array/Array.h"

VY_MESSAGE_KEY(NORVIX::vy::datatypes::NumericOrStringDataType, ArrayClass,
               "NORVIX:vy:datatypes:NumericOrStringDataType:ArrayClass", 0);
VY_MESSAGE_KEY(NORVIX::vy::datatypes::NumericOrStringDataType, InvalidCellArray,
               "NORVIX:vy:datatypes:NumericOrStringDataType:InvalidCellArray", 0);

namespace graphics::datatype {

/// Which kind of input an array offered to a number-or-text property is: text, numbers, a string
/// array, a cell of these, or a categorical array. It raises nothing; `check` leaves the refusal
/// in `error`.
class VYDATATYPES_API TextArrayCheck {
public:
    /// Borrows the array, which may be null.
    explicit TextArrayCheck(const qaArray_tag* array) : array_(array) {}

    void check(boost::exception_ptr& error);
    /// Whether the check accepts the array; null is accepted.
    static bool accepts(const qaArray_tag* array, boost::exception_ptr& error);

    bool isValid() const { return array_ && valid_; }
    bool isCharArray() const;
    bool isStringObject() const;
    bool isCategorical() const { return categorical_; }
    bool isCellOfCharRows() const { return cellOfCharRows_; }
    /// A cell with numbers, and neither strings nor unset elements.
    bool hasFlaggedCellElement() const { return numericElement_; }
    /// A cell with a string array or an unset element.
    bool hasStringCellElement() const { return stringElement_; }
    /// A numeric array.
    bool hasArrayFlag80() const;
    bool hasArrayFlags880() const { return hasArrayFlag80(); }

private:
    void scanCell(boost::exception_ptr& error);

    const qaArray_tag* array_;
    bool valid_ = false;
    bool cellOfCharRows_ = false;
    bool numericElement_ = false;
    bool stringElement_ = false;
    bool categorical_ = false;
};

}  // namespace graphics::datatype
