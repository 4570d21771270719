#pragma once

#include "vyhost/Export.h"

/// The errors of a gateway function that is called with a wrong number of arguments.
namespace matrix::detail {

/// Too many outputs: "NORVIX:maxlhs".
[[noreturn]] VYHOST_API void error_maxlhs();
/// Too many inputs: "NORVIX:maxrhs".
[[noreturn]] VYHOST_API void error_maxrhs();
/// Too few inputs: "NORVIX:minrhs".
[[noreturn]] VYHOST_API void error_minrhs();

}  // namespace matrix::detail
