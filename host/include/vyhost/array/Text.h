#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vyhost/Export.h"
#include "vyhost/array/Array.h"

/// A char row; null and the empty text give a 0-by-0 array.
VYHOST_API qaArray_tag* qaCreateString_UTF16(const char16_t* text);
/// One row for each UTF-8 text, padded with blanks. A null text counts as empty.
VYHOST_API qaArray_tag* qaCreateCharMatrixFromStrings(std::size_t count, const char* const* texts);
/// The characters of a char array in storage order, as UTF-8 to be freed with `qaFree`; null for
/// any other array.
VYHOST_API char* qaArrayToString(const qaArray_tag* array);

namespace matrix {

/// A char row, NULs included; the empty text gives a 0-by-0 array.
VYHOST_API ArrayPtr create(std::u16string_view text);
VYHOST_API ArrayPtr create(std::string_view text);
/// One row for each text, padded with blanks.
VYHOST_API ArrayPtr createCharMatrix(const std::vector<std::u16string>& rows);

/// The characters of a char array in storage order, or the text of one present string. Any other
/// array, and null, gives the empty text.
VYHOST_API std::u16string get_ustring(const qaArray_tag* array);
VYHOST_API std::string get_string(const qaArray_tag* array);
/// The rows of a char array, padding included; of any other array, none.
VYHOST_API std::vector<std::u16string> get_ustring_array(const qaArray_tag* array);

}  // namespace matrix
