#pragma once

#include <optional>
#include <string>

#include "vydatatypes/Export.h"
#include "vyhost/array/Array.h"

// Reading text out of host arrays.

namespace graphics::datatype {

VYDATATYPES_API std::string getStringFromQaArray(const qaArray_tag* array);

/// The text of an array that is one text (a char row, the empty char array, or one string that is
/// not missing); nothing for any other array and for null.
VYDATATYPES_API std::optional<std::string> scalarTextOf(const qaArray_tag* array);

namespace utils {

/// The characters of a char array or the first element of a string array; otherwise empty.
VYDATATYPES_API std::string getStdStringFromTextQaArray(const qaArray_tag* array);

/// The first element of a string array, or empty. A missing one raises MissingNotSupported.
VYDATATYPES_API std::string getZQStringFromQaArray(const qaArray_tag* array);

/// A string array of one element as a char array, and any other as a cell array of the same shape,
/// in which missing strings leave their elements unset.
VYDATATYPES_API matrix::ArrayPtr zqStringToQaArray(const qaArray_tag* array);

/// A two-dimensional deep copy of a cell array whose string elements have been through
/// `zqStringToQaArray`; null for any other array.
VYDATATYPES_API matrix::ArrayPtr copyAndReplaceStringForCellArray(const qaArray_tag* cells);

}  // namespace utils
}  // namespace graphics::datatype
