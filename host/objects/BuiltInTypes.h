#pragma once

#include <memory>

#include "vyhost/objects/ClassInfo.h"
#include "vyhost/objects/Conversion.h"
#include "vyhost/objects/DataType.h"

namespace vyhost {

/// "any": a value is a host array. One object serves all engines.
ovos::OvoDataType* anyType();
/// "asciiString": a value is a C string that is freed with `utFree`. One object serves all engines.
ovos::OvoDataType* asciiStringType();
/// "unicodeString": a value is a `std::u16string` made with `new`. One object serves all engines.
ovos::OvoDataType* unicodeStringType();

/// `from` gives the text of a char row, an empty char array or a string scalar and refuses every
/// other array; `to` gives a char array.
std::unique_ptr<ovos::OvoTypeConversion> makeArrayTextConversion();
/// The same for "unicodeString".
std::unique_ptr<ovos::OvoTypeConversion> makeArrayUnicodeConversion();

/// Describes the class "categorical".
std::unique_ptr<ovos::OvoClassInfo> makeCategoricalClassInfo();

}  // namespace vyhost
