#pragma once

#include <new>

#include <boost/exception/exception.hpp>

#include "vyhost/Export.h"

namespace foundation::core::except {

namespace detail {

struct VYHOST_API bad_alloc_impl : std::bad_alloc, boost::exception {
    const char* what() const noexcept override;
};

}  // namespace detail

/// The out-of-memory error, to be thrown by the caller: `throw bad_alloc();`.
VYHOST_API boost::exception_detail::clone_impl<detail::bad_alloc_impl> bad_alloc();

}  // namespace foundation::core::except
