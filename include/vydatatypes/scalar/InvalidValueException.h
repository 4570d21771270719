#pragma once

#include <string>
#include <utility>

// Everything here is inline, so that a host can catch the exception by its class without linking
// to the library.

namespace graphics::datatype {

/// Why a ranged scalar refused a number: an identifier and an English sentence.
struct ErrorMessage {
    ErrorMessage(std::string id, std::string message)
        : identifier(std::move(id)), text(std::move(message)) {}

    std::string identifier;
    std::string text;
    int state = 1;
};

/// Thrown by the ranged scalars' constructors and text conversions. It is no user error and no
/// `std::exception`: only a handler that names it, or catches everything, catches it.
class InvalidValueException {
public:
    InvalidValueException(const char* identifier, const char* text)
        : identifier_(identifier), text_(text) {}

    const std::string& getID() const { return identifier_; }
    const std::string& getMessage() const { return text_; }

private:
    std::string identifier_;
    std::string text_;
};

}  // namespace graphics::datatype
