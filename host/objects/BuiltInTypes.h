#pragma once

#include <memory>

#include "vyhost/objects/Conversion.h"
#include "vyhost/objects/DataType.h"

namespace vyhost {

/// "any": a value is a host array. One object serves all engines.
ovos::OvoDataType* anyType();
/// "asciiString": a value is a C string that is freed with `utFree`. One object serves all engines.
ovos::OvoDataType* asciiStringType();

/// `from` gives the text of a char row, an empty char array or a string scalar and refuses every
/// other array; `to` gives a char array.
std::unique_ptr<ovos::OvoTypeConversion> makeArrayTextConversion();

}  // namespace vyhost
