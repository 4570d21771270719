#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vyhost/array/Array.h"

// The one rewriting of numbers and texts in every form into the two forms of a `TextString`.

namespace graphics::datatype {

/// A new array of the input as text: a char array of at most two dimensions, or a column cell of
/// char rows. Numbers become their "%g" texts. With `splitAtLineFeeds`, a text that holds line
/// feeds becomes one text for each piece. Raises NumericOrStringDataType errors for the rest.
matrix::ArrayPtr convertToTextArray(const qaArray_tag* input, bool splitAtLineFeeds);

/// The pieces of each row of a char array, padding included, between any of the delimiters.
std::vector<std::u16string> splitCharRows(const qaArray_tag* array, std::u16string_view delimiters);

/// "%g", or "Inf", "-Inf" and "NaN".
std::u16string numberToText(double value);

[[noreturn]] void throwInvalidCellArray();

}  // namespace graphics::datatype
