#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vytest {

/// What a call threw.
struct Error {
    /// The identifier of a user error, of a bare message key or of an `InvalidValueException`; of
    /// anything else, its `what()` in parentheses; empty when nothing was thrown.
    std::string id;
    std::string text;
    /// The message key's own identifier and its arguments.
    std::string key;
    std::vector<std::string> arguments;
    /// Whether the error passed the legacy hook.
    bool hooked = false;
};

/// Runs the call. Fails the test if it throws a message that has no catalog text, or whose text
/// has a hole that the arguments do not fill.
Error errorOf(const std::function<void()>& call);

}  // namespace vytest
