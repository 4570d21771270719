/*
 * Sorts an array into the kinds of text and number input that can be converted, and keeps the
 * answer in flags. check clears the flags and decides by class, and it sends a non-empty cell to
 * scanCell to be judged by its elements. The flags describe the array only after check has run.
 */
#include "vydatatypes/text/TextArrayCheck.h"

#include <cstring>

#include "vyhost/array/Strings.h"

#include "array/Refusal.h"

namespace graphics::datatype {
namespace {

namespace keys = NORVIX::vy::datatypes::NumericOrStringDataType;

bool isNumeric(const qaArray_tag* array) { return qaIsNumericArrayType(array); }

}  // namespace

bool TextArrayCheck::isCharArray() const { return array_ && qaIsChar(array_); }
bool TextArrayCheck::isStringObject() const { return array_ && Quorvane::String::isString(array_); }
bool TextArrayCheck::hasArrayFlag80() const { return array_ && isNumeric(array_); }

bool TextArrayCheck::accepts(const qaArray_tag* array, boost::exception_ptr& error) {
    // Null is accepted here, whereas check refuses it with ArrayClass.
    if (!array) return true;
    TextArrayCheck check(array);
    check.check(error);
    return check.isValid();
}

void TextArrayCheck::check(boost::exception_ptr& error) {
    valid_ = cellOfCharRows_ = numericElement_ = stringElement_ = categorical_ = false;
    if (!array_) {
        error = refusal<keys::ArrayClass>();
    } else if (qaIsChar(array_) || isNumeric(array_) || qaIsEmpty(array_)) {
        // Any empty array stops here, so an empty cell is valid without being marked as a cell of
        // char rows.
        valid_ = true;
    } else if (qaIsCell(array_)) {
        scanCell(error);
    } else if (Quorvane::String::isString(array_)) {
        valid_ = true;
    } else if (qaGetClassID(array_) == qaOPAQUE_CLASS &&
               std::strcmp(qaGetClassName(array_), "categorical") == 0) {
        valid_ = categorical_ = true;
    } else {
        error = refusal<keys::ArrayClass>();
    }
}

void TextArrayCheck::scanCell(boost::exception_ptr& error) {
    for (std::size_t i = 0; i < qaGetNumberOfElements(array_); ++i) {
        const qaArray_tag* element = qaGetCell(array_, i);
        if (!element || Quorvane::String::isString(element)) {
            stringElement_ = true;
            // A string or null element outranks numbers: a number followed by a string ends with
            // stringElement_ alone, and in the reverse order the next branch leaves
            // numericElement_ false.
            numericElement_ = false;
        } else if (isNumeric(element)) {
            numericElement_ = numericElement_ || !stringElement_;
        } else if (!qaIsChar(element)) {
            stringElement_ = numericElement_ = false;
            error = refusal<keys::InvalidCellArray>();
            return;
        }
    }
    valid_ = true;
    cellOfCharRows_ = !numericElement_ && !stringElement_;
}

}  // namespace graphics::datatype
