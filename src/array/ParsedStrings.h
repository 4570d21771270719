#pragma once

#include "vyhost/array/Array.h"
#include "vyhost/gui/TextParsers.h"

namespace graphics::datatype {

/// A new value of the strings that the host's text parser reads from the text, or a new default
/// value when it reads none. The parser's errors pass on.
template <class Value>
Value* fromParsedStrings(const char* text) {
    const matrix::ArrayPtr array(gui_objects::convert_from_string_utils::parse_strings(text));
    return array ? new Value(array.get()) : new Value;
}

}  // namespace graphics::datatype
