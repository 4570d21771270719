#pragma once

#include <boost/exception_ptr.hpp>

#include "vydatatypes/core/MessageKey.h"

namespace graphics::datatype {

/// Why an array was refused, as the function that builds the error: tests hand it on, and only the
/// one that remains at the end is ever built. Null means that the array was accepted.
using Refusal = boost::exception_ptr (*)();

inline constexpr Refusal accepted = nullptr;

/// `refusal<Key>` is the refusal with that key's error.
template <class Key>
boost::exception_ptr refusal() {
    using Stored = boost::exception_detail::clone_base;
    return boost::exception_ptr(
        boost::shared_ptr<const Stored>(static_cast<const Stored*>(new Error<Key>(Key()))));
}

}  // namespace graphics::datatype
