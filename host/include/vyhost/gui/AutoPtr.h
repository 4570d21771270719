#pragma once

#include <memory>

#include "vyhost/array/Array.h"

namespace gui_objects {

/// Derives from the array library's deleter so that an `AutoPtr` moves into a `matrix::ArrayPtr`.
struct QaArrayDtor : matrix::detail::qaDestroy_deleter {
    /// Takes null.
    static void destroy(qaArray_tag* array) noexcept { matrix::destroyArray(array); }
};

template <class T, class Dtor>
using AutoPtr = std::unique_ptr<T, Dtor>;

}  // namespace gui_objects
