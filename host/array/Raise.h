#pragma once

#include <initializer_list>
#include <string_view>

namespace matrix::detail {

/// Throws the catalogued user error.
[[noreturn]] void raiseError(std::string_view identifier,
                             std::initializer_list<std::string_view> arguments = {});

}  // namespace matrix::detail
