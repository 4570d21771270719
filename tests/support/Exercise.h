#pragma once

#include <functional>
#include <string>

#include "support/Types.h"

// What must hold of every type, whatever it is given. Each function fails the test where it does
// not, and gives an account of what happened, for comparing one run with another.

namespace vytest {

/// The call's result, or the identifier of its error. Only the errors that the library means to
/// raise are allowed: not those by which the standard library reports a fault in its caller.
std::string outcomeOf(const std::function<std::string()>& call);

/// The value can be copied, compared and destroyed, and it and its copy go out alike.
std::string exerciseValue(const Type& type, ovos::OvoValue value);

/// The input gives an error or such a value, and is left as it was.
std::string exerciseArray(const Type& type, const qaArray_tag* array);
std::string exerciseText(const Type& type, const char* text);

}  // namespace vytest
