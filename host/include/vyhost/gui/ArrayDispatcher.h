#pragma once

#include "vyhost/array/Array.h"

namespace vy::TL::detail {

struct ArrayDispatcherBase {
    /// The unknown class for null.
    static qaClassID getClassID(const qaArray_tag* array) {
        return array ? qaGetClassID(array) : qaUNKNOWN_CLASS;
    }
};

}  // namespace vy::TL::detail
