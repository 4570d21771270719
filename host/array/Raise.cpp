/*
 * Builds a message from an identifier and its arguments, in the order given, and throws it wrapped
 * in an exception. The three shorthands each pass a fixed identifier without arguments and, like
 * raiseError, do not return.
 */
#include "array/Raise.h"

#include "vyhost/array/Gateway.h"
#include "vyhost/foundation/Exception.h"

namespace matrix::detail {

void raiseError(std::string_view identifier, std::initializer_list<std::string_view> arguments) {
    resource_core::BaseMsgID message(identifier);
    for (const auto argument : arguments) message.addArgument(argument);
    throw foundation::core::except::Exception<resource_core::BaseMsgID>(message);
}

void error_maxlhs() { raiseError("NORVIX:maxlhs"); }
void error_maxrhs() { raiseError("NORVIX:maxrhs"); }
void error_minrhs() { raiseError("NORVIX:minrhs"); }

}  // namespace matrix::detail
