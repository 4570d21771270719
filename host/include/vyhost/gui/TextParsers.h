#pragma once

#include <string>

#include "vyhost/Export.h"
#include "vyhost/gui/Exceptions.h"

struct qaArray_tag;

namespace gui_objects::convert_from_string_utils {

/// A new array of the strings written in UTF-8 text; null for null and for the empty text.
///
///     {'one', 'it''s'; "three"}    a cell column; commas, semicolons or blanks separate
///     {}                           an empty cell
///     'one'  or  "one"             a char row without the quotes
///     anything else                a char row of the text as it stands
///
/// Throws `ParseException` for a text that opens a list of quoted strings and is not one.
VYHOST_API qaArray_tag* parse_strings(const char* text);

/// Splits a specification such as "r--o" into its parts, each as written and empty when absent.
/// The parts come in any order and the longest word wins, so "-." is one line style and ".-" a
/// marker and a line style. "none" stands for the line style if there is no other, else for the
/// marker. Trailing blanks are ignored. An unknown word, or two of a kind, give false and leave
/// the three results as they were.
VYHOST_API bool stringToColorMarkerLineStyle(const char* text, std::string& color,
                                             std::string& lineStyle, std::string& marker);

}  // namespace gui_objects::convert_from_string_utils
