#pragma once

#include <string>
#include <vector>

#include "vydatatypes/Export.h"
#include "vyhost/objects/DataType.h"

namespace graphics::datatype {

/// The keywords that the type accepts but does not offer among its possible values, in the order
/// of their rows, each once: of a keyword type its hidden rows, of a styled type those of its
/// hidden rows that do not stand for its payload, of any other type none.
VYDATATYPES_API std::vector<std::string> getHiddenKeywords(const ovos::OvoDataType& type);

}  // namespace graphics::datatype
