#pragma once

#include <boost/exception_ptr.hpp>

#include "vyhost/Export.h"

/// Throws the stored error, which must not be empty, as the class that it was stored as.
[[noreturn]] VYHOST_API void qaReThrowException(boost::exception_ptr error);
